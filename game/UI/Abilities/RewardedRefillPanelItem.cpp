/*
 * Turns a tap into a request to the ability system, handing over the item's reward definitions and
 * amount; without that system the tap does nothing.
 */
#include "game/UI/Abilities/RewardedRefillPanelItem.h"

#include "game/Systems/AbilitiesSystem/API/AbilitySystem.h"

namespace Ostrand::Abilities {

using namespace Engine;

ENGINE_TYPE(RewardedRefillPanelItem, ARefillPanelItem);

void RewardedRefillPanelItem::Describe(TypeBuilder<RewardedRefillPanelItem>& type) {
    type.Base<ARefillPanelItem>();
}

void RewardedRefillPanelItem::HandleClickPurchase() {
    if (const Ref<AbilitySystem> abilities = AbilitySystem::Find())
        abilities->RefillWithAdvert(RewardDefinitions(), amount);
}

}
