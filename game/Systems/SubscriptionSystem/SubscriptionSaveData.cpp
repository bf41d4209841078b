/*
 * Stores when each daily reward of a subscription was last claimed, as a list of entries searched
 * by reward id. The reads and writes all go through GetOrCreateDailyRewardData, so even asking for
 * a date can add an entry.
 */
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

// The reference points into the vector, so adding an entry for another reward may leave it
// dangling.
SubscriptionSaveData::DailyRewardData& SubscriptionSaveData::GetOrCreateDailyRewardData(DefinitionId rewardId) {
    const auto found = std::ranges::find(dailyRewards, rewardId.id, &DailyRewardData::rewardId);
    return found != dailyRewards.end() ? *found : dailyRewards.emplace_back(rewardId);
}

DateTime SubscriptionSaveData::GetRewardClaimedDate(DefinitionId rewardId) {
    DailyRewardData& entry = GetOrCreateDailyRewardData(rewardId);
    // The entry keeps its 0, so the answer moves on with each day until a caller stores a date, as
    // SubscriptionSystem does while subscribed.
    if (entry.lastClaimedTime == 0) return WallClock::Today();
    const DateTime claimed = DateTime::Unpack(entry.lastClaimedTime);
    if (claimed <= WallClock::Now()) return claimed;
    // A claim after now (a clock set back, a save from elsewhere) counts as one made today, from here on.
    entry.lastClaimedTime = WallClock::Today().Pack();
    return WallClock::Today();
}

void SubscriptionSaveData::SetDailyRewardClaimedDate(DefinitionId rewardId, DateTime date) {
    GetOrCreateDailyRewardData(rewardId).lastClaimedTime = date.Pack();
}

}
