#pragma once

#include "engine/Scene/Component.h"
#include "framework/Systems/ASystemCreator.h"
#include "game/Systems/QuestSystem/Core/AQuestHandler.h"

namespace Ostrand::Quests {

/// The quests of one day, chosen by the level on which the day's set is made.
struct LevelBasedPreDefinedQuest {
    static void Describe(Engine::TypeBuilder<LevelBasedPreDefinedQuest>& type);

    const std::vector<Velmor::Core::DefinitionRef<AQuestDefinition>>& QuestDefinition() const {
        return questDefinition;
    }
    /// Carried for whoever reads the list; sets are taken by their place in it.
    int LevelIndex() const { return levelIndex; }

    std::vector<Velmor::Core::DefinitionRef<AQuestDefinition>> questDefinition; ///< In the order shown.
    int levelIndex = 0;
};

struct QuestSystemConfig final : Velmor::Systems::ASystemConfig {
    static void Describe(Engine::TypeBuilder<QuestSystemConfig>& type);
    void OnFieldsChanged() override;

    const std::vector<Velmor::Core::DefinitionRef<AQuestDefinition>>& AllQuestDefinitions() const {
        return allQuestDefinitions;
    }
    const std::vector<LevelBasedPreDefinedQuest>& PredefinedDailyQuestDefinitions() const {
        return predefinedDailyQuestDefinitions;
    }
    Velmor::Core::DefinitionRef<AMegaPriceDefinition> DailyQuestMegaPrice() const { return dailyQuestMegaPrice; }

    /// Every quest that a save may hold.
    std::vector<Velmor::Core::DefinitionRef<AQuestDefinition>> allQuestDefinitions;
    /// One set for each main level index, by place.
    std::vector<LevelBasedPreDefinedQuest> predefinedDailyQuestDefinitions;
    Velmor::Core::DefinitionRef<AMegaPriceDefinition> dailyQuestMegaPrice;
};

/// Owns the handlers of quests; the daily one is made with the system.
class QuestSystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    explicit QuestSystem(const QuestSystemConfig& config);

    void RegisterQuestHandler(std::unique_ptr<AQuestHandler> handler);
    void UnregisterQuestHandler(const AQuestHandler& handler);

    // The first handler that is a `T`; empty, with an error line, when there is none.
    template <std::derived_from<AQuestHandler> T> Engine::Ref<T> GetQuestHandler() const {
        for (const std::unique_ptr<AQuestHandler>& handler : _questHandlers)
            if (T* typed = dynamic_cast<T*>(handler.get())) return typed;
        LogMissingHandler(typeid(T));
        return nullptr;
    }
    template <std::derived_from<AQuestHandler> T> std::vector<Engine::Ref<AQuest>> GetQuests() const {
        const Engine::Ref<T> handler = GetQuestHandler<T>();
        return handler ? handler->GetQuests() : std::vector<Engine::Ref<AQuest>>();
    }
    template <std::derived_from<AQuestHandler> T> Engine::Ref<AMegaPrize> GetMegaPrize() const {
        const Engine::Ref<T> handler = GetQuestHandler<T>();
        return handler ? handler->GetMegaPrize() : nullptr;
    }

private:
    void Initialize();
    static void LogMissingHandler(const std::type_info& type);

    Engine::Ref<const QuestSystemConfig> _config;
    std::vector<std::unique_ptr<AQuestHandler>> _questHandlers;
    std::shared_ptr<const QuestFactory> _questFactory;
};

/// Marks the quests' part of a scene.
class QuestEvents final : public Engine::Component {};

}
