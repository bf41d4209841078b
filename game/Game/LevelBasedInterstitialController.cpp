/*
 * Turns the number of each loaded level into an interstitial cooldown and two flags that other
 * code can query. OnCreate subscribes OnLevelLoaded to the level-loaded event, unless the stored
 * setting hands the pacing to the SDK, in which case both flags stay false.
 */
#include "game/Game/LevelBasedInterstitialController.h"

#include "engine/Core/Storage/StoredSettings.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Game/DynamicInterstitialCooldownConfig.h"
#include "sdk/VelmorSDK.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(LevelBasedInterstitialController, Velmor::Core::SingletonBehaviour<LevelBasedInterstitialController>);

void LevelBasedInterstitialController::Describe(TypeBuilder<LevelBasedInterstitialController>&) {}

void LevelBasedInterstitialController::OnCreate() {
    SingletonBehaviour::OnCreate();
    if (!IsInstance()) return;
    // The SDK then paces interstitials by itself, and none follows a failed level.
    if (StoredSettings::GetInt(AttributionNetworkCooldownKey) == 1) {
        _isNetworkCooldownActive = true;
        return;
    }
    Core::LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &LevelBasedInterstitialController::OnLevelLoaded);
}

void LevelBasedInterstitialController::OnLevelLoaded(int levelIndex) {
    // A record that lacks the group's list gives the default one.
    _dynamicCooldownInfosForCurrentTg = DynamicInterstitialCooldownConfig::Selected();
    // The event counts levels from 0 and the list is asked from 1: index 0 picks for level 1. When
    // nothing is picked, the flags and the cooldown of the level before stay in force.
    const DynamicInterstitialInfo* info = _dynamicCooldownInfosForCurrentTg->Pick(levelIndex + 1);
    if (!info) return Log::Error("SmartCooldownInfo is null!");

    _isInterstitialAllowedAfterFail = info->ActiveOnFail;
    // A negative cooldown means no interstitial at all; 0 does not block.
    _isInterstitialBlockedByCooldown = info->Cooldown < 0;
    if (Velmor::VelmorJusttrackTestGroupSettings* settings = Velmor::VelmorSDK::ActiveTestGroupSettings()) {
        settings->interstitialCooldown = info->Cooldown;
        Log::Info("TG cooldown changed to: {}", settings->interstitialCooldown);
    }
}

}
