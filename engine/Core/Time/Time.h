#pragma once

#include <cstdint>

namespace Engine {

/// The frame clocks. They stand still within a frame and start again from zero at every boot.
class Time {
public:
    static constexpr float PhysicsDelta = 0.02f;

    /// Game seconds since boot: real time, scaled.
    static double Now();
    /// Game seconds that this frame covers; `PhysicsDelta` inside a physics step.
    static float Delta();
    static double RealNow();
    static float RealDelta();
    /// The number of this frame: 0 during start-up, 1 for the first.
    static int64_t Frame();

    static float Scale();
    /// 0 stops game time and physics; a negative scale counts as 0.
    static void SetScale(float scale);

    /// Starts a frame `realSeconds` after the last. After a stall, game time skips rather than rushes. For the loop.
    static void Advance(double realSeconds);
    /// Lets real time pass outside any frame, as it does while the game is paused.
    static void Skip(double realSeconds);
    /// Enters the next physics step that this frame owes; leaves the last and answers false when there is none.
    static bool NextPhysicsStep();
    /// How far game time is past the last physics step, from 0 to 1 of a step.
    static float PhysicsBlend();
};

}
