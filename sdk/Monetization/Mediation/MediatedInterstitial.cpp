/*
 * Keeps up to two interstitial units loaded and shows the high-price one when it is ready. Load()
 * starts a Request() for each unit that is neither ready nor loading, and _loadingUnits remembers
 * those until OnLoaded() or OnLoadFailed() hears of them. A failure sets a timer that calls Load()
 * again. Closing the advert completes the provider's callbacks with success.
 */
#include "sdk/Monetization/Mediation/MediatedInterstitial.h"

#include "sdk/Monetization/MaxAdProvider.h"

namespace Velmor {

using namespace Engine;
using namespace Platform;

MediatedInterstitial::MediatedInterstitial(MaxAdProvider& provider, std::string unit, std::string highPriceUnit,
                                           std::optional<std::string> partnerSlot)
    : AMediatedFormat(provider, AdType::Interstitial, EAdFormat::Interstitial, std::move(unit)),
      _highPriceUnit(std::move(highPriceUnit)), _partnerSlot(std::move(partnerSlot)) {}

void MediatedInterstitial::Load() {
    if (!IsEnabled()) return;
    // The insertion doubles as the test: it fails for a unit that is already loading. An empty
    // high-price unit is passed over.
    for (const std::string& unit : {_highPriceUnit, _unit})
        if (!unit.empty() && !Service().IsReady(unit) && _loadingUnits.insert(unit).second) Request(unit);
}

// Takes the unit by value, since the coroutine can outlive the loop's temporary list while it
// waits for a bid.
Task<> MediatedInterstitial::Request(std::string unit) {
    // The first request empties the slot, so with two units the bid goes to the high-price one if
    // that needs loading.
    if (const auto slot = std::exchange(_partnerSlot, {})) co_await Bid(*slot, unit);
    Logger.Debug("Loading interstitial ad for placement  = {}", Labelled(unit));
    Service().Load(_format, unit);
}

void MediatedInterstitial::OnLoaded(const AdNotice& notice) {
    _loadingUnits.erase(notice.unit);
    Logger.Debug("Interstitial ad loaded for placement  {}", Labelled(notice.unit));
    Report(AdEvent::Loaded, {}, notice.impression);
    _retryAttempt = 0;
}

void MediatedInterstitial::OnLoadFailed(const AdNotice& notice) {
    Logger.Debug("Failed to load interstitial ad for placement  {}", Labelled(notice.unit));
    _loadingUnits.erase(notice.unit);
    // Only the first failure since the last successful load is reported; the retries fail with
    // just a log entry.
    if (_retryAttempt == 0) Report(AdEvent::FailedToLoad, {}, {}, ErrorOf(notice));

    // Both units share this count. Failures in a row give 1, 2, 3, 3 and so waits of 2, 4, 8, 8
    // seconds.
    _retryAttempt = std::min(_retryAttempt + 1, RetryCap);
    const int seconds = 1 << _retryAttempt;
    Logger.Error("Invoking Interstitial After  {}  Seconds", seconds);
    // One pending retry is enough for both units, as Load() looks at each of them.
    _retry.Cancel();
    _retry = CallAfter(*this, static_cast<float>(seconds), [this] { Load(); });
}

void MediatedInterstitial::Show(const std::string& placementName) {
    _placement = placementName;
    const std::string& unit = IsHighPriceReady() ? _highPriceUnit : _unit;
    Logger.Debug("Showing interstitial ad for placement  {}", unit);
    // This event names the unit, whereas the Closed event names the placement.
    Report(AdEvent::RequestedToShow, unit);
    Service().Show(_format, unit);
}

void MediatedInterstitial::OnDisplayFailed(const AdNotice& notice) {
    Logger.Error("Failed to show interstitial ad: {}", ErrorOf(notice).ErrorMessage);
    FailToShow(notice);
}

void MediatedInterstitial::OnHidden(const AdNotice& notice) {
    _provider.TakeCallbacks().Succeed();
    _loadingUnits.erase(notice.unit);
    Report(AdEvent::Closed, _placement, notice.impression);
    Logger.Debug("Interstitial ad closed");
}

std::string MediatedInterstitial::Labelled(const std::string& unit) const {
    return unit + (unit == _highPriceUnit ? " (High Placement)" : " (Normal Placement)");
}

}
