/*
 * Plays an advert source with a local dialog: the tester's answer becomes a success followed by a
 * closed event, or a failure with its error. App-open adverts have no dialog and are reported
 * finished during `Init`, so the event handler must be connected by then.
 */
#include "sdk/Monetization/FakeAdProvider.h"

#include "platform/Local/LocalDialog.h"

namespace Velmor {

using namespace Engine;

ENGINE_TYPE(FakeAdProvider, Component, IAdProvider);

void FakeAdProvider::Init(bool) {
    if (std::exchange(_isInitialized, true)) return;
    Logger.Debug("Initializing ...");
    Logger.Debug("Initialized");
    if (IsAdTypeEnabled(AdType::AppOpen)) Report({AdType::AppOpen, AdEvent::Finished});
}

bool FakeAdProvider::IsAdAvailable(AdType adType) const {
    // The last comparison relies on the order of `AdType`: a value after `AppOpen` is never
    // available.
    return _isInitialized && IsAdTypeEnabled(adType) && adType != AdType::MREC && adType <= AdType::AppOpen;
}

void FakeAdProvider::ShowAd(AdType adType, const std::string& placementName, AdCallbacks callbacks) {
    if (!IsAdTypeEnabled(adType) || (adType != AdType::Interstitial && adType != AdType::RewardedVideo)) return;
    if (adType == AdType::Interstitial)
        Logger.Debug("Showing interstitial ad for placement {}", placementName);
    else
        Logger.Debug("Showing rewarded video ad...");
    Play(adType, placementName, std::move(callbacks));
}

// The name and the callbacks are taken by value, because the caller's references may be gone when
// the dialog is answered.
Task<> FakeAdProvider::Play(AdType adType, std::string placementName, AdCallbacks callbacks) {
    if (co_await Platform::LocalDialog::Open("VelmorSDK/FakeAdCanvas").Answer()) {
        callbacks.Succeed();
        co_return Report({adType, AdEvent::Closed, placementName});
    }
    const AdError error{adType == AdType::Interstitial ? "Failed to show inter"
                                                       : "Rewarded Video closed without getting any rewards",
                        GetProviderName(), placementName};
    callbacks.Fail(error);
    Report({adType, AdEvent::FailedToShow, placementName, {}, error});
}

}
