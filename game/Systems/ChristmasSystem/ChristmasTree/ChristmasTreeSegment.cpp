/*
 * Runs one tier of the tree by comparing a tree-wide score with the range from StartIndex up to
 * EndIndex: below it the tier is locked, inside it some slots are lit, and at its end the tier is
 * complete and may offer a gift. Initialize must come first, because the slots and the gift box
 * get their provider and handler from it. InitializeOrnaments then sets the state at once, while
 * AnimateProgress reaches a higher score with waits between the steps.
 */
#include "game/Systems/ChristmasSystem/ChristmasTree/ChristmasTreeSegment.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Core/Log.h"
#include "game/Systems/ChristmasSystem/ChristmasController.h"

namespace Ostrand::Christmas {

using namespace Engine;

ENGINE_TYPE(ChristmasTreeSegment, Component);

void ChristmasTreeSegment::Describe(TypeBuilder<ChristmasTreeSegment>& type) {
    type.Field("ornaments", &ChristmasTreeSegment::ornaments)
        .Field("reward", &ChristmasTreeSegment::reward)
        .Field("unlockedVisuals", &ChristmasTreeSegment::unlockedVisuals)
        .Field("lockedVisuals", &ChristmasTreeSegment::lockedVisuals)
        .Field("finishedVisuals", &ChristmasTreeSegment::finishedVisuals)
        .Field("unlockEffect", &ChristmasTreeSegment::unlockEffect)
        .Field("invertDirection", &ChristmasTreeSegment::invertDirection)
        .Field("starPlacementAnimator", &ChristmasTreeSegment::starPlacementAnimator);
}

void ChristmasTreeSegment::OnCreate() {
    // Counted once here, while GetOrnamentIterator tests the slots afresh on each call. Slots have
    // to be switched on or off before this, or EndIndex no longer matches the slots laid out.
    OrnamentCount = int(std::ranges::count_if(
        ornaments, [](const Ref<TreeOrnamentVisualParent>& slot) { return slot->GetEntity().IsActiveSelf(); }));
}

void ChristmasTreeSegment::Initialize(int milestoneIndex, Ref<ITreeOrnamentProvider> ornamentProvider,
                                      Ref<IMilestoneProvider> milestoneProvider,
                                      Ref<IChristmasRewardHandler> rewardHandler) {
    _milestoneIndex = milestoneIndex;
    _ornamentProvider = ornamentProvider;
    _milestoneProvider = milestoneProvider;
    reward->Initialize(rewardHandler);
}

std::vector<Ref<TreeOrnamentVisualParent>> ChristmasTreeSegment::GetOrnamentIterator() const {
    std::vector<Ref<TreeOrnamentVisualParent>> slots;
    for (const Ref<TreeOrnamentVisualParent>& slot : ornaments)
        if (slot->GetEntity().IsActiveSelf()) slots.push_back(slot);
    if (invertDirection) std::ranges::reverse(slots);
    return slots;
}

int ChristmasTreeSegment::InitializeOrnaments(int startIndex, int progressIndex) {
    StartIndex = startIndex;
    ProgressIndex = progressIndex;
    int index = startIndex;
    for (const Ref<TreeOrnamentVisualParent>& slot : GetOrnamentIterator()) {
        // With startIndex 5, progressIndex 7 and three active slots, the slots get 5, 6 and 7, the
        // first two are lit, and 8 is returned.
        slot->Initialize(_ornamentProvider, index, index < progressIndex);
        ++index;
    }
    UpdateUnlockVisuals(false);
    UpdateCompletionVisuals(false);
    UpdateRewardVisuals();
    return EndIndex();
}

Routine ChristmasTreeSegment::AnimateProgress(float ornamentUnlockDuration, float segmentUnlockDuration,
                                              int progressIndex) {
    const int oldProgress = ProgressIndex;
    ProgressIndex = std::clamp(progressIndex, StartIndex, EndIndex());
    if (ProgressIndex < oldProgress) {
        Log::Warning("Attempted to animate christmas tree progress in reverse. Should call InitializeOrnaments first! "
                     "Skipped.");
        // The unclamped score goes in, so that one below StartIndex locks the segment again.
        InitializeOrnaments(StartIndex, progressIndex);
        co_return;
    }
    // The segment was locked until now. ProgressIndex is already at least StartIndex through the
    // clamp, so the locked looks give way to the open ones before any ornament lights.
    if (oldProgress < StartIndex) {
        UpdateUnlockVisuals(true);
        co_await Seconds(segmentUnlockDuration);
    }
    // With StartIndex 5 and a score of 7 this is 2; a score past the end simply outlasts the
    // slots. Slots already lit are counted too and take their wait, though SetComplete changes
    // nothing for them.
    int toLight = progressIndex - StartIndex;
    for (const Ref<TreeOrnamentVisualParent>& slot : GetOrnamentIterator()) {
        if (toLight > 0) {
            --toLight;
            slot->SetComplete(true);
            co_await Seconds(ornamentUnlockDuration);
        } else {
            slot->SetComplete(false);
        }
    }
    UpdateCompletionVisuals(false);
    UpdateRewardVisuals();
}

void ChristmasTreeSegment::UpdateUnlockVisuals(bool isUnlock) {
    for (const Ref<Entity>& visual : lockedVisuals) visual->SetActive(ProgressIndex < StartIndex);
    for (const Ref<Entity>& visual : unlockedVisuals) visual->SetActive(ProgressIndex >= StartIndex);
    if (unlockEffect) unlockEffect->SetActive(isUnlock);
    if (!isUnlock || !starPlacementAnimator) return;
    starPlacementAnimator->SetTrigger(StarPlacementTriggerKey);
    if (const Ref<ChristmasController> controller = ChristmasController::Instance())
        controller->ShowLastChristmasRewardWithDelay(3);
}

void ChristmasTreeSegment::UpdateCompletionVisuals(bool) {
    for (const Ref<Entity>& visual : finishedVisuals) visual->SetActive(IsComplete());
}

void ChristmasTreeSegment::UpdateRewardVisuals() {
    if (ProgressIndex < StartIndex) return reward->Hide();
    if (ProgressIndex < EndIndex() || !_milestoneProvider) return;
    const ChristmasMilestone milestone = _milestoneProvider->GetMilestone(_milestoneIndex);
    // Free goes before premium: with both available the free box shows, and the premium one gets
    // its turn on a later update, once the free one is no longer available.
    if (milestone.IsFreeRewardAvailable)
        reward->Show(milestone.freeReward, false);
    else if (milestone.IsPremiumRewardAvailable)
        reward->Show(milestone.premiumReward, true);
    else
        reward->Hide();
}

}
