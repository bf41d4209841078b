/*
 * Drives two adverts that stay on screen beside the game: the banner and the medium rectangle. The
 * banner's Load() starts a coroutine that may wait for a bid, then loads and shows in one go, and
 * its handlers keep the white space in step with the result. The rectangle's Load() only fetches;
 * its handlers keep the flag that IsAvailable() returns, and Show() is a separate call.
 */
#include "sdk/Monetization/Mediation/MediatedBanner.h"

#include "sdk/Settings.h"
#include "sdk/UI/BannerWhiteSpaceHandler.h"

namespace Velmor {

using namespace Engine;
using namespace Platform;

MediatedBanner::MediatedBanner(MaxAdProvider& provider, std::string unit, std::string partnerSlot)
    : AMediatedFormat(provider, AdType::Banner, EAdFormat::Banner, std::move(unit)),
      _partnerSlot(std::move(partnerSlot)) {
    _placement = _unit;
}

// A new call replaces a request that is still waiting for its bid, so two calls in a row do not
// both go on to load. The handle in _request is what makes this possible, and Disable() uses it
// too.
void MediatedBanner::Load() {
    if (!IsEnabled()) return;
    _request.Cancel();
    _request = Request();
}

Task<> MediatedBanner::Request() {
    // The bid has to be finished first, because its answer is meant for the load that follows.
    if (!_partnerSlot.empty()) co_await Bid(_partnerSlot, _unit);
    Logger.Debug("Loading banner ad...");
    Service().Load(_format, _unit, EAdPosition::BottomCenter);
    Service().SetBackground(_unit, Color{1, 1, 1, 1});
    Service().Show(_format, _unit);
}

void MediatedBanner::OnLoaded(const AdNotice& notice) {
    Logger.Debug("Banner ad loaded");
    BannerWhiteSpaceHandler::SetWhiteSpaceActive(true);
    Report(AdEvent::Loaded, {}, notice.impression);
}

void MediatedBanner::OnLoadFailed(const AdNotice&) {
    Logger.Error("Failed to load banner ad");
    // No banner came, so the space kept for one is given back.
    BannerWhiteSpaceHandler::SetWhiteSpaceActive(false);
    Report(AdEvent::FailedToLoad);
}

void MediatedBanner::Show(const std::string&) {
    Logger.Debug("Showing banner ad...");
    Service().Show(_format, _unit);
}

void MediatedBanner::Hide() {
    Logger.Debug("Hiding banner ad ...");
    if (!IsEnabled()) return;
    Service().Hide(_unit);
    BannerWhiteSpaceHandler::SetWhiteSpaceActive(false);
    Logger.Debug("Banner ad is hidden now");
}

// Does nothing unless the type is enabled, so it must be called before the type is switched off.
// Unlike Hide(), it also destroys the unit.
void MediatedBanner::Disable() {
    Logger.Debug("Disabling banner ad ...");
    if (!IsEnabled()) return;
    // A bid that is still out would bring the banner back.
    _request.Cancel();
    Service().Hide(_unit);
    Service().Destroy(_unit);
    BannerWhiteSpaceHandler::SetWhiteSpaceActive(false);
    Logger.Debug("Banner ad disabled");
}

MediatedRectangle::MediatedRectangle(MaxAdProvider& provider, std::string unit)
    : AMediatedFormat(provider, AdType::MREC, EAdFormat::Rectangle, std::move(unit)) {}

void MediatedRectangle::Load() {
    if (!IsEnabled()) return;
    Logger.Debug("Loading MREC ad...");
    Service().Load(_format, _unit, Settings::Instance().mRECPosition);
}

void MediatedRectangle::OnLoaded(const AdNotice& notice) {
    // The flag follows the latest notice: a later failed load makes the rectangle unavailable
    // again.
    _isMRECAdLoaded = true;
    Logger.Debug("MREC ad loaded");
    Report(AdEvent::Loaded, {}, notice.impression);
}

void MediatedRectangle::OnLoadFailed(const AdNotice&) {
    _isMRECAdLoaded = false;
    Logger.Error("Failed to load MREC ad");
    Report(AdEvent::FailedToLoad);
}

void MediatedRectangle::Hide() {
    Logger.Debug("Hiding MREC ad ...");
    if (!IsEnabled()) return;
    Service().Hide(_unit);
    Logger.Debug("MREC ad is hidden now");
}

void MediatedRectangle::Disable() {
    Logger.Debug("Disabling MREC ad ...");
    if (!IsEnabled()) return;
    Service().Hide(_unit);
    Service().Destroy(_unit);
    Logger.Debug("MREC ad disabled");
}

}
