/*
 * Decides whether offers have been bought or are running, and publishes the answer as an
 * observable flag. Purchase conditions work it out again after every OnOfferBought event, from a
 * list that content or remote names fill. The running condition instead combines flags that it
 * gets from the offer condition system. In both, Initialize subscribes and computes the first
 * value, and Dispose ends the subscriptions.
 */
#include "framework/DynamicOffers/Conditions/OfferConditions.h"

#include "framework/DynamicOffers/Conditions/OfferConditionSystem.h"
#include "framework/DynamicOffers/DynamicOfferEvents.h"
#include "framework/Systems/SystemProvider.h"

namespace Velmor::DynamicOffers {

using namespace Engine;

ENGINE_TYPE(APurchaseHistoryCondition, IOfferCondition);
ENGINE_TYPE(ARequiredOffersCondition, APurchaseHistoryCondition);
ENGINE_TYPE(AllOfferBoughtCondition, ARequiredOffersCondition);
ENGINE_TYPE(AnyOfferBoughtCondition, ARequiredOffersCondition);
ENGINE_TYPE(NoOfferBoughtCondition, APurchaseHistoryCondition);
ENGINE_TYPE(AnyOfferRunningCondition, Object, Core::ICondition);

void RequiredOffersData::Describe(TypeBuilder<RequiredOffersData>& type) {
    type.Field("requiredOffers", &RequiredOffersData::requiredOffers);
}

void ForbiddenOffersData::Describe(TypeBuilder<ForbiddenOffersData>& type) {
    type.Field("forbiddenOffers", &ForbiddenOffersData::forbiddenOffers);
}

void APurchaseHistoryCondition::Initialize() {
    DynamicOfferEvents::OnOfferBought.Subscribe(this, &APurchaseHistoryCondition::Update);
    Update();
}

void APurchaseHistoryCondition::Dispose() {
    DynamicOfferEvents::OnOfferBought.Unsubscribe(this);
}

void APurchaseHistoryCondition::SetOffers(const std::vector<std::string>& names) {
    // The new names replace the whole list, but the flag is not recomputed here: names set before
    // Initialize count at once, later ones from the next purchase.
    offers.clear();
    for (const std::string& name : names)
        if (const Ref<AOfferDefinition> offer = Core::DefinitionResolver::FindDefinition<AOfferDefinition>(name))
            offers.emplace_back(offer);
}

void ARequiredOffersCondition::Describe(TypeBuilder<ARequiredOffersCondition>& type) {
    type.Field("requiredOffers", &ARequiredOffersCondition::offers);
}

void NoOfferBoughtCondition::Describe(TypeBuilder<NoOfferBoughtCondition>& type) {
    type.Field("forbiddenOffers", &NoOfferBoughtCondition::offers);
}

void AnyOfferRunningCondition::Describe(TypeBuilder<AnyOfferRunningCondition>& type) {
    type.Field("offers", &AnyOfferRunningCondition::offers);
}

void AnyOfferRunningCondition::Initialize() {
    const Ref<IOfferConditionSystem> system = Systems::SystemProvider::Get<IOfferConditionSystem>();
    for (const Offer offer : offers) {
        const Core::IObservable<bool>& isRunning = system->TryGetIsConditionMet(offer);
        isRunning.SubscribeToValueChange(this, &AnyOfferRunningCondition::Update, false);
        // Keeps a reference to the flag, not a copy of its value, so that Update reads the current
        // state of each offer.
        _offersConditionMet.emplace_back(&isRunning);
    }
    Update();
}

void AnyOfferRunningCondition::Dispose() {
    // The list is emptied first, so a second Dispose finds nothing left to unsubscribe; an empty
    // reference is skipped.
    for (const auto& isRunning : std::exchange(_offersConditionMet, {}))
        if (isRunning) isRunning->UnsubscribeFromValueChange(this);
}

void AnyOfferRunningCondition::Update() {
    // Flags of false, true and false give true; with no offers to watch the result is false.
    _isConditionMet.Set(std::ranges::any_of(_offersConditionMet, [](const auto& flag) { return flag->Value(); }));
}

}
