#pragma once

#include "framework/LevelManagement/ALevelCollection.h"

namespace Velmor::LevelManagement {

/// The main progression. Past the end of its list come its looping levels, for ever, in an order that its seed fixes;
/// without any, the list itself again. A negative index counts as 0.
class MainLevelCollection final : public ALevelCollection {
public:
    /// The stored index of the next level, which the game writes.
    static constexpr std::string_view LastLevelIndexKey = "LastLevelIndex";

    static void Describe(Engine::TypeBuilder<MainLevelCollection>& type);

    int GetNextLevelListIndex() const override;
    /// 0 when it has no levels at all.
    int GetLevelIdFromListIndex(int levelIndex) const override;
    /// The place in the list of the level played at that index, which past the end is a looping level's place; -1
    /// when it has no levels at all. What goes with the levels goes round with them by this.
    int GetLevelPositionFromListIndex(int levelIndex) const;

private:
    int Count() const { return static_cast<int>(LevelDefinitions().size()); }
    /// The places in the list of the levels that come round, in their order.
    const std::vector<int>& Loop() const;
    void InitializeShuffledLevels() const;

    LevelList loopingLevelDefinitions;
    int seed = 1;
    mutable std::vector<int> _shuffledLoopingPositions;
};

}
