#include "game/Systems/AbilitiesSystem/API/ARefillPanelItem.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Entity.h"
#include "game/Systems/AbilitiesSystem/Definitions/AbilityChargeRewardDefinition.h"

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
    purchaseButton->OnClick.Subscribe(this, [this] { HandleClickPurchase(); });
}

void ARefillPanelItem::Show() {
    GetEntity().SetActive(true);
}

void ARefillPanelItem::Hide() {
    GetEntity().SetActive(false);
}

void ARefillPanelItem::GrantReward() {
    if (rewardDefinitions.empty()) return Log::Error("AbilityChargeRewardDefinition is not assigned.");
    for (const auto& reference : rewardDefinitions) {
        const Ref<Velmor::Rewards::ARewardDefinition> reward = reference.Resolve();
        if (!reward) {
            Log::Error("RewardDefinition instance is null.");
            continue;
        }
        reward->ProcessReward(amount);
    }
}

std::vector<AbilityRefillInfo> ARefillPanelItem::ClaimedCharges() const {
    std::vector<AbilityRefillInfo> claimed;
    for (const auto& reference : rewardDefinitions) {
        const Ref<Velmor::Rewards::ARewardDefinition> reward = reference.Resolve();
        if (!reward) {
            Log::Error("AbilityChargeRewardDefinition is null.");
            continue;
        }
        if (const auto* charges = dynamic_cast<const AbilityChargeRewardDefinition*>(reward.Get()))
            claimed.push_back({charges->GetAbilityDefinition(), amount});
    }
    return claimed;
}

}
