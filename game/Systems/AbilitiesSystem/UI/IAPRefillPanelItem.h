#pragma once

#include "engine/Ui/Text/Label.h"
#include "framework/Purchasing/IAPEvents.h"
#include "framework/Purchasing/IAPProduct.h"
#include "game/Systems/AbilitiesSystem/API/ARefillPanelItem.h"

namespace Ostrand::Abilities {

/// Charges after a store purchase, at the store's price.
class IAPRefillPanelItem final : public ARefillPanelItem {
public:
    static void Describe(Engine::TypeBuilder<IAPRefillPanelItem>& type);

    Engine::Ref<Velmor::Purchasing::IAPProduct> Product() const { return product; }
    bool IsConsumable() const { return isConsumable; }

private:
    void OnCreate() override;
    void HandleClickPurchase() override;
    void HandlePurchaseComplete(const Velmor::Purchasing::StoreProduct& purchasedProduct);
    void ShowPrice();

    Engine::Ref<Velmor::Purchasing::IAPProduct> product;
    bool isConsumable = true;
    Engine::Ref<Engine::Label> priceText;
};

}
