#pragma once

#include "sdk/RemoteConfig/VelmorRemoteConfigParameter.h"

namespace Velmor {

/// The highest version codes that must be updated, and that should be.
struct ForceUpdateData {
    static void Describe(Engine::TypeBuilder<ForceUpdateData>& type);

    int Hard = 0;
    int Soft = 0;
};

class ForceUpdateConfig final : public VelmorRemoteConfigParameter {
public:
    Engine::Json GetDefaultValue() const override { return {}; }
    void SetValue(const std::string&) override {}
    /// Nothing when the service has no value that can be read.
    std::optional<ForceUpdateData> GetValue() const;
};

}
