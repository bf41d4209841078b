#pragma once

#include "framework/Rewards/RewardAmount.h"

namespace Velmor::Rewards {

/// One grant of a reward.
class RewardInstance {
public:
    explicit RewardInstance(RewardAmount rewardAmount) : _rewardAmount(rewardAmount) {}

    bool IsRewarded() const { return _isRewarded; }
    /// Grants it, again at every call. A reference that does not resolve logs an error and grants nothing.
    void ProcessReward();

private:
    RewardAmount _rewardAmount;
    bool _isRewarded = false;
};

}
