/*
 * Tells for each offer whether it is running. The constructor makes a watch for every definition;
 * once the store is ready, a watch can get an evaluator, whose result feeds the watch's own
 * observable. Buying a non-consumable offer ends its watch. OfferUtility reads these results to
 * pick an offer from a list.
 */
#include "framework/DynamicOffers/Conditions/OfferConditionSystem.h"

#include "framework/DynamicOffers/DynamicOfferEvents.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/ASystemCreator.h"
#include "framework/Systems/SystemProvider.h"

namespace Velmor::DynamicOffers {

using namespace Engine;
using namespace Core;
using Systems::SystemProvider;

SYSTEM_CREATOR(OfferConditionSystemCreator, OfferConditionSystem);

OfferConditionSystem::OfferConditionSystem() {
    for (const Ref<AOfferDefinition>& offer : DefinitionResolver::All<AOfferDefinition>())
        _watches.try_emplace(offer->Id());
}

const IObservable<bool>& OfferConditionSystem::TryGetIsConditionMet(DefinitionId offerId) const {
    const auto found = _watches.find(offerId);
    // An unknown id gets a shared observable, so callers have no missing case to handle.
    return found == _watches.end() ? _defaultDisabled : found->second.isRunning;
}

void OfferConditionSystem::Setup() {
    // Stored before subscribing, because HandleStoreReady unsubscribes through this pointer.
    _storeReady = &SystemProvider::Get<Purchasing::IIAPSystem>()->IsSystemReady();
    _storeReady->SubscribeToValueChange(this, &OfferConditionSystem::HandleStoreReady);
    DynamicOfferEvents::OnOfferBought.Subscribe(this, &OfferConditionSystem::HandleOfferBought);
}

void OfferConditionSystem::Dispose() {
    DynamicOfferEvents::OnOfferBought.Unsubscribe(this);
    if (_storeReady) _storeReady->UnsubscribeFromValueChange(this);
    for (auto& [id, watch] : _watches) watch.Stop();
}

void OfferConditionSystem::HandleStoreReady(bool isReady) {
    if (!isReady) return;
    // One call is enough: another would replace the evaluators without stopping the old ones.
    _storeReady->UnsubscribeFromValueChange(this);

    for (auto& [id, watch] : _watches) {
        const Ref<AOfferDefinition> offer = Offer(id).Resolve();
        // Only a non-consumable offer is skipped once it is owned; the other kinds are watched
        // whatever was bought before.
        if (!offer || (offer->ProductType() == EProductType::NonConsumable && offer->IsAlreadyPurchased())) continue;
        watch.evaluator = std::make_unique<OfferConditionEvaluator>(*offer);
        ObservableUtility::SubscribeToOtherObservable(watch.isRunning, watch.evaluator->IsConditionMet());
    }
}

void OfferConditionSystem::HandleOfferBought(const AOfferDefinition& offer) {
    const auto found = _watches.find(offer.Id());
    if (found == _watches.end() || offer.ProductType() != EProductType::NonConsumable) return;
    // Stopped first, so that no condition can set `isRunning` back to true.
    found->second.Stop();
    found->second.isRunning.Set(false);
}

void OfferConditionSystem::Watch::Stop() {
    // There is no evaluator for an offer that was skipped, or before the store is ready.
    if (evaluator) evaluator->Dispose();
}

Offer OfferUtility::TryGetFirstRunningOffer(const std::vector<Offer>& offers) {
    const Ref<IOfferConditionSystem> system = SystemProvider::Get<IOfferConditionSystem>();
    // When several offers are running, the order of the list decides.
    const auto found =
        std::ranges::find_if(offers, [&](Offer offer) { return system->TryGetIsConditionMet(offer).Value(); });
    // With none running, the result is an empty reference.
    return found == offers.end() ? Offer() : *found;
}

}
