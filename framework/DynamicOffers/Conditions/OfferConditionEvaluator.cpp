/*
 * Combines an offer's conditions into one observable that is true while all of them hold.
 * Conditions are initialised before they are watched, and Dispose unsubscribes from them before it
 * disposes of them.
 */
#include "framework/DynamicOffers/Conditions/OfferConditionEvaluator.h"

namespace Velmor::DynamicOffers {

using namespace Engine;

ENGINE_TYPE(IOfferCondition, IOfferExtension);

OfferConditionEvaluator::OfferConditionEvaluator(const AOfferDefinition& offer) {
    if (!offer.IsEnabled()) return;

    _conditions = offer.GetExtensions<IOfferCondition>();
    for (const Ref<IOfferCondition>& condition : _conditions) {
        condition->Initialize();
        condition->InitializeFor(offer);
        condition->IsConditionMet().SubscribeToValueChange(this, &OfferConditionEvaluator::Check, false);
    }
    // With no conditions `all_of` is true, so an enabled offer without any runs at once.
    Check();
}

void OfferConditionEvaluator::Dispose() {
    // The member is emptied first, so a second Dispose finds nothing to do.
    for (const Ref<IOfferCondition>& condition : std::exchange(_conditions, {})) {
        condition->IsConditionMet().UnsubscribeFromValueChange(this);
        condition->Dispose();
    }
}

void OfferConditionEvaluator::Check() {
    _isConditionMet.Set(std::ranges::all_of(
        _conditions, [](const Ref<IOfferCondition>& condition) { return condition->IsConditionMet().Value(); }));
}

}
