#pragma once

#include "engine/Core/Time/DateTime.h"
#include "framework/Core/Definitions/ADefinition.h"

namespace Ostrand::Subscriptions {

/// What the save holds of one subscription: when each of its daily rewards was last claimed.
struct SubscriptionSaveData {
    struct DailyRewardData {
        static void Describe(Engine::TypeBuilder<DailyRewardData>& type);

        int rewardId = 0;
        int64_t lastClaimedTime = 0; ///< A packed `DateTime`, or 0 for never.
    };

    static void Describe(Engine::TypeBuilder<SubscriptionSaveData>& type);

    // Each of these adds the reward's entry if it is missing.
    DailyRewardData& GetOrCreateDailyRewardData(Velmor::Core::DefinitionId rewardId);
    /// Today's midnight for a reward that was never claimed, and for one claimed after now, which is kept as that.
    Engine::DateTime GetRewardClaimedDate(Velmor::Core::DefinitionId rewardId);
    void SetDailyRewardClaimedDate(Velmor::Core::DefinitionId rewardId, Engine::DateTime date);

    int id = 0;
    std::vector<DailyRewardData> dailyRewards;
};

}
