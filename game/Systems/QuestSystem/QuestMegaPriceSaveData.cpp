/*
 * Steps the chest's saved progress and state as plain values. Each step is const and returns a new
 * value, or an unchanged copy where the state does not allow it, so a caller that drops the result
 * loses the step.
 */
#include "game/Systems/QuestSystem/QuestMegaPriceSaveData.h"

namespace Ostrand::Quests {

using namespace Engine;

void QuestMegaPriceSaveData::Describe(TypeBuilder<QuestMegaPriceSaveData>& type) {
    type.Field("currentProgress", &QuestMegaPriceSaveData::currentProgress)
        .Field("currentState", &QuestMegaPriceSaveData::currentState);
}

QuestMegaPriceSaveData QuestMegaPriceSaveData::WithIncrementedProgress(int maxProgress) const {
    using enum EQuestMegaPriceState;
    if (currentState != InProgress) return *this;
    const int progress = currentProgress + 1;
    // With a maximum of 3, progress 1 becomes 2 and stays `InProgress`, while 2 becomes 3 and
    // turns `Completed`.
    return {progress, progress < maxProgress ? InProgress : Completed};
}

QuestMegaPriceSaveData QuestMegaPriceSaveData::ResetProgress() const {
    // Works from every state, and is the one step here that leaves `Claimed`.
    return {0, EQuestMegaPriceState::InProgress};
}

QuestMegaPriceSaveData QuestMegaPriceSaveData::Claim() const {
    if (currentState != EQuestMegaPriceState::Completed) return *this;
    return {currentProgress, EQuestMegaPriceState::Claimed};
}

QuestMegaPriceSaveData QuestMegaPriceSaveData::CompleteProgress(int maxProgress) const {
    if (currentState == EQuestMegaPriceState::Claimed) return *this;
    return {maxProgress, EQuestMegaPriceState::Completed};
}

QuestMegaPriceSaveData QuestMegaPriceSaveData::ProgressOneShortToComplete(int maxProgress) const {
    if (currentState == EQuestMegaPriceState::Claimed) return *this;
    // Takes a completed chest back too: with a maximum of 3 it stands at 2, and the next increment
    // completes it.
    return {maxProgress - 1, EQuestMegaPriceState::InProgress};
}

}
