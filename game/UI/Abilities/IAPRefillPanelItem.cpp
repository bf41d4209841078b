/*
 * Shows the store's price for a pack and passes a tap on to the store as a purchase request.
 * Nothing is granted here, and the outcome is not awaited: the pop-up learns of it through the
 * purchase events.
 */
#include "game/UI/Abilities/IAPRefillPanelItem.h"

#include "engine/Core/Log.h"
#include "framework/Purchasing/IAPCurrencyFormatter.h"
#include "framework/Purchasing/IAPEvents.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/SystemProvider.h"

namespace Ostrand::Abilities {

using namespace Engine;
using namespace Velmor::Purchasing;

ENGINE_TYPE(IAPRefillPanelItem, ARefillPanelItem);

void IAPRefillPanelItem::Describe(TypeBuilder<IAPRefillPanelItem>& type) {
    type.Base<ARefillPanelItem>()
        .Field("pack", &IAPRefillPanelItem::pack)
        .Field("isConsumable", &IAPRefillPanelItem::isConsumable)
        .Field("priceText", &IAPRefillPanelItem::priceText);
}

void IAPRefillPanelItem::OnCreate() {
    ARefillPanelItem::OnCreate();
    // The store's price is known only once its products are.
    IAPEvents::OnProductsFetched.Subscribe(this, [this](const auto&) { ShowPrice(); });
    // Products may have been fetched before this item was created, in which case the event above
    // would come too late to fill in the price.
    ShowPrice();
}

void IAPRefillPanelItem::ShowPrice() {
    if (!pack) return Log::Error("Product is not assigned.");
    if (!priceText) return Log::Error("Price text is not assigned.");
    priceText->SetText(IAPCurrencyFormatter::GetLocalizedProductPrice(pack->Product()));
}

void IAPRefillPanelItem::HandleClickPurchase() {
    if (!pack) return Log::Error("Product is not assigned.");
    // Without a store system the tap has no effect and nothing is logged.
    if (const Ref<IIAPSystem> store = Velmor::Systems::SystemProvider::Get<IIAPSystem>())
        store->Purchase(pack->Product(), this);
}

}
