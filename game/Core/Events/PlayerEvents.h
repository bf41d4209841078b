/*
 * Declares global events, so that raisers and listeners need not know each other.
 */
#pragma once

#include "engine/Core/Objects/Event.h"

namespace Ostrand::Core {

/// What the cat does.
struct PlayerEvents {
    static inline Engine::GlobalEvent<float> OnPlayerSpeedChanged;
    static inline Engine::GlobalEvent<> OnCatEatFood;
};

}
