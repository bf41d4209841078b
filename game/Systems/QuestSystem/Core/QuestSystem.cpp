#include "game/Systems/QuestSystem/Core/QuestSystem.h"

#include "engine/Core/Objects/TypeName.h"
#include "game/Systems/QuestSystem/Core/DailyQuestHandler.h"

namespace Ostrand::Quests {

using namespace Engine;

ENGINE_TYPE(QuestSystemConfig, Velmor::Systems::ASystemConfig);
ENGINE_TYPE(QuestSystem, Object, Velmor::Systems::ISystem);
ENGINE_TYPE(QuestEvents, Component);
SYSTEM_CREATOR(QuestSystemCreator, QuestSystem, QuestSystemConfig);

void LevelBasedPreDefinedQuest::Describe(TypeBuilder<LevelBasedPreDefinedQuest>& type) {
    type.Field("questDefinition", &LevelBasedPreDefinedQuest::questDefinition)
        .Field("levelIndex", &LevelBasedPreDefinedQuest::levelIndex);
}

void QuestSystemConfig::Describe(TypeBuilder<QuestSystemConfig>& type) {
    type.Field("allQuestDefinitions", &QuestSystemConfig::allQuestDefinitions)
        .Field("predefinedDailyQuestDefinitions", &QuestSystemConfig::predefinedDailyQuestDefinitions)
        .Field("dailyQuestMegaPrice", &QuestSystemConfig::dailyQuestMegaPrice);
}

// A save keeps one quest of each kind, and mends one with more.
void QuestSystemConfig::OnFieldsChanged() {
    for (const LevelBasedPreDefinedQuest& set : predefinedDailyQuestDefinitions)
        for (auto quest = set.questDefinition.begin(); quest != set.questDefinition.end(); ++quest)
            if (std::find(set.questDefinition.begin(), quest, *quest) != quest)
                throw DataError(fmt::format("the daily set of level index {} names the quest {} twice", set.levelIndex,
                                            quest->Id().id));
}

QuestSystem::QuestSystem(const QuestSystemConfig& config) : _config(config) {
    Initialize();
}

void QuestSystem::Initialize() {
    _questFactory =
        std::make_shared<const QuestFactory>(_config->AllQuestDefinitions(), _config->DailyQuestMegaPrice());
    RegisterQuestHandler(std::make_unique<DailyQuestHandler>(_config->PredefinedDailyQuestDefinitions(),
                                                             _config->DailyQuestMegaPrice(), _questFactory));
}

void QuestSystem::RegisterQuestHandler(std::unique_ptr<AQuestHandler> handler) {
    _questHandlers.push_back(std::move(handler));
}

void QuestSystem::UnregisterQuestHandler(const AQuestHandler& handler) {
    std::erase_if(_questHandlers, [&](const auto& each) { return each.get() == &handler; });
}

void QuestSystem::LogMissingHandler(const std::type_info& type) {
    Log::Error("Quest handler of type {} not found. Possible issue with the system.", ShortTypeName(type));
}

}
