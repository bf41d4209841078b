#pragma once

#include "framework/Core/Definitions/DefinitionRef.h"
#include "framework/Rewards/ARewardDefinition.h"
#include "game/Core/Schedule/IScheduleListener.h"

namespace Ostrand::Subscriptions {

/// The club's rewards of the day: claimed once, and claimable again from the next local midnight, which the schedule
/// service tells it of. The day's claim is kept in the save with what the rewards pay.
class SubscriptionDailyRewards final : public Engine::Object, public Core::IScheduleListener {
public:
    /// The stored setting that held the day's claim before the save did; still read, until the next day clears it.
    static constexpr std::string_view ClaimedTodayKey = "DailyRewardsClaimedToday";

    explicit SubscriptionDailyRewards(
        std::vector<Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition>> dailyRewards)
        : DailyRewards(std::move(dailyRewards)) {}

    static bool IsClaimedToday();
    static void SetIsClaimedToday(bool isClaimed);

    /// Grants each reward its own amount with the day's claim in one save, and starts the wait for the next day.
    void ClaimRewards();
    void TriggerScheduleComplete() override { SetIsClaimedToday(false); }

    const std::vector<Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition>> DailyRewards;
};

}
