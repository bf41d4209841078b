#pragma once

#include <chrono>

namespace Engine {

/// Measures real time between frames, and sleeps away what a frame leaves over.
class FramePacer {
public:
    /// The seconds since the last call.
    double Lap();
    /// Sleeps until `frameSeconds` after the last frame was due. Of a delay, at most one frame is made up for.
    void WaitForNextFrame(double frameSeconds);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastLap = Clock::now();
    Clock::time_point _due = _lastLap;
};

}
