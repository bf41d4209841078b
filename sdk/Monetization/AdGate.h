#pragma once

#include "sdk/Monetization/AdManager.h"
#include "sdk/Settings.h"

namespace Velmor {

/// Decides whether a full-screen advert may be shown now. A refusal reaches the failure callback with no source.
class AdGate {
public:
    /// Cheap to make: it keeps nothing of its own.
    AdGate(AdManager& ads, VelmorJusttrackTestGroupSettings& group) : _ads(ads), _group(group) {}

    /// The grace period and the cooldown both count from the last call of this, or else from the start.
    static void ResetInterstitialTime();
    static void LogAdRequestEvent(AdType adType, const std::string& placementName);

    void ShowInterstitial(const std::string& placementName, AdCallbacks callbacks, bool isLevelFailure) const;
    /// While another advert is on screen, it calls neither callback.
    void ShowRewardedVideo(const std::string& placementName, AdCallbacks callbacks) const;

    bool IsGracePeriodExpired() const;
    bool IsInterstitialCooldownReady() const;
    /// Switched on for the test group, and loaded.
    bool IsAvailable(AdType adType) const;

private:
    static void LogAdShowFailedEvent(AdType adType, const AdError& error);
    static void Refuse(AdType adType, const AdError& error, const AdCallbacks& callbacks);

    void ShowIfAvailable(AdType adType, const std::string& placementName, AdCallbacks callbacks) const;

    AdManager& _ads;
    VelmorJusttrackTestGroupSettings& _group;
};

}
