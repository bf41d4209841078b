/*
 * Loads an optional asset that describes the build, and uses it to decide whether the build counts
 * as one for development.
 */
#include "game/Core/Boot/BuildPersistentInfo.h"

#include "engine/App/Application.h"
#include "engine/Content/Content.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(BuildPersistentInfo, Asset);

void BuildPersistentInfo::Describe(TypeBuilder<BuildPersistentInfo>& type) {
    type.Field("versionName", &BuildPersistentInfo::versionName)
        .Field("versionCode", &BuildPersistentInfo::versionCode)
        .Field("isValid", &BuildPersistentInfo::isValid);
}

Ref<BuildPersistentInfo> BuildPersistentInfo::Instance() {
    return Content::TryLoad<BuildPersistentInfo>("BuildPersistentInfo");
}

// Either source is enough. The asset may be absent, so it is tested for null before `isValid` is
// read.
bool BuildPersistentInfo::IsDevelopmentBuild() {
    return Application::Info().isDevelopmentBuild || (Instance() && Instance()->isValid);
}

}
