#include "game/Systems/Subscriptions/SubscriptionDailyRewards.h"

#include "engine/Core/Storage/StoredSettings.h"

namespace Ostrand::Subscriptions {

using namespace Engine;

ENGINE_TYPE(SubscriptionDailyRewards, Object);

bool SubscriptionDailyRewards::IsClaimedToday() {
    return StoredSettings::GetInt(ClaimedTodayKey) == 1;
}

void SubscriptionDailyRewards::SetIsClaimedToday(bool isClaimed) {
    StoredSettings::SetInt(ClaimedTodayKey, isClaimed ? 1 : 0);
}

void SubscriptionDailyRewards::ClaimRewards() {
    for (const auto& reference : DailyRewards)
        if (const Ref<Velmor::Rewards::ARewardDefinition> reward = reference.Resolve()) reward->ProcessReward(-1);
    SetIsClaimedToday(true);
    CreateSchedule();
}

}
