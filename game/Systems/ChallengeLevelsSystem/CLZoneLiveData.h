/*
 * Holds the player's progress in challenge zones as plain records whose defaults describe a level
 * or zone not yet touched. Whether a zone is complete is worked out from its levels at each call,
 * so no stored total can fall out of step.
 */
#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Ostrand::ChallengeLevels {

enum class ChallengeLevelState { NeverPlayed, PlayedButNotSucceeded, Succeeded, UnlockedWithRV };
ENGINE_ENUM(ChallengeLevelState, NeverPlayed, PlayedButNotSucceeded, Succeeded, UnlockedWithRV);

struct CLLevelLiveData {
    static void Describe(Engine::TypeBuilder<CLLevelLiveData>& type);

    // Kept apart from state: setting one does not change the other.
    bool isUnlocked = false;
    // Zero means that no time is recorded yet, so the first win is stored whatever it took.
    int bestTimeInSeconds = 0;
    ChallengeLevelState state = ChallengeLevelState::NeverPlayed;
};

/// What the save holds of one zone of challenges.
struct CLZoneLiveData {
    static void Describe(Engine::TypeBuilder<CLZoneLiveData>& type);

    int GetNumOfSucceededLevels() const;
    int GetLevelsCount() const { return static_cast<int>(levels.size()); }
    /// Also true for a zone without levels.
    bool AreAllLevelsSucceeded() const { return GetNumOfSucceededLevels() == GetLevelsCount(); }

    bool isUnlocked = false;
    std::vector<CLLevelLiveData> levels;
};

}
