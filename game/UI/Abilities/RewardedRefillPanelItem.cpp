#include "game/UI/Abilities/RewardedRefillPanelItem.h"

#include "game/Ads/AdsHelper.h"
#include "game/Systems/AbilitiesSystem/API/AbilitySystemEvents.h"

namespace Ostrand::Abilities {

using namespace Engine;

ENGINE_TYPE(RewardedRefillPanelItem, ARefillPanelItem);

void RewardedRefillPanelItem::Describe(TypeBuilder<RewardedRefillPanelItem>& type) {
    type.Base<ARefillPanelItem>();
}

void RewardedRefillPanelItem::HandleClickPurchase() {
    Ads::AdsHelper::ShowRewardedVideo(this, Ads::AdsHelper::AdPlacement_AbilityRechargeRvRefillPanel,
                                      [this] { HandleRvSuccess(); });
}

void RewardedRefillPanelItem::HandleRvSuccess() {
    GrantReward();
    AbilitySystemEvents::OnAbilityRefillClaimed(ClaimedCharges());
}

}
