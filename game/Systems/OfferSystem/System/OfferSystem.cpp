/*
 * Turns the configured references into offers and picks the first that may be shown, asking the
 * condition system about each candidate.
 */
#include "game/Systems/OfferSystem/System/OfferSystem.h"

#include "framework/Systems/SystemProvider.h"

namespace Ostrand::Offers {

using namespace Engine;
using Velmor::DynamicOffers::IOfferConditionSystem;

ENGINE_TYPE(OfferSystemConfig, Velmor::Systems::ASystemConfig);
SYSTEM_CREATOR(OfferSystemCreator, OfferSystem, OfferSystemConfig);

void OfferSystemConfig::Describe(TypeBuilder<OfferSystemConfig>& type) {
    type.Field("offers", &OfferSystemConfig::offers);
}

std::vector<Ref<AOfferDefinition>> OfferSystem::GetAllOffers() const {
    std::vector<Ref<AOfferDefinition>> offers;
    // A reference that does not resolve stays in the list as null, so callers have to check each
    // entry.
    for (const Offer offer : _offerRefs) offers.push_back(offer.Resolve());
    return offers;
}

bool OfferSystem::IsConditionMet(const AOfferDefinition& offer) {
    const Ref<IOfferConditionSystem> conditions = Velmor::Systems::SystemProvider::Get<IOfferConditionSystem>();
    // Without a condition system, no offer counts as running.
    return conditions && conditions->TryGetIsConditionMet(offer.Id()).Value();
}

Ref<AOfferDefinition> OfferSystem::Select(const std::vector<Ref<AOfferDefinition>>& offers,
                                          const std::function<bool(const AOfferDefinition&)>& filter) {
    for (const Ref<AOfferDefinition>& offer : offers) {
        if (!offer || offer->IsAlreadyPurchased()) continue;
        // An empty filter lets each offer through; GetFirstAvailableOffer relies on this.
        if (filter && !filter(*offer)) continue;
        // The list order is the priority: if A is bought, B's condition fails and C's holds, C is
        // returned.
        if (IsConditionMet(*offer)) return offer;
    }
    return nullptr;
}

}
