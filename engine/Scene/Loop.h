#pragma once

#include "engine/Core/Objects/Event.h"

namespace Engine {

/// The places in a frame at which the engine's systems work, in their order. Between them the loop runs:
///
///     Input, Services
///     for each physics step: OnPhysicsStep hooks, Physics, waits for a physics step
///     Interpolation, OnFrame hooks, waiting coroutines, Tweens, Animation, OnLateFrame hooks, Cameras, Effects
///     destruction, waits for the end of the frame, Layout, Output
enum class EPhase { Input, Services, Physics, Interpolation, Tweens, Animation, Cameras, Effects, Layout, Output };

/// One frame of the game, apart from drawing it.
class Loop {
public:
    /// The length of a frame when there is no display to follow.
    static constexpr double FixedFrame = 1.0 / 60;

    /// A system subscribes to its phase when it is first used.
    static Event<>& On(EPhase phase);
    static void Step(double realSeconds = FixedFrame);
    /// Closes every scene and clears all process-wide state; the process can then boot again.
    static void Shutdown();
};

}
