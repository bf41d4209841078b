/*
 * Places the saved event score on a ladder of milestones. The asset copies its authored list into
 * runtime records, handing each the sum of the counts before it as its starting score; the records
 * then read the score and the claimed rewards from the save. Initialize has to run before the
 * runtime list and the total are of use, and UpdateMilestones again after a claim, because the
 * availability flags are cached.
 */
#include "game/Systems/ChristmasSystem/ChristmasMilestone.h"

#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Christmas {

using namespace Engine;
using Core::SaveGameSystem;

ENGINE_TYPE(ChristmasMilestonesData, Asset);

void ChristmasMilestone::Describe(TypeBuilder<ChristmasMilestone>& type) {
    type.Field("ornamentCountToComplete", &ChristmasMilestone::ornamentCountToComplete)
        .Field("freeReward", &ChristmasMilestone::freeReward)
        .Field("premiumReward", &ChristmasMilestone::premiumReward);
}

namespace {

int Score() {
    return SaveGameSystem::Data().christmasEventScore;
}

}

int ChristmasMilestone::Progress() const {
    // With a start of 10 and a count of 5, scores of 8, 12 and 20 give 0, 2 and 5. The inner max
    // keeps the upper bound from dropping below 0, which std::clamp does not allow.
    return std::clamp(Score() - TotalOrnamentUnlockCount, 0, std::max(ornamentCountToComplete, 0));
}

EMilestoneState ChristmasMilestone::CurrentState() const {
    const int score = Score();
    if (score < TotalOrnamentUnlockCount) return EMilestoneState::NonStarted;
    if (score < TotalOrnamentCompleteCount()) return EMilestoneState::InProgress;
    // A milestone without rewards has neither flag set, so it counts as claimed once its score is
    // reached.
    if (IsFreeRewardAvailable || IsPremiumRewardAvailable) return EMilestoneState::UnlockedButNotClaimed;
    return EMilestoneState::Claimed;
}

void ChristmasMilestone::Initialize(int ornamentsToUnlock) {
    TotalOrnamentUnlockCount = ornamentsToUnlock;
    *this = UpdateMilestone();
}

ChristmasMilestone ChristmasMilestone::UpdateMilestone() const {
    ChristmasMilestone updated = *this;
    updated.IsFreeRewardAvailable = freeReward.IsValid();
    updated.IsPremiumRewardAvailable = premiumReward.IsValid();
    for (const int id : SaveGameSystem::Data().christmasClaimedRewards) {
        if (!updated.IsFreeRewardAvailable && !updated.IsPremiumRewardAvailable) break;
        if (id == freeReward.Id()) updated.IsFreeRewardAvailable = false;
        if (id == premiumReward.Id()) updated.IsPremiumRewardAvailable = false;
    }
    return updated;
}

void ChristmasMilestonesData::Describe(TypeBuilder<ChristmasMilestonesData>& type) {
    type.Field("milestones", &ChristmasMilestonesData::milestones);
}

void ChristmasMilestonesData::Initialize() {
    _totalPossibleScore = 0;
    _runtimeMilestones.assign(milestones.size(), {});
    for (size_t i = 0; i < milestones.size(); ++i) {
        ChristmasMilestone milestone = milestones[i];
        // Counts of 5, 10 and 15 start at 0, 5 and 15, and leave a total of 30.
        milestone.Initialize(_totalPossibleScore);
        _runtimeMilestones[i] = milestone;
        _totalPossibleScore += milestone.ornamentCountToComplete;
    }
}

void ChristmasMilestonesData::UpdateMilestones() {
    for (ChristmasMilestone& milestone : _runtimeMilestones) milestone = milestone.UpdateMilestone();
}

bool ChristmasMilestonesData::IsCompleted() const {
    return Score() >= _totalPossibleScore;
}

}
