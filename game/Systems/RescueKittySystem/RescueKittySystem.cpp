/*
 * Decides whether the current main level holds a kitten and keeps whether it was freed. Each load
 * of a normal level takes the remote values again and notes the level's index, and IsRescueLevel
 * answers from those copies. A win clears the rescued flag for the next level.
 */
#include "game/Systems/RescueKittySystem/RescueKittySystem.h"

#include "game/Core/Events/LevelEvents.h"

namespace Ostrand::RescueKitty {

using namespace Engine;

REMOTE_PARAMETER(RescueKittyConfigParameter);
SYSTEM_CREATOR(RescueKittySystemCreator, RescueKittySystem);

void RescueKittyConfigData::Describe(TypeBuilder<RescueKittyConfigData>& type) {
    type.Field("IsEnabled", &RescueKittyConfigData::IsEnabled)
        .Field("RescueKittyLevels", &RescueKittyConfigData::RescueKittyLevels);
}

void RescueKittySystem::Setup() {
    Core::LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &RescueKittySystem::OnSceneLoaded);
    Core::LevelEvents::OnLevelSuccess.Subscribe(this, &RescueKittySystem::OnLevelSuccess);
}

void RescueKittySystem::Dispose() {
    Core::LevelEvents::OnNormalLevelSceneLoaded.Unsubscribe(this);
}

bool RescueKittySystem::IsRescueLevel() const {
    // The list holds numbers from 1 while the index starts at 0, hence the + 1: index 4 is level
    // 5, which the default list {1, 5, 10} contains.
    return _isFeatureEnabled && std::ranges::count(_rescueKittyLevels, _currentLevelIndex + 1) > 0;
}

void RescueKittySystem::SetKittyIsRescued(bool isRescued) {
    _kittyIsRescued = isRescued;
    OnKittyRescued();
}

RescueKittyConfigData RescueKittySystem::GetRescueKittyConfigData() {
    return RescueKittyConfigParameter::Current();
}

void RescueKittySystem::Initialize() {
    const RescueKittyConfigData config = GetRescueKittyConfigData();
    _isFeatureEnabled = config.IsEnabled;
    _rescueKittyLevels = config.RescueKittyLevels;
}

void RescueKittySystem::OnSceneLoaded(int levelIndex) {
    // The values are copied once per load, so a remote change in the middle of a level does not
    // alter the answer until the next load.
    Initialize();
    _currentLevelIndex = levelIndex;
    IsCollectableInCurrentLevel = false;
}

void RescueKittySystem::OnLevelSuccess(Core::ELevelType /*levelType*/, int /*levelIndex*/) {
    // Loading a scene leaves this flag alone, so it is the win that resets it.
    _kittyIsRescued = false;
}

}
