/*
 * Decides whether an advert may be shown now, before the request goes on to `_ads`. Interstitials
 * pass the level-failure rule, the on-screen check and two waits measured from one shared
 * timestamp; rewarded videos skip the waits. Both then meet in `ShowIfAvailable`, which shows the
 * advert or refuses and starts a load. Refusals are reported to attribution when its manager
 * exists.
 */
#include "sdk/Monetization/AdGate.h"

#include "sdk/Attribution/VelmorJustTrackManager.h"

namespace Velmor {

using namespace Engine;

namespace {

constexpr const char* AdOnScreen = "There is an ad on the screen";

Global<float> lastInterstitialShowTime;

bool HasPassedSinceLastInterstitial(float seconds) {
    // The comparison is strict: with a last show at 100 and a wait of 30, 130 is still too early
    // and 130.5 is enough.
    return static_cast<float>(Time::RealNow()) > *lastInterstitialShowTime + seconds;
}

}

void AdGate::ResetInterstitialTime() {
    *lastInterstitialShowTime = static_cast<float>(Time::RealNow());
}

void AdGate::ShowInterstitial(const std::string& placementName, AdCallbacks callbacks, bool isLevelFailure) const {
    constexpr AdType Type = AdType::Interstitial;
    if (isLevelFailure && _group.shouldIgnoreInterstitialOnLevelFailure)
        return Refuse(Type, {"Interstitial is disabled for level failure", "", placementName}, callbacks);
    if (_ads.IsShowingAd()) return Refuse(Type, {AdOnScreen, "", placementName}, callbacks);
    // Both waits must be over, so during the grace period the longer one counts: with a grace of
    // 60 and a cooldown of 30, more than 60 seconds must have passed.
    if (!IsGracePeriodExpired() || !IsInterstitialCooldownReady()) {
        const AdError error{"Cooldown is not ready yet", "", placementName};
        LogAdShowFailedEvent(Type, error);
        return callbacks.Fail(error);
    }

    if (_group.isGracePeriodEnabled) {
        // The capture copies the original callbacks before `onSuccess` is replaced, so the wrapper
        // calls the caller's function and not itself. The group is held by reference and must
        // outlive the advert.
        callbacks.onSuccess = [caller = callbacks, &group = _group] {
            caller.Succeed();
            SdkLog.Debug("Interstitial Show Success: disable grace period for session");
            // Only a successful show ends the grace period; from then on the ordinary cooldown
            // alone applies.
            group.isGracePeriodEnabled = false;
        };
    }
    ShowIfAvailable(Type, placementName, std::move(callbacks));
}

void AdGate::ShowRewardedVideo(const std::string& placementName, AdCallbacks callbacks) const {
    if (!_ads.IsShowingAd()) return ShowIfAvailable(AdType::RewardedVideo, placementName, std::move(callbacks));
    SdkLog.Debug("{}", AdOnScreen);
    LogAdShowFailedEvent(AdType::RewardedVideo, {AdOnScreen, "", placementName});
}

void AdGate::ShowIfAvailable(AdType adType, const std::string& placementName, AdCallbacks callbacks) const {
    if (IsAvailable(adType)) return _ads.ShowAd(adType, placementName, std::move(callbacks));
    Refuse(adType, {"Ad is not available", "", placementName}, callbacks);
    // The current request has already failed; the load is for a later one.
    _ads.LoadAd(adType);
}

bool AdGate::IsGracePeriodExpired() const {
    return !_group.isGracePeriodEnabled || HasPassedSinceLastInterstitial(_group.gracePeriodCooldown);
}

bool AdGate::IsInterstitialCooldownReady() const {
    return HasPassedSinceLastInterstitial(_group.interstitialCooldown);
}

bool AdGate::IsAvailable(AdType adType) const {
    // The group's switch comes first, so `_ads` is not asked about a type that is turned off.
    return _group.IsEnabled(adType) && _ads.IsAdAvailable(adType);
}

void AdGate::Refuse(AdType adType, const AdError& error, const AdCallbacks& callbacks) {
    callbacks.Fail(error);
    LogAdShowFailedEvent(adType, error);
}

void AdGate::LogAdRequestEvent(AdType adType, const std::string& placementName) {
    // Without an attribution manager the event is dropped and the advert flow is unaffected.
    if (const auto attribution = VelmorJustTrackManager::Instance())
        attribution->LogAdEvent({adType, AdEvent::RequestedToShow, placementName});
}

void AdGate::LogAdShowFailedEvent(AdType adType, const AdError& error) {
    if (const auto attribution = VelmorJustTrackManager::Instance())
        attribution->LogAdEvent({adType, AdEvent::FailedToShow, error.PlacementName, {}, error}, true);
}

}
