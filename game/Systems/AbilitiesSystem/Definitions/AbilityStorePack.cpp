/*
 * Grants what a refill contains, and separately works out which ability charges to report for it.
 * Both functions walk the same reward list with the same amount, but only GrantRefill changes
 * anything; RefillClaim just builds a list. The pack itself is checked when its fields change.
 */
#include "game/Systems/AbilitiesSystem/Definitions/AbilityStorePack.h"

#include "engine/Core/Log.h"
#include "game/Systems/AbilitiesSystem/Definitions/AbilityChargeRewardDefinition.h"

namespace Ostrand::Abilities {

using namespace Engine;

ENGINE_TYPE(AbilityStorePack, Asset);

void GrantRefill(const RefillRewards& rewards, int amount) {
    if (rewards.empty()) return Log::Error("AbilityChargeRewardDefinition is not assigned.");
    for (const auto& reference : rewards) {
        const Ref<Velmor::Rewards::ARewardDefinition> reward = reference.Resolve();
        if (!reward) {
            Log::Error("RewardDefinition instance is null.");
            continue;
        }
        // Every reward gets the full amount, not a share: 3 with two rewards grants 3 of each.
        reward->ProcessReward(amount);
    }
}

std::vector<AbilityRefillInfo> RefillClaim(const RefillRewards& rewards, int amount) {
    std::vector<AbilityRefillInfo> claimed;
    for (const auto& reference : rewards) {
        const Ref<Velmor::Rewards::ARewardDefinition> reward = reference.Resolve();
        if (!reward) {
            Log::Error("AbilityChargeRewardDefinition is null.");
            continue;
        }
        // Other kinds of reward are granted but left out of the claim. Two rewards for the same
        // ability give two entries, which are not added up.
        if (const auto* charges = dynamic_cast<const AbilityChargeRewardDefinition*>(reward.Get()))
            claimed.push_back({charges->GetAbilityDefinition(), amount});
    }
    return claimed;
}

void AbilityStorePack::Describe(TypeBuilder<AbilityStorePack>& type) {
    type.Field("product", &AbilityStorePack::product)
        .Field("amount", &AbilityStorePack::amount)
        .Field("rewardDefinitions", &AbilityStorePack::rewardDefinitions);
}

void AbilityStorePack::OnFieldsChanged() {
    // Product() dereferences this without a check, so a pack must not get past here without one.
    if (!product) throw DataError("a store pack needs its product");
    if (rewardDefinitions.empty()) throw DataError("a store pack needs the rewardDefinitions that it gives");
}

}
