#pragma once

#include "framework/Systems/API/ISystem.h"
#include "game/Systems/Lighting/LightingSettings.h"

namespace Ostrand::Core {

class ILightingSystem {
public:
    virtual ~ILightingSystem() = default;

    virtual void OverrideLighting(const LightingSettings& settings) = 0;
    /// Takes back the first override that equals these settings.
    virtual void ClearOverride(const LightingSettings& settings) = 0;
};

/// Lets a screen lay its own light over the scene's, which stays as it is beneath. The newest override holds, and when
/// the last one is cleared the scene's own light returns.
class LightingSystem final : public Engine::Object, public Velmor::Systems::ISystem, public ILightingSystem {
public:
    void OverrideLighting(const LightingSettings& settings) override;
    void ClearOverride(const LightingSettings& settings) override;

private:
    std::vector<LightingSettings> _settingsList;
};

}
