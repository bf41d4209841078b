#pragma once

#include "engine/Content/Asset.h"

namespace Ostrand::Core {

/// What a build that is handed to testers says about itself. Any other build ships without this asset.
struct BuildPersistentInfo final : Engine::Asset {
    static void Describe(Engine::TypeBuilder<BuildPersistentInfo>& type);

    /// The asset at the root of the content, if there is one.
    static Engine::Ref<BuildPersistentInfo> Instance();
    /// Whether testers' tools are on offer.
    static bool IsDevelopmentBuild();

    std::string versionName;
    std::string versionCode;
    bool isValid = false;
};

}
