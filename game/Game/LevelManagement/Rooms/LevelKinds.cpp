/*
 * Registers the kinds of level with the engine and finds a challenge level's id by its place in
 * the list.
 */
#include "game/Game/LevelManagement/Rooms/LevelKinds.h"

namespace Ostrand::Game {

using namespace Engine;
using Velmor::LevelManagement::LevelDefinition;

ENGINE_TYPE(ChallengeLevelDefinition, LevelDefinition);
ENGINE_TYPE(MultiStageLevelDefinition, LevelDefinition);
ENGINE_TYPE(SeamlessLevelDefinition, LevelDefinition);
ENGINE_TYPE(ChallengeLevelCollection, Velmor::LevelManagement::ALevelCollection);

void ChallengeLevelCollection::Describe(TypeBuilder<ChallengeLevelCollection>&) {}

int ChallengeLevelCollection::GetLevelIdFromListIndex(int levelIndex) const {
    const auto& levels = LevelDefinitions();
    // An empty entry gives 0 too. The bounds are tested first, so the list is never read outside
    // them.
    if (levelIndex < 0 || levelIndex >= static_cast<int>(levels.size()) || !levels[levelIndex]) return 0;
    return levels[levelIndex]->Id();
}

}
