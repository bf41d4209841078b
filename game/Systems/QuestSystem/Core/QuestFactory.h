#pragma once

#include "game/Systems/QuestSystem/Quests/AQuest.h"
#include "game/Systems/QuestSystem/Quests/MegaPrize.h"

namespace Ostrand::Quests {

/// Makes quests and prizes from their definitions, or back from the save.
class QuestFactory {
public:
    QuestFactory(std::vector<Velmor::Core::DefinitionRef<AQuestDefinition>> allQuestDefinitions,
                 Velmor::Core::DefinitionRef<AMegaPriceDefinition> dailyQuestMegaPriceDefinition)
        : _allQuestDefinitions(std::move(allQuestDefinitions)),
          _dailyQuestMegaPriceDefinition(dailyQuestMegaPriceDefinition) {}

    /// Throws `std::invalid_argument` for a missing definition.
    static std::unique_ptr<AQuest> CreateQuestFromQuestDefinition(Engine::Ref<const AQuestDefinition> definition);
    /// Null, with a warning, for a saved id that no definition has (any longer).
    std::unique_ptr<AQuest> CreateQuestFromSave(const QuestSaveData& saveData) const;
    /// The quest that a save names by that id; null for one that is not the game's (any longer).
    Engine::Ref<AQuestDefinition> FindDefinition(int questDefinitionID) const;
    /// In progress. Throws `std::invalid_argument` for a missing definition.
    static std::unique_ptr<AMegaPrize>
    CreateMegaPrizeFromDefinition(Engine::Ref<const AMegaPriceDefinition> definition);
    /// From the factory's own prize definition.
    std::unique_ptr<AMegaPrize> CreateMegaPrizeFromSave(const QuestMegaPriceSaveData& saveData) const;

private:
    std::vector<Velmor::Core::DefinitionRef<AQuestDefinition>> _allQuestDefinitions;
    Velmor::Core::DefinitionRef<AMegaPriceDefinition> _dailyQuestMegaPriceDefinition;
};

}
