/*
 * Resolves the reward's reference at the moment of granting, and passes the amount on to the
 * definition.
 */
#include "framework/Rewards/RewardInstance.h"

#include "engine/Core/Log.h"

namespace Velmor::Rewards {

using namespace Engine;

void RewardInstance::ProcessReward() {
    const Ref reward = _rewardAmount.definition.Resolve();
    if (!reward)
        return Log::Error("No reward definition with id {}: nothing was granted.", _rewardAmount.definition.Id());

    reward->ProcessReward(_rewardAmount.amount);
    // Set last, so a grant that throws does not count as made.
    _isRewarded = true;
}

}
