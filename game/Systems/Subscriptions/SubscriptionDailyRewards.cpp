/*
 * Pays the day's rewards and keeps the mark that they were claimed, which the schedule's callback
 * clears.
 */
#include "game/Systems/Subscriptions/SubscriptionDailyRewards.h"

#include "engine/Core/Storage/StoredSettings.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Subscriptions {

using namespace Engine;
using Core::SaveGameSystem;

ENGINE_TYPE(SubscriptionDailyRewards, Object);

bool SubscriptionDailyRewards::IsClaimedToday() {
    // Either mark is enough: a stored 1 still counts as claimed while the save says false.
    return SaveGameSystem::Data().isClubDailyRewardClaimedToday || StoredSettings::GetInt(ClaimedTodayKey) == 1;
}

void SubscriptionDailyRewards::SetIsClaimedToday(bool isClaimed) {
    // Left in place, an old 1 would keep IsClaimedToday true whatever the save says.
    if (!isClaimed) StoredSettings::Remove(ClaimedTodayKey);
    SaveGameSystem::Data().isClubDailyRewardClaimedToday = isClaimed;
    SaveGameSystem::Save();
}

void SubscriptionDailyRewards::ClaimRewards() {
    {
        // What the rewards pay and the day's claim reach the save together, so that the day is not claimed twice.
        const SaveGameSystem::OneSave oneSave;
        for (const auto& reference : DailyRewards)
            if (const Ref<Velmor::Rewards::ARewardDefinition> reward = reference.Resolve()) reward->ProcessReward(-1);
        SetIsClaimedToday(true);
    }
    CreateSchedule();
}

}
