/*
 * Answers every question about a player's progress from one number that the test sets.
 */
#pragma once

#include "engine/Core/Objects/Object.h"
#include "game/Core/Progress/ProgressProviders.h"

namespace Mirrowen {

/// Stands in for the progress of a player.
struct AtLevel final : Engine::Object, Ostrand::Core::ILevelProgressProvider {
    int CurrentLevel() const override { return level; }
    // Indices count from zero: level 1 has index 0.
    int CurrentLevelIndex() const override { return level - 1; }
    int CurrentProgression() const override { return level; }
    int CurrentProgressionIndex() const override { return level - 1; }

    int level = 1;
};

}
