#pragma once

#include "engine/Core/Objects/Event.h"
#include "framework/DynamicOffers/AOfferDefinition.h"
#include "framework/Tracking/Events/EventText.h"

namespace Velmor::DynamicOffers {

struct DynamicOfferEvents {
    /// Raised by the view that sells the offer.
    static inline Engine::GlobalEvent<const AOfferDefinition&, const Tracking::EventLocation&> OnRequestOfferPurchase;
    /// Raised by whoever carries the purchase out, once it is granted.
    static inline Engine::GlobalEvent<const AOfferDefinition&> OnOfferBought;
    static inline Engine::GlobalEvent<const AOfferDefinition&> OnOfferPurchaseFailed;
};

}
