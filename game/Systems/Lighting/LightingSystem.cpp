#include "game/Systems/Lighting/LightingSystem.h"

#include "engine/Core/Log.h"
#include "framework/Systems/ASystemCreator.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(LightingSystem, Object, Velmor::Systems::ISystem, ILightingSystem);
SYSTEM_CREATOR(LightingModule, LightingSystem);

void LightingSystem::OverrideLighting(const LightingSettings& settings) {
    if (!_defaultSettings) _defaultSettings = LightingSettings::CopyCurrent();
    Log::Info("Override Lighting");
    _settingsList.push_back(settings);
    settings.Apply();
}

void LightingSystem::ClearOverride(const LightingSettings& settings) {
    Log::Info("Clear Lighting override");
    if (const auto found = std::ranges::find(_settingsList, settings); found != _settingsList.end())
        _settingsList.erase(found);

    if (!_settingsList.empty())
        _settingsList.back().Apply();
    else if (_defaultSettings)
        std::exchange(_defaultSettings, std::nullopt)->Apply();
}

}
