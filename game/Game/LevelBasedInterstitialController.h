#pragma once

#include "framework/Core/Providers/SingletonBehaviour.h"
#include "game/Game/DynamicInterstitialCooldownConfig.h"

#include <optional>

namespace Ostrand::Game {

/// Paces the interstitials between main levels by the level's number, from `DynamicInterstitialCooldownConfig`. Its
/// flags describe the level that loaded last.
class LevelBasedInterstitialController final
    : public Velmor::Core::SingletonBehaviour<LevelBasedInterstitialController> {
public:
    static void Describe(Engine::TypeBuilder<LevelBasedInterstitialController>& type);

    /// 1 while the SDK's own pacing after attribution is in force, which start-up writes.
    static constexpr std::string_view AttributionNetworkCooldownKey = "AttributionNetworkCooldown";

    bool IsInterstitialBlockedByCooldown() const { return _isInterstitialBlockedByCooldown; }
    bool IsInterstitialAllowedAfterFail() const { return _isInterstitialAllowedAfterFail; }

private:
    void OnCreate() override;
    void OnLevelLoaded(int levelIndex);

    std::optional<DynamicInterstitialInfoList> _dynamicCooldownInfosForCurrentTg;
    bool _isNetworkCooldownActive = false;
    bool _isInterstitialBlockedByCooldown = false;
    bool _isInterstitialAllowedAfterFail = false;
};

}
