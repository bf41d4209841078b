/*
 * Sells a refill through the store and shows the store's price. A click only starts the purchase;
 * the charges come from the grant callback that RegisterGrant hands to the store, which can run
 * without a click in this session. That registration happens once, whether the pop-up or OnCreate
 * asks first.
 */
#include "game/Systems/AbilitiesSystem/UI/IAPRefillPanelItem.h"

#include "engine/Core/Log.h"
#include "framework/Purchasing/IAPCurrencyFormatter.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/AbilitiesSystem/API/AbilitySystemEvents.h"

namespace Ostrand::Abilities {

using namespace Engine;
using namespace Velmor::Purchasing;

ENGINE_TYPE(IAPRefillPanelItem, ARefillPanelItem);

void IAPRefillPanelItem::Describe(TypeBuilder<IAPRefillPanelItem>& type) {
    type.Base<ARefillPanelItem>()
        .Field("product", &IAPRefillPanelItem::product)
        .Field("isConsumable", &IAPRefillPanelItem::isConsumable)
        .Field("priceText", &IAPRefillPanelItem::priceText);
}

void IAPRefillPanelItem::OnCreate() {
    ARefillPanelItem::OnCreate();
    RegisterGrant();
    // The store's price is known only once its products are.
    IAPEvents::OnProductsFetched.Subscribe(this, [this](const auto&) { ShowPrice(); });
    // Shown at once as well, since the products may have been fetched before this item subscribed.
    ShowPrice();
}

void IAPRefillPanelItem::ShowPrice() {
    if (!product) return Log::Error("Product is not assigned.");
    if (!priceText) return Log::Error("Price text is not assigned.");
    priceText->SetText(IAPCurrencyFormatter::GetLocalizedProductPrice(*product));
}

void IAPRefillPanelItem::HandleClickPurchase() {
    if (!product) return Log::Error("Product is not assigned.");
    // Nothing is granted here, whatever the store answers; without a store the click does nothing.
    if (const Ref<IIAPSystem> store = Velmor::Systems::SystemProvider::Get<IIAPSystem>())
        store->Purchase(*product, this);
}

void IAPRefillPanelItem::RegisterGrant() {
    // Both the pop-up and OnCreate call this; the flag keeps the store from holding two grants for
    // one item.
    if (_isGrantRegistered) return;
    if (!product) return Log::Error("Product is not assigned.");
    const Ref<IIAPSystem> store = Velmor::Systems::SystemProvider::Get<IIAPSystem>();
    if (!store) return;
    // Set only once a product and a store are there, so a call that came too early can be repeated
    // later.
    _isGrantRegistered = true;
    store->RegisterGrant(*product, this, [this] { Grant(); });
}

void IAPRefillPanelItem::Grant() {
    GrantReward();
    // Raised after the reward is given, so listeners find the new charges already granted.
    AbilitySystemEvents::OnAbilityRefillClaimed(ClaimedCharges());
}

}
