/*
 * Turns a reward that remote data gives by name into one that refers to a definition. The lookup
 * happens at each conversion, and nothing of its outcome is stored in the remote struct.
 */
#include "framework/Rewards/RewardAmount.h"

#include "engine/Core/Log.h"

namespace Velmor::Rewards {

using namespace Engine;

void RewardAmount::Describe(TypeBuilder<RewardAmount>& type) {
    type.Field("definition", &RewardAmount::definition).Field("amount", &RewardAmount::amount);
}

void RewardAmountRemoteData::Describe(TypeBuilder<RewardAmountRemoteData>& type) {
    type.Field("definition", &RewardAmountRemoteData::definition).Field("amount", &RewardAmountRemoteData::amount);
}

RewardAmount RewardAmountRemoteData::ToRewardAmount() const {
    const Ref reward = Core::DefinitionResolver::FindDefinition<ARewardDefinition>(definition);
    if (!reward) Log::Error("No reward definition with name {} found in the project!", definition);
    // After a failed lookup `reward` is null, which makes the reference invalid while the amount
    // is kept.
    return {reward, amount};
}

// The failed lookup has already been logged by `ToRewardAmount`, so a caller can drop the empty
// result silently.
std::optional<RewardAmount> RewardAmountRemoteData::TryGetRewardAmount() const {
    const RewardAmount reward = ToRewardAmount();
    return reward.definition.IsValid() ? std::optional(reward) : std::nullopt;
}

}
