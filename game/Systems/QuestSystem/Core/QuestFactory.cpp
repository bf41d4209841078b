#include "game/Systems/QuestSystem/Core/QuestFactory.h"

#include <stdexcept>

namespace Ostrand::Quests {

using namespace Engine;

std::unique_ptr<AQuest> QuestFactory::CreateQuestFromQuestDefinition(Ref<const AQuestDefinition> definition) {
    if (!definition) throw std::invalid_argument("definition");
    return definition->CreateQuest();
}

std::unique_ptr<AQuest> QuestFactory::CreateQuestFromSave(const QuestSaveData& saveData) const {
    const auto known = std::ranges::find(_allQuestDefinitions, saveData.questDefinitionID,
                                         [](const auto& reference) { return reference.Id().id; });
    const Ref<AQuestDefinition> definition = known == _allQuestDefinitions.end() ? nullptr : known->Resolve();
    if (!definition) {
        Log::Warning("The saved quest {} is no longer one of the game's; it is dropped.", saveData.questDefinitionID);
        return nullptr;
    }
    std::unique_ptr<AQuest> quest = CreateQuestFromQuestDefinition(definition);
    quest->SetProgress(saveData.currentProgress);
    quest->SetState(saveData.questState);
    return quest;
}

std::unique_ptr<AMegaPrize> QuestFactory::CreateMegaPrizeFromDefinition(Ref<const AMegaPriceDefinition> definition) {
    if (!definition) throw std::invalid_argument("definition");
    std::unique_ptr<AMegaPrize> prize = definition->CreatePrize();
    prize->SetState(EQuestMegaPriceState::InProgress);
    return prize;
}

std::unique_ptr<AMegaPrize> QuestFactory::CreateMegaPrizeFromSave(const QuestMegaPriceSaveData& saveData) const {
    std::unique_ptr<AMegaPrize> prize = CreateMegaPrizeFromDefinition(_dailyQuestMegaPriceDefinition.Resolve());
    prize->SetProgress(saveData.currentProgress);
    prize->SetState(saveData.currentState);
    return prize;
}

}
