/*
 * Keeps separate steady-clock marks for laps and for deadlines, so neither moves the other.
 */
#include "engine/App/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {

double FramePacer::Lap() {
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(_lastLap, now)).count();
}

void FramePacer::WaitForNextFrame(double frameSeconds) {
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
    // With 10 ms frames and `_due` 35 ms past, this gives 10 ms ago, and the sleep ends at once.
    _due = std::max(_due + frame, Clock::now() - frame);
    std::this_thread::sleep_until(_due);
}

}
