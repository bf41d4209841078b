/*
 * Fills the label on the same entity with the store's localized price at each enable, so a price
 * that changes in between shows only at the next.
 */
#include "game/UI/Subscriptions/ClubPriceLabel.h"

#include "engine/Ui/Text/Label.h"
#include "framework/Purchasing/IAPCurrencyFormatter.h"
#include "game/Systems/Subscriptions/SubscriptionService.h"

namespace Ostrand::Subscriptions {

using namespace Engine;

ENGINE_TYPE(ClubPriceLabel, Component);

void ClubPriceLabel::Describe(TypeBuilder<ClubPriceLabel>& type) {
    type.Field("key", &ClubPriceLabel::key);
}

void ClubPriceLabel::OnEnable() {
    const Ref<SubscriptionService> club = SubscriptionService::Instance();
    // Without the service there is no product to price, and the label keeps its text.
    if (!club) return;
    GetComponent<Label>()->SetKey(
        key,
        {{"price", Velmor::Purchasing::IAPCurrencyFormatter::GetLocalizedProductPrice(club->SubscriptionProduct())}});
}

}
