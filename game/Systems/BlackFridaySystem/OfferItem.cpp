/*
 * Binds one offer's data to its labels and buy button, and decides whether the row is visible. The
 * data has to be set before UpdateItemUI or UpdatePrice runs, since both dereference it.
 */
#include "game/Systems/BlackFridaySystem/OfferItem.h"

#include "framework/Systems/SystemProvider.h"
#include "game/Systems/BlackFridaySystem/BlackFridayEvents.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"

namespace Ostrand::BlackFriday {

using namespace Engine;

ENGINE_TYPE(OfferItem, Component);

void OfferItem::Describe(TypeBuilder<OfferItem>& type) {
    type.Field("offerItemData", &OfferItem::offerItemData)
        .Field("purchaseButton", &OfferItem::purchaseButton)
        .Field("newPrice", &OfferItem::newPrice)
        .Field("previousPrice", &OfferItem::previousPrice)
        .Field("discountPercentage", &OfferItem::discountPercentage);
}

void OfferItem::OnCreate() {
    // The data is read at the click, not here, so the button can be wired before an offer is set;
    // a click without one does nothing.
    purchaseButton->OnClick.Subscribe(this, [this] {
        if (offerItemData) BlackFridayEvents::RaisePurchaseButtonClick(offerItemData->IAPProduct());
    });
}

void OfferItem::UpdateItemUI(bool noAdsUnlocked) {
    const Ref<Core::CosmeticsSystem> cosmetics = Velmor::Systems::SystemProvider::Get<Core::CosmeticsSystem>();
    // One owned cosmetic is enough to hide the offer. Null entries are skipped, and an empty list
    // counts as not owned.
    const bool isOwned =
        std::ranges::any_of(offerItemData->CosmeticsToUnlock(), [&](const Core::CosmeticRef& cosmetic) {
            return cosmetic && cosmetics->IsUnlocked(cosmetic);
        });
    // The two flags must differ: with no-ads included and noAdsUnlocked false the row shows, with
    // both true or both false it hides.
    const bool isShown = offerItemData->IsNoAdsIncluded() != noAdsUnlocked && !isOwned;
    GetEntity().SetActive(isShown);
    if (isShown) UpdatePrice();
}

void OfferItem::UpdatePrice() {
    newPrice->SetText(offerItemData->GetLocalizedDiscountedPrice());
    previousPrice->SetText(offerItemData->GetLocalizedPreviousPrice());
    discountPercentage->SetText(offerItemData->GetDiscountPercent());
}

}
