/*
 * Fills the subscription's offer popup and sends its purchase to the store. Both methods read the
 * definition from SubscriptionSystem, not from the offer that opened the popup, so the amounts
 * shown and the product bought have the same source.
 */
#include "game/UI/Shop/SubscriptionOfferPopup.h"

#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"
#include "game/Systems/SubscriptionSystem/SubscriptionSystem.h"

namespace Ostrand::UI {

using namespace Engine;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(SubscriptionOfferPopup, Velmor::UI::OfferPopup);

void SubscriptionOfferPopup::Describe(TypeBuilder<SubscriptionOfferPopup>& type) {
    type.Field("rewardAmounts", &SubscriptionOfferPopup::rewardAmounts)
        .Field("lockedIcons", &SubscriptionOfferPopup::lockedIcons);
}

void SubscriptionOfferPopup::OnInitialize(const Velmor::DynamicOffers::AOfferDefinition&) {
    const auto& dailies = SystemProvider::Get<Subscription::SubscriptionSystem>()->Definition().DailyRewards();
    // Stops at the shorter list: with three daily rewards and four labels, the fourth label keeps
    // the text it had.
    for (size_t i = 0; i < std::min(dailies.size(), rewardAmounts.size()); ++i)
        rewardAmounts[i]->SetText(std::to_string(dailies[i].amount));
    const Ref<PetCare::PetCareSystem> petCare = SystemProvider::Get<PetCare::PetCareSystem>();
    // Without a pet care system nothing is locked. The comparison is strict: with a rescue level
    // of 10, progression 9 shows the locks and progression 10 hides them.
    const bool isLocked =
        petCare && Core::ProgressProviderUtility::CurrentProgression() < petCare->KittyRescueLevelNum();
    for (const Ref<Entity>& icon : lockedIcons) icon->SetActive(isLocked);
}

void SubscriptionOfferPopup::HandleBuyOffer() {
    const auto& system = *SystemProvider::Get<Subscription::SubscriptionSystem>();
    // Without a store the press does nothing.
    if (const Ref<Velmor::Purchasing::IIAPSystem> store = SystemProvider::Get<Velmor::Purchasing::IIAPSystem>())
        store->Purchase(system.Definition().Product());
}

}
