/*
 * Describes the quest config to the engine, checks it, and builds the system from it. The
 * constructor makes one factory and shares it with the daily handler, which becomes the first
 * entry of an owning list. Lookups by type walk that list in order of registration.
 */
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
    for (size_t place = 0; place < predefinedDailyQuestDefinitions.size(); ++place) {
        const auto& quests = predefinedDailyQuestDefinitions[place].questDefinition;
        // Each entry is looked for only among those before it: with ids 4, 7, 4 the search for the
        // third stops at the first, and that throws. The same quest may still stand in two
        // different sets.
        for (auto quest = quests.begin(); quest != quests.end(); ++quest)
            if (std::find(quests.begin(), quest, *quest) != quest)
                throw DataError(
                    fmt::format("daily set {} of the list names the quest {} twice", place, quest->Id().id));
    }
}

QuestSystem::QuestSystem(const QuestSystemConfig& config) : _config(config) {
    Initialize();
}

void QuestSystem::Initialize() {
    // Has to come before the handler, which is given this pointer. Both take copies of the
    // config's lists, so a list changed later does not reach them.
    _questFactory =
        std::make_shared<const QuestFactory>(_config->AllQuestDefinitions(), _config->DailyQuestMegaPrice());
    RegisterQuestHandler(std::make_unique<DailyQuestHandler>(_config->PredefinedDailyQuestDefinitions(),
                                                             _config->DailyQuestMegaPrice(), _questFactory));
}

void QuestSystem::RegisterQuestHandler(std::unique_ptr<AQuestHandler> handler) {
    // Order counts: a second handler of the same type stays hidden from `GetQuestHandler` until
    // the first is removed.
    _questHandlers.push_back(std::move(handler));
}

void QuestSystem::UnregisterQuestHandler(const AQuestHandler& handler) {
    // Erasing destroys the handler, so the caller's reference is dead afterwards. One that is not
    // in the list changes nothing.
    std::erase_if(_questHandlers, [&](const auto& each) { return each.get() == &handler; });
}

void QuestSystem::LogMissingHandler(const std::type_info& type) {
    Log::Error("Quest handler of type {} not found. Possible issue with the system.", ShortTypeName(type));
}

}
