/*
 * Carries an advert from the game's request to the SDK and its answer back to the caller's
 * callbacks and the global events. Each request silences the game first, and both of its endings
 * restore the sound. The request is copied into the callbacks given to the SDK, so it outlives the
 * call that made it. Ownership of no-ads is asked for anew at each use, and it stops interstitials
 * and banners but not rewarded videos.
 */
#include "game/Ads/AdsHelper.h"

#include "framework/Audio/AudioManager.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "game/Ads/AdProviders.h"
#include "game/Core/Signals/ScreenSignals.h"
#include "sdk/UI/BannerWhiteSpaceHandler.h"
#include "sdk/VelmorSDK.h"

namespace Ostrand::Ads {

using namespace Engine;
using Velmor::AdError;
using Velmor::BannerWhiteSpaceHandler;
using Velmor::VelmorSDKBehaviour;
using Velmor::Audio::AudioManager;
using Monetization = Velmor::VelmorSDK::Monetization;

namespace {

bool OwnsNoAds() {
    const Ref<Core::INoAdsProvider> provider = Core::NoAdsProvider::Instance().ProvidedValue();
    // With no provider yet, no-ads counts as not owned.
    return provider && provider->IsNoAdsUnlocked();
}

void ApplyNoAds() {
    if (!OwnsNoAds()) return;
    Monetization::DisableBanners();
    Monetization::SetNoAdsPurchased(true);
}

void SilenceGame() {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->PauseAll();
        audio->MuteAll();
    }
}

void RestoreSound() {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        audio->UnpauseAll();
        audio->UnmuteAll();
    }
}

/// One advert that was asked for, until the SDK says how it ended.
struct AdRequest {
    /// False when it has failed already: an SDK that has not started would never answer.
    bool Start() const {
        SilenceGame();
        // Raised before the SDK is checked, so that a request that fails here still pairs its
        // start with the stop that `Fail` raises.
        AdsHelper::OnAdStart(location);
        if (VelmorSDKBehaviour::Instance()) return true;
        Fail({.ErrorMessage = "Ad is not available", .PlacementName = location});
        return false;
    }

    void Succeed() const {
        // The sound comes back first, so the callback and the listeners run with the game audible
        // again.
        RestoreSound();
        // A caller that has been destroyed loses just its callback; the events below are still
        // raised.
        if (caller && onSuccess) onSuccess();
        AdsHelper::OnAdStop(location);
        AdsHelper::OnAdSuccess(location);
    }

    void Fail(const AdError& error) const {
        RestoreSound();
        if (isRewarded) Velmor::Core::SignalBus<Core::NoInternetPopupSignal>::Dispatch({});
        if (caller && onFailure) onFailure(error);
        AdsHelper::OnAdStop(location);
    }

    // Tested before either callback runs, since a callback may use the object that asked.
    Ref<const Object> caller;
    std::string location;
    AdsHelper::SuccessCallback onSuccess;
    AdsHelper::FailureCallback onFailure;
    bool isRewarded = false;
};

}

void AdsHelper::Init() {
    // A banner can load long after the start, so no-ads is applied again each time one does,
    // besides the call below.
    VelmorSDKBehaviour::OnAdAvailable.Subscribe(UntilShutdown(), [](const Velmor::AdEventInfo& info) {
        if (info.AdType == Velmor::AdType::Banner) ApplyNoAds();
    });
    ApplyNoAds();
}

void AdsHelper::ShowRewardedVideo(const Object* caller, const std::string& locationName,
                                  SuccessCallback successCallback, FailureCallback failureCallback) {
    const AdRequest request{caller, locationName, std::move(successCallback), std::move(failureCallback), true};
    if (!request.Start()) return;
    // Each `bind_front` stores its own copy of the request; a pointer to the local one would
    // dangle once this method returns.
    Monetization::ShowRewardedVideo(
        locationName, {std::bind_front(&AdRequest::Succeed, request), std::bind_front(&AdRequest::Fail, request)});
}

void AdsHelper::ShowInterstitial(const Object* caller, const std::string& locationName, SuccessCallback successCallback,
                                 FailureCallback failureCallback, bool isLevelFailure) {
    Log::Info("[ADS HELPER] Request to show interstitial ad at location: {}", locationName);
    if (OwnsNoAds()) {
        Log::Info("[ADS HELPER] No ads purchased - skipping interstitial ad.");
        // Runs inside this call, before it returns, and leaves the sound and the session count
        // untouched.
        if (successCallback) successCallback();
        return OnAdSuccess(locationName);
    }

    const AdRequest request{caller, locationName, std::move(successCallback), std::move(failureCallback)};
    if (!request.Start()) return;
    const auto succeed = [request] {
        request.Succeed();
        // Counted last: a success callback or listener that reads the count still sees the number
        // from before this advert.
        ++*interstitialsShownInCurrentSession;
    };
    Monetization::ShowInterstitial(locationName, {succeed, std::bind_front(&AdRequest::Fail, request)}, isLevelFailure);
}

void AdsHelper::HideBanners() {
    Monetization::HideBanners();
    BannerWhiteSpaceHandler::SetWhiteSpaceActive(false);
}

void AdsHelper::DisplayBanners() {
    // Leaves before the white space is switched on, so no empty strip is reserved for a banner
    // that will not show.
    if (OwnsNoAds()) return;
    Monetization::ShowBanners();
    BannerWhiteSpaceHandler::SetWhiteSpaceActive(true);
}

}
