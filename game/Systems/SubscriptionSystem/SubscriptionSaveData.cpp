#include "game/Systems/SubscriptionSystem/SubscriptionSaveData.h"

#include "engine/Core/Time/WallClock.h"

namespace Ostrand::Subscriptions {

using namespace Engine;
using Velmor::Core::DefinitionId;

void SubscriptionSaveData::DailyRewardData::Describe(TypeBuilder<DailyRewardData>& type) {
    type.Field("rewardId", &DailyRewardData::rewardId).Field("lastClaimedTime", &DailyRewardData::lastClaimedTime);
}

void SubscriptionSaveData::Describe(TypeBuilder<SubscriptionSaveData>& type) {
    type.Field("id", &SubscriptionSaveData::id).Field("dailyRewards", &SubscriptionSaveData::dailyRewards);
}

SubscriptionSaveData::DailyRewardData& SubscriptionSaveData::GetOrCreateDailyRewardData(DefinitionId rewardId) {
    const auto found = std::ranges::find(dailyRewards, rewardId.id, &DailyRewardData::rewardId);
    return found != dailyRewards.end() ? *found : dailyRewards.emplace_back(rewardId);
}

DateTime SubscriptionSaveData::GetRewardClaimedDate(DefinitionId rewardId) {
    const int64_t claimed = GetOrCreateDailyRewardData(rewardId).lastClaimedTime;
    return claimed == 0 ? WallClock::Today() : DateTime::Unpack(claimed);
}

void SubscriptionSaveData::SetDailyRewardClaimedDate(DefinitionId rewardId, DateTime date) {
    GetOrCreateDailyRewardData(rewardId).lastClaimedTime = date.Pack();
}

}
