#pragma once

#include "engine/Ui/Text/Label.h"
#include "game/Systems/AbilitiesSystem/API/ARefillPanelItem.h"
#include "game/Systems/AbilitiesSystem/Definitions/AbilityStorePack.h"

namespace Ostrand::Abilities {

/// Charges after a store purchase, at the store's price. The item only asks for its pack: the ability system grants
/// it from the store's receipt, so a purchase that a run lost is granted at a later one.
class IAPRefillPanelItem final : public ARefillPanelItem {
public:
    static void Describe(Engine::TypeBuilder<IAPRefillPanelItem>& type);

    Engine::Ref<AbilityStorePack> Pack() const { return pack; }
    bool IsConsumable() const { return isConsumable; }

private:
    void OnCreate() override;
    void HandleClickPurchase() override;
    void ShowPrice();

    Engine::Ref<AbilityStorePack> pack;
    bool isConsumable = true;
    Engine::Ref<Engine::Label> priceText;
};

}
