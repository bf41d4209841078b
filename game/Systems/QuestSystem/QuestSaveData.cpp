/*
 * Describes a quest's save entry to the engine; the quest is named by its definition's id alone.
 */
#include "game/Systems/QuestSystem/QuestSaveData.h"

namespace Ostrand::Quests {

using namespace Engine;

void QuestSaveData::Describe(TypeBuilder<QuestSaveData>& type) {
    type.Field("questDefinitionID", &QuestSaveData::questDefinitionID)
        .Field("currentProgress", &QuestSaveData::currentProgress)
        .Field("questState", &QuestSaveData::questState);
}

}
