#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Ostrand::Quests {

enum class EQuestState { NotStarted, InProgress, Completed, Claimed, DoubleClaimed };
ENGINE_ENUM(EQuestState, NotStarted, InProgress, Completed, Claimed, DoubleClaimed);

/// What the save holds of one of the day's quests.
struct QuestSaveData {
    static void Describe(Engine::TypeBuilder<QuestSaveData>& type);

    int questDefinitionID = 0;
    float currentProgress = 0;
    EQuestState questState = EQuestState::NotStarted;
};

}
