#include "game/Systems/Lighting/LightingSystem.h"

#include "engine/Core/Log.h"
#include "framework/Systems/ASystemCreator.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(LightingSystem, Object, Velmor::Systems::ISystem, ILightingSystem);
SYSTEM_CREATOR(LightingModule, LightingSystem);

void LightingSystem::OverrideLighting(const LightingSettings& settings) {
    Log::Info("Override Lighting");
    _settingsList.push_back(settings);
    settings.Apply();
}

void LightingSystem::ClearOverride(const LightingSettings& settings) {
    Log::Info("Clear Lighting override");
    if (const auto found = std::ranges::find(_settingsList, settings); found != _settingsList.end())
        _settingsList.erase(found);

    // The scene's light was never written over, so lifting the last override gives it back as it stood, even when
    // a light that came and went meanwhile was the one that counted.
    if (!_settingsList.empty())
        _settingsList.back().Apply();
    else
        LightingSettings::Lift();
}

}
