#pragma once

#include "engine/Animation/Animator.h"
#include "game/Systems/ChristmasSystem/ChristmasTree/ChristmasTreeReward.h"
#include "game/Systems/ChristmasSystem/ChristmasTree/TreeOrnament.h"

namespace Ostrand::Christmas {

/// One tier of the tree: the ornaments of one milestone, its looks while locked, open and complete, and its gift box.
class ChristmasTreeSegment final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChristmasTreeSegment>& type);

    static constexpr const char* StarPlacementTriggerKey = "StarPlacement";

    int OrnamentCount = 0; ///< Of the slots that are switched on.
    int StartIndex = 0;    ///< The tree-wide number of its first slot.
    int ProgressIndex = 0; ///< The score that it shows.

    int EndIndex() const { return StartIndex + OrnamentCount; }
    bool IsUnlocked() const { return ProgressIndex >= StartIndex; }
    bool IsComplete() const { return ProgressIndex >= EndIndex(); }
    ChristmasTreeReward& Reward() const { return *reward; }

    void Initialize(int milestoneIndex, Engine::Ref<ITreeOrnamentProvider> ornamentProvider,
                    Engine::Ref<IMilestoneProvider> milestoneProvider,
                    Engine::Ref<IChristmasRewardHandler> rewardHandler);
    /// Lays its slots out from `startIndex`, lit below `progressIndex`. Gives its `EndIndex`.
    int InitializeOrnaments(int startIndex, int progressIndex);
    /// Opens the segment if it is reached now, and lights its ornaments one by one up to `progressIndex`.
    Engine::Routine AnimateProgress(float ornamentUnlockDuration, float segmentUnlockDuration, int progressIndex);
    void UpdateRewardVisuals();

private:
    void OnCreate() override;
    /// In the order in which they light.
    std::vector<Engine::Ref<TreeOrnamentVisualParent>> GetOrnamentIterator() const;
    void UpdateUnlockVisuals(bool isUnlock);
    void UpdateCompletionVisuals(bool isUnlock);

    std::vector<Engine::Ref<TreeOrnamentVisualParent>> ornaments;
    Engine::Ref<ChristmasTreeReward> reward;
    std::vector<Engine::Ref<Engine::Entity>> unlockedVisuals;
    std::vector<Engine::Ref<Engine::Entity>> lockedVisuals;
    std::vector<Engine::Ref<Engine::Entity>> finishedVisuals;
    Engine::Ref<Engine::Entity> unlockEffect;
    bool invertDirection = false;
    Engine::Ref<Engine::Animator> starPlacementAnimator;
    Engine::Ref<ITreeOrnamentProvider> _ornamentProvider;
    Engine::Ref<IMilestoneProvider> _milestoneProvider;
    int _milestoneIndex = 0;
};

}
