#pragma once

#include "engine/Content/Asset.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "framework/Rewards/ARewardDefinition.h"

namespace Ostrand::Christmas {

enum class EMilestoneState { NonStarted, InProgress, UnlockedButNotClaimed, Claimed };
ENGINE_ENUM(EMilestoneState, NonStarted, InProgress, UnlockedButNotClaimed, Claimed);

using RewardRef = Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition>;

/// One step of the event's score, with a free and a premium reward. A value: change a copy and write it back.
struct ChristmasMilestone {
    static void Describe(Engine::TypeBuilder<ChristmasMilestone>& type);

    int32_t ornamentCountToComplete = 0;
    RewardRef freeReward;    ///< None when invalid.
    RewardRef premiumReward; ///< None when invalid.
    bool IsFreeRewardAvailable = false;
    bool IsPremiumRewardAvailable = false;
    /// The score at which it starts.
    int32_t TotalOrnamentUnlockCount = 0;

    int OrnamentCount() const { return ornamentCountToComplete; }
    RewardRef FreeReward() const { return freeReward; }
    RewardRef PremiumReward() const { return premiumReward; }
    int TotalOrnamentCompleteCount() const { return TotalOrnamentUnlockCount + ornamentCountToComplete; }
    /// The all-zero record is not.
    bool IsValid() const { return ornamentCountToComplete > 0 || freeReward.IsValid() || premiumReward.IsValid(); }
    /// Of the saved score, from 0 to `ornamentCountToComplete`.
    int Progress() const;
    /// From the saved score and the two cached flags.
    EMilestoneState CurrentState() const;

    void Initialize(int ornamentsToUnlock);
    /// Takes the flags from the claimed list.
    ChristmasMilestone UpdateMilestone() const;
};

/// The event's milestones in order, and their running totals.
class ChristmasMilestonesData final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<ChristmasMilestonesData>& type);

    void Initialize();
    void UpdateMilestones();
    const std::vector<ChristmasMilestone>& Milestones() const { return _runtimeMilestones; }
    /// Also for an empty list.
    bool IsCompleted() const;
    int TotalPossibleScore() const { return _totalPossibleScore; }

private:
    std::vector<ChristmasMilestone> milestones;
    std::vector<ChristmasMilestone> _runtimeMilestones;
    int _totalPossibleScore = 0;
};

/// A reward box that was tapped.
struct ChristmasRewardData {
    RewardRef Reward;
    bool IsPremium = false;
};

class IMilestoneProvider {
public:
    virtual ~IMilestoneProvider() = default;
    /// The all-zero record past the end.
    virtual ChristmasMilestone GetMilestone(int index) const = 0;
};

class IChristmasRewardHandler {
public:
    virtual ~IChristmasRewardHandler() = default;
    virtual void HandleRewardSelected(const ChristmasRewardData& rewardData) = 0;
};

}
