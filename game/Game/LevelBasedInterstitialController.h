#pragma once

#include "framework/Core/Providers/SingletonBehaviour.h"

namespace Ostrand::Game {

/// Paces the interstitials between main levels by the level's number, from `DynamicInterstitialCooldownConfig`. Its
/// flags describe the level that loaded last.
class LevelBasedInterstitialController final
    : public Velmor::Core::SingletonBehaviour<LevelBasedInterstitialController> {
public:
    static void Describe(Engine::TypeBuilder<LevelBasedInterstitialController>& type);

    bool IsInterstitialBlockedByCooldown() const { return _isInterstitialBlockedByCooldown; }
    bool IsInterstitialAllowedAfterFail() const { return _isInterstitialAllowedAfterFail; }

private:
    // Filled in with the pacing.
    bool _isNetworkCooldownActive = false;
    bool _isInterstitialBlockedByCooldown = false;
    bool _isInterstitialAllowedAfterFail = false;
};

}
