/*
 * Holds what the mediated advert types share: it listens to the mediation service, sorts the
 * notices into handlers, and turns results into events that the provider passes on to its manager.
 * `Bid` attaches the bidding partner's answer to an ad unit as an extra parameter.
 */
#include "sdk/Monetization/Mediation/AMediatedFormat.h"

#include "platform/Services.h"
#include "sdk/Monetization/MaxAdProvider.h"

namespace Velmor {

using namespace Engine;
using namespace Platform;

namespace {

constexpr const char* DefaultErrorMessage = "Failed with unknown reason";
constexpr int BidWidth = 320;
constexpr int BannerBidHeight = 50;
constexpr int VideoBidHeight = 480;

}

constexpr VelmorLogger AMediatedFormat::Logger{MaxAdProvider::ProviderName};

AMediatedFormat::AMediatedFormat(MaxAdProvider& provider, AdType type, EAdFormat format, std::string unit)
    : _provider(provider), _format(format), _unit(std::move(unit)), _type(type) {
    Service().OnNotice.Subscribe(this, &AMediatedFormat::OnNotice);
}

IMediation& AMediatedFormat::Service() {
    return Services::Get<IMediation>();
}

bool AMediatedFormat::IsEnabled() const {
    return _provider.IsAdTypeEnabled(_type);
}

void AMediatedFormat::OnNotice(const AdNotice& notice) {
    // The subscription brings in notices of other formats too; without this test a banner's
    // failure would also be handled as an interstitial's.
    if (notice.format != _format) return;
    switch (notice.kind) {
    case EAdNotice::Loaded: return OnLoaded(notice);
    case EAdNotice::LoadFailed: return OnLoadFailed(notice);
    case EAdNotice::DisplayFailed: return OnDisplayFailed(notice);
    case EAdNotice::Reward: return OnReward();
    case EAdNotice::Hidden: return OnHidden(notice);
    case EAdNotice::Revenue:
        Logger.Debug("New impression data received");
        return Report(AdEvent::Paid, _placement, notice.impression);
    }
}

// Ends normally whether the partner answers or fails with a `ServiceError`: the unit gets the
// response or the error text, so a failed bid does not stop the code that awaits it.
Task<> AMediatedFormat::Bid(std::string slot, std::string unit) {
    Logger.Debug("Asking the bidding partner for a {} advert", _type);
    try {
        // A banner asks for 320 by 50, any other format for 320 by 480.
        const int height = _format == EAdFormat::Banner ? BannerBidHeight : VideoBidHeight;
        const std::string bid = co_await Services::Get<IBiddingPartner>().RequestBid(slot, BidWidth, height);
        Logger.Debug("The bidding partner has answered");
        Service().SetExtraParameter(unit, "partner_response", bid);
    } catch (const ServiceError& error) {
        Logger.Error("The bidding partner failed: {}", error.what());
        Service().SetExtraParameter(unit, "partner_error", error.what());
    }
}

AdError AMediatedFormat::ErrorOf(const AdNotice& notice) const {
    const AdFault fault = notice.fault.value_or(AdFault());
    return {fault.message.empty() ? DefaultErrorMessage : fault.message, _provider.GetProviderName(), _placement,
            fault.code};
}

void AMediatedFormat::Report(AdEvent event, std::string placementName, std::optional<AdImpression> impression,
                             std::optional<AdError> error) const {
    _provider.Report({_type, event, std::move(placementName), std::move(impression), std::move(error)});
}

void AMediatedFormat::FailToShow(const AdNotice& notice) const {
    const AdError error = ErrorOf(notice);
    // The callbacks are taken in either case, so no later outcome can use them again. With a
    // fallback behind the provider they are dropped uncalled, because the manager has its own copy
    // and may still show the other advert.
    const AdCallbacks callbacks = _provider.TakeCallbacks();
    if (!_provider.HasFallBackProvider()) callbacks.Fail(error);
    Report(AdEvent::FailedToShow, error.PlacementName, notice.impression, error);
}

}
