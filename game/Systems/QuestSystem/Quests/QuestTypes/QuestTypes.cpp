/*
 * Registers the quest kinds and their definitions with the engine's type system. The classes
 * themselves are generated in the header, so this list and the one there have to be kept in step.
 */
#include "game/Systems/QuestSystem/Quests/QuestTypes/QuestTypes.h"

namespace Ostrand::Quests {

// Quests name AQuest as their base here and leave out the SignalQuestOf layer between them.
ENGINE_TYPE(BreakWallsQuest, AQuest);
ENGINE_TYPE(CollectKittyFoodsQuest, AQuest);
ENGINE_TYPE(CompleteLevelsQuest, AQuest);
ENGINE_TYPE(FeedTheKittyQuest, AQuest);
ENGINE_TYPE(HideInClosetsQuest, AQuest);
ENGINE_TYPE(KillGuardsQuest, AQuest);
ENGINE_TYPE(PetTheKittyQuest, AQuest);
ENGINE_TYPE(TipOverPlantsQuest, AQuest);
ENGINE_TYPE(WalkOverBlueButtonsQuest, AQuest);
ENGINE_TYPE(WalkOverRedButtonsQuest, AQuest);

// The base is the template instance, which in turn describes AQuestDefinition as its own base.
ENGINE_TYPE(BreakWallsQuestDefinition, QuestDefinitionOf<BreakWallsQuest>);
ENGINE_TYPE(CollectKittyFoodsQuestDefinition, QuestDefinitionOf<CollectKittyFoodsQuest>);
ENGINE_TYPE(CompleteLevelsQuestDefinition, QuestDefinitionOf<CompleteLevelsQuest>);
ENGINE_TYPE(FeedTheKittyQuestDefinition, QuestDefinitionOf<FeedTheKittyQuest>);
ENGINE_TYPE(HideInClosetsQuestDefinition, QuestDefinitionOf<HideInClosetsQuest>);
ENGINE_TYPE(KillGuardsQuestDefinition, QuestDefinitionOf<KillGuardsQuest>);
ENGINE_TYPE(PetTheKittyQuestDefinition, QuestDefinitionOf<PetTheKittyQuest>);
ENGINE_TYPE(TipOverPlantsQuestDefinition, QuestDefinitionOf<TipOverPlantsQuest>);
ENGINE_TYPE(WalkOverBlueButtonsQuestDefinition, QuestDefinitionOf<WalkOverBlueButtonsQuest>);
ENGINE_TYPE(WalkOverRedButtonsQuestDefinition, QuestDefinitionOf<WalkOverRedButtonsQuest>);

}
