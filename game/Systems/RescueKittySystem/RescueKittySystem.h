#pragma once

#include "engine/Core/Objects/Event.h"
#include "framework/Systems/ASystemCreator.h"
#include "game/Core/Levels/LevelType.h"
#include "game/Core/Remote/RemoteParameter.h"

namespace Ostrand::RescueKitty {

struct RescueKittyConfigData {
    static void Describe(Engine::TypeBuilder<RescueKittyConfigData>& type);

    RescueKittyConfigData() = default;
    RescueKittyConfigData(bool isEnabled, std::vector<int> rescueKittyLevels)
        : IsEnabled(isEnabled), RescueKittyLevels(std::move(rescueKittyLevels)) {}

    bool IsEnabled = false;
    /// Level numbers, from 1.
    std::vector<int> RescueKittyLevels{1, 5, 10};
};

/// One record for every test group.
class RescueKittyConfigParameter final
    : public Core::RemoteParameter<RescueKittyConfigParameter, RescueKittyConfigData> {
    Core::RemoteRules Rules() const override { return {.logName = "ALLTGsRescueKittyConfigParameter"}; }
};

/// Which main levels hold a kitten to rescue, and whether the one of this level was freed.
class RescueKittySystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    /// The kitten of this level was freed.
    Engine::Event<> OnKittyRescued;
    /// Cleared on every level load; the kitten sets it when it stays in the level.
    bool IsCollectableInCurrentLevel = false;

    void Setup() override;
    void Dispose() override;

    bool IsRescueLevel() const;
    bool KittyIsRescued() const { return _kittyIsRescued; }
    void SetKittyIsRescued(bool isRescued);

    static RescueKittyConfigData GetRescueKittyConfigData();
    /// Takes the remote value afresh.
    void Initialize();
    void OnSceneLoaded(int levelIndex);
    void OnLevelSuccess(Core::ELevelType levelType, int levelIndex);

private:
    std::vector<int> _rescueKittyLevels;
    bool _isFeatureEnabled = false;
    bool _kittyIsRescued = false;
    int _currentLevelIndex = 0;
};

}
