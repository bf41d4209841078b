/*
 * Loads and shows one rewarded video, and settles the provider's callbacks by whether the reward
 * was earned. _shouldLoadNewRewardedVideoAd is the gate for Load(): a request closes it, and a
 * failed load, a Show(), a failed display or a close opens it again. OnReward() only sets a flag,
 * which OnHidden() turns into success or failure.
 */
#include "sdk/Monetization/Mediation/MediatedRewardedVideo.h"

#include "sdk/Monetization/MaxAdProvider.h"

namespace Velmor {

using namespace Engine;
using namespace Platform;

MediatedRewardedVideo::MediatedRewardedVideo(MaxAdProvider& provider, std::string unit, std::string partnerSlot)
    : AMediatedFormat(provider, AdType::RewardedVideo, EAdFormat::Rewarded, std::move(unit)),
      _partnerSlot(std::move(partnerSlot)) {}

void MediatedRewardedVideo::Load() {
    if (!IsEnabled()) return;
    // Takes the permission and tests it in one step. The gate also stays closed after a successful
    // load, so a video that waits to be shown is not requested twice.
    if (!std::exchange(_shouldLoadNewRewardedVideoAd, false))
        return Logger.Debug("There is an ongoing load request for rewarded videos");
    Request();
}

Task<> MediatedRewardedVideo::Request() {
    // Emptying the slot here limits the bid to the first load.
    if (!_partnerSlot.empty()) co_await Bid(std::exchange(_partnerSlot, {}), _unit);
    Logger.Debug("Loading rewarded video ad...");
    Service().Load(_format, _unit);
}

void MediatedRewardedVideo::OnLoaded(const AdNotice& notice) {
    _shouldLoadNewRewardedVideoAd = false;
    Logger.Debug("Rewarded video ad loaded");
    Report(AdEvent::Loaded, {}, notice.impression);
}

void MediatedRewardedVideo::OnLoadFailed(const AdNotice& notice) {
    _shouldLoadNewRewardedVideoAd = true;
    Logger.Error("Failed to load rewarded video ad.: {}", ErrorOf(notice).ErrorMessage);
    Report(AdEvent::FailedToLoad, _placement, {}, ErrorOf(notice));
}

void MediatedRewardedVideo::Show(const std::string& placementName) {
    // A reward left from an earlier video must not count for this one.
    _hasEarnedReward = false;
    _placement = placementName;
    _shouldLoadNewRewardedVideoAd = true;
    Logger.Debug("Showing rewarded video ad...");
    Report(AdEvent::RequestedToShow, _placement);
    Service().Show(_format, _unit);
}

void MediatedRewardedVideo::OnDisplayFailed(const AdNotice& notice) {
    _shouldLoadNewRewardedVideoAd = true;
    Logger.Error("Failed to show rewarded video ad: {}", ErrorOf(notice).ErrorMessage);
    FailToShow(notice);
}

void MediatedRewardedVideo::OnHidden(const AdNotice& notice) {
    _shouldLoadNewRewardedVideoAd = true;
    std::optional<AdError> error;
    // The reward has to be signalled before the close, or the video counts as unrewarded. The
    // Closed event carries the error only in that case.
    if (std::exchange(_hasEarnedReward, false)) {
        Logger.Debug("Rewarded video closed with reward");
        _provider.TakeCallbacks().Succeed();
    } else {
        Logger.Error("Rewarded video closed without reward");
        error = {"Rewarded Video has been closed without reward", _provider.GetProviderName(), _placement};
        _provider.TakeCallbacks().Fail(*error);
    }
    Report(AdEvent::Closed, _placement, notice.impression, error);
}

}
