#pragma once

#include "framework/Core/Modules/AModule.h"
#include "framework/DynamicOffers/AOfferDefinition.h"
#include "framework/Tracking/CoreVocabulary.h"
#include "framework/Tracking/Events/CustomEventBuilder.h"

#include <map>

namespace Velmor::DynamicOffers {

struct OfferFeatures {
    TRACKING_WORD(EventFeature, purchase);
    TRACKING_WORD(EventFeature, subscription);
};

namespace OfferTrackingUtility {

/// The feature, product id and price of an offer that the store sells; nothing for any other.
std::optional<Tracking::EventFields> TryGetStoreOfferTrackingData(const AOfferDefinition& offer);
/// Sends an "iap_event" with those fields, if there are any.
void TrackStoreOffer(const AOfferDefinition& offer, Tracking::EventId id, Tracking::EventAction action,
                     Tracking::EventLocation location);

}

/// Reports the request for a store offer, and its success at the same location.
class OfferTrackingModule final : public Core::AModule {
private:
    Engine::Task<bool> ActivateModule() override;
    void HandleRequest(const AOfferDefinition& offer, const Tracking::EventLocation& location);
    void HandleBought(const AOfferDefinition& offer);
    void Forget(const AOfferDefinition& offer) { _offerEventLocations.erase(offer.Id()); }

    std::map<Core::DefinitionId, Tracking::EventLocation> _offerEventLocations;
};

}
