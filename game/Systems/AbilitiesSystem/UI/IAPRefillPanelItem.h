#pragma once

#include "engine/Ui/Text/Label.h"
#include "framework/Purchasing/IAPEvents.h"
#include "framework/Purchasing/IAPProduct.h"
#include "game/Systems/AbilitiesSystem/API/ARefillPanelItem.h"

namespace Ostrand::Abilities {

/// Charges after a store purchase, at the store's price. They are granted from the store's receipt, so a purchase
/// that a run lost is granted at a later one.
class IAPRefillPanelItem final : public ARefillPanelItem {
public:
    static void Describe(Engine::TypeBuilder<IAPRefillPanelItem>& type);

    /// Tells the purchase service what the product gives, for as long as this item lives: its pop-up does this when
    /// the shell starts, also for an item that is not shown.
    void RegisterGrant();

    Engine::Ref<Velmor::Purchasing::IAPProduct> Product() const { return product; }
    bool IsConsumable() const { return isConsumable; }

private:
    void OnCreate() override;
    void HandleClickPurchase() override;
    void Grant();
    void ShowPrice();

    Engine::Ref<Velmor::Purchasing::IAPProduct> product;
    bool isConsumable = true;
    Engine::Ref<Engine::Label> priceText;
    bool _isGrantRegistered = false;
};

}
