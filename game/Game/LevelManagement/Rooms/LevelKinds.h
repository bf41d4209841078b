#pragma once

#include "framework/LevelManagement/ALevelCollection.h"

namespace Ostrand::Game {

/// A level of the challenge zones.
class ChallengeLevelDefinition final : public Velmor::LevelManagement::LevelDefinition {};
/// A level of rooms joined by pipes, with a checkpoint in each.
class MultiStageLevelDefinition final : public Velmor::LevelManagement::LevelDefinition {};
/// A level of rooms without pipes between them.
class SeamlessLevelDefinition final : public Velmor::LevelManagement::LevelDefinition {};

/// The challenge levels, in the order of their zones. The player chooses one, so there is no next level of its own.
class ChallengeLevelCollection final : public Velmor::LevelManagement::ALevelCollection {
public:
    static void Describe(Engine::TypeBuilder<ChallengeLevelCollection>& type);

    int GetNextLevelListIndex() const override { return 0; }
    /// 0, the invalid id, for an index outside the list.
    int GetLevelIdFromListIndex(int levelIndex) const override;
};

}
