/*
 * Signals for the stages of a level; the level number, where there is one, is 0 unless the sender
 * sets it.
 */
#pragma once

#include "framework/Core/Signals/API/ISignal.h"

namespace Ostrand::Core {

struct GameControllerInitializedSignal : Velmor::Core::ISignal {};

struct LevelLoadedSignal : Velmor::Core::ISignal {
    int LevelNumber = 0;
};

struct LevelStartSignal : Velmor::Core::ISignal {
    int LevelNumber = 0;
};

/// A main level was won.
struct LevelCompleteSignal : Velmor::Core::ISignal {};

}
