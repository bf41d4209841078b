/*
 * Reports store purchases to tracking, from request to success. A request stores its location by
 * offer id and sends the first event; the success event takes that location back, since the bought
 * event does not carry one. A failed purchase only drops the stored location. Offers that the
 * store does not sell pass through the same handlers but send nothing.
 */
#include "framework/DynamicOffers/OfferTracking.h"

#include "framework/DynamicOffers/DynamicOfferEvents.h"
#include "framework/DynamicOffers/OfferDefinitions.h"
#include "framework/Purchasing/IAPCurrencyFormatter.h"
#include "framework/Tracking/Track.h"

namespace Velmor::DynamicOffers {

using namespace Engine;
using namespace Tracking;

ENGINE_TYPE(OfferTrackingModule, Core::AModule);

std::optional<EventFields> OfferTrackingUtility::TryGetStoreOfferTrackingData(const AOfferDefinition& offer) {
    // The cast finds the store interface on any offer class that has it, and gives null for an
    // in-game offer.
    const auto* storeOffer = dynamic_cast<const IStoreOffer*>(&offer);
    if (!storeOffer) return std::nullopt;

    // Consumables and non-consumables share the purchase feature; only a subscription gets its
    // own.
    const bool isSubscription = storeOffer->ProductType() == EProductType::Subscription;
    EventFields fields{.Feature = isSubscription ? OfferFeatures::subscription : OfferFeatures::purchase,
                       .ItemId = storeOffer->Product().ProductId()};
    const Platform::StoreMetadata metadata = Purchasing::IAPProductExtensions::GetMetadata(storeOffer->Product());
    // The price travels as the item count, with the currency as its key: 4.99 in USD becomes key
    // "USD" and value 4.99.
    fields.ItemCount.Key = metadata.isoCurrencyCode;
    fields.ItemCount.Value = static_cast<float>(metadata.localizedPrice);
    return fields;
}

void OfferTrackingUtility::TrackStoreOffer(const AOfferDefinition& offer, EventId id, EventAction action,
                                           EventLocation location) {
    std::optional<EventFields> fields = TryGetStoreOfferTrackingData(offer);
    if (!fields) return;
    fields->Action = std::move(action);
    fields->Location = std::move(location);
    Track::CustomEvent(id, CoreEventNames::iap_event, *std::move(fields));
}

Task<bool> OfferTrackingModule::ActivateModule() {
    DynamicOfferEvents::OnRequestOfferPurchase.Subscribe(this, &OfferTrackingModule::HandleRequest);
    DynamicOfferEvents::OnOfferBought.Subscribe(this, &OfferTrackingModule::HandleBought);
    DynamicOfferEvents::OnOfferPurchaseFailed.Subscribe(this, &OfferTrackingModule::Forget);
    co_return true;
}

void OfferTrackingModule::HandleRequest(const AOfferDefinition& offer, const EventLocation& location) {
    // A repeated request for the same offer overwrites the location, so success is reported at the
    // latest one.
    _offerEventLocations[offer.Id()] = location;
    OfferTrackingUtility::TrackStoreOffer(offer, CoreEventIds::CORE00005, CoreEventActions::request, location);
}

void OfferTrackingModule::HandleBought(const AOfferDefinition& offer) {
    // Must be a copy, because Forget erases the entry on the next line. With no earlier request
    // the lookup creates a default location, which is then used and erased as well.
    const EventLocation location = _offerEventLocations[offer.Id()];
    Forget(offer);
    OfferTrackingUtility::TrackStoreOffer(offer, CoreEventIds::CORE00006, CoreEventActions::success, location);
}

}
