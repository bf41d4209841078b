#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Ostrand::Quests {

enum class EQuestMegaPriceState { Uninitialized, InProgress, Completed, Claimed };
ENGINE_ENUM(EQuestMegaPriceState, Uninitialized, InProgress, Completed, Claimed);

/// The way to the mega prize. Each step answers with the new value.
struct QuestMegaPriceSaveData {
    static void Describe(Engine::TypeBuilder<QuestMegaPriceSaveData>& type);

    /// Only while it is in progress.
    [[nodiscard]] QuestMegaPriceSaveData WithIncrementedProgress(int maxProgress) const;
    [[nodiscard]] QuestMegaPriceSaveData ResetProgress() const;
    /// Only once it is completed.
    [[nodiscard]] QuestMegaPriceSaveData Claim() const;
    // Neither of these changes a prize that was claimed.
    [[nodiscard]] QuestMegaPriceSaveData CompleteProgress(int maxProgress) const;
    [[nodiscard]] QuestMegaPriceSaveData ProgressOneShortToComplete(int maxProgress) const;

    bool operator==(const QuestMegaPriceSaveData&) const = default;

    int currentProgress = 0;
    EQuestMegaPriceState currentState = EQuestMegaPriceState::Uninitialized;
};

}
