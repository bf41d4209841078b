/*
 * Builds quests and prizes through the virtual `CreateQuest` and `CreatePrize` of their
 * definitions, so no concrete type is named here. Restoring from the save makes a fresh one first
 * and then lays the saved numbers over it. The caller owns what comes back.
 */
#include "game/Systems/QuestSystem/Core/QuestFactory.h"

#include <stdexcept>

namespace Ostrand::Quests {

using namespace Engine;

std::unique_ptr<AQuest> QuestFactory::CreateQuestFromQuestDefinition(Ref<const AQuestDefinition> definition) {
    if (!definition) throw std::invalid_argument("definition");
    return definition->CreateQuest();
}

std::unique_ptr<AQuest> QuestFactory::CreateQuestFromSave(const QuestSaveData& saveData) const {
    const Ref<AQuestDefinition> definition = FindDefinition(saveData.questDefinitionID);
    if (!definition) {
        Log::Warning("The saved quest {} is no longer one of the game's; it is dropped.", saveData.questDefinitionID);
        return nullptr;
    }
    std::unique_ptr<AQuest> quest = CreateQuestFromQuestDefinition(definition);
    // Neither setter raises an event or checks the other's value: a saved 3 of 5 marked
    // `Completed` comes back just so.
    quest->SetProgress(saveData.currentProgress);
    quest->SetState(saveData.questState);
    return quest;
}

Ref<AQuestDefinition> QuestFactory::FindDefinition(int questDefinitionID) const {
    // Should two entries share an id, the first in the list wins.
    const auto known = std::ranges::find(_allQuestDefinitions, questDefinitionID,
                                         [](const auto& reference) { return reference.Id().id; });
    return known == _allQuestDefinitions.end() ? nullptr : known->Resolve();
}

std::unique_ptr<AMegaPrize> QuestFactory::CreateMegaPrizeFromDefinition(Ref<const AMegaPriceDefinition> definition) {
    if (!definition) throw std::invalid_argument("definition");
    std::unique_ptr<AMegaPrize> prize = definition->CreatePrize();
    prize->SetState(EQuestMegaPriceState::InProgress);
    return prize;
}

std::unique_ptr<AMegaPrize> QuestFactory::CreateMegaPrizeFromSave(const QuestMegaPriceSaveData& saveData) const {
    // A prize definition that comes back null throws here, whereas an unknown quest only gives
    // null.
    std::unique_ptr<AMegaPrize> prize = CreateMegaPrizeFromDefinition(_dailyQuestMegaPriceDefinition.Resolve());
    prize->SetProgress(saveData.currentProgress);
    prize->SetState(saveData.currentState);
    return prize;
}

}
