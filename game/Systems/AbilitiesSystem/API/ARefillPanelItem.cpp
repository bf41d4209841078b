/*
 * Wires a refill item's button to a click handler that derived items override, and shows or hides
 * the item through its entity.
 */
#include "game/Systems/AbilitiesSystem/API/ARefillPanelItem.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Entity.h"

namespace Ostrand::Abilities {

using namespace Engine;

ENGINE_TYPE(ARefillPanelItem, Component);

void ARefillPanelItem::Describe(TypeBuilder<ARefillPanelItem>& type) {
    type.Field("amount", &ARefillPanelItem::amount)
        .Field("rewardDefinitions", &ARefillPanelItem::rewardDefinitions)
        .Field("purchaseButton", &ARefillPanelItem::purchaseButton);
}

void ARefillPanelItem::OnCreate() {
    if (!purchaseButton) return Log::Error("Purchase button is not assigned.");
    // The lambda makes a virtual call, so a derived item's override runs without subscribing
    // again.
    purchaseButton->OnClick.Subscribe(this, [this] { HandleClickPurchase(); });
}

void ARefillPanelItem::Show() {
    GetEntity().SetActive(true);
}

void ARefillPanelItem::Hide() {
    GetEntity().SetActive(false);
}

}
