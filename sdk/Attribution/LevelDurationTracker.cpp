/*
 * Measures active time as a stored sum plus the stretch since the last resume. An empty
 * `_lastResumeTime` means that the clock stands still.
 */
#include "sdk/Attribution/LevelDurationTracker.h"

#include "engine/Core/Time/WallClock.h"

namespace Velmor {

using namespace Engine;

namespace {

std::string TimeOfDayText() {
    return WallClock::UtcNow().ToString("HH:mm:ss.fff");
}

}

void LevelDurationTracker::Start() {
    _accumulatedDuration = {};
    _lastResumeTime = WallClock::UtcNow();
    Logger.Debug("Started tracking at {}.", TimeOfDayText());
}

void LevelDurationTracker::Pause() {
    // A repeated pause has no running stretch to add, so the sum stays unchanged.
    if (!_lastResumeTime) return;
    // The sum must be taken before the resume time is cleared, because ActiveDuration reads it.
    _accumulatedDuration = ActiveDuration();
    _lastResumeTime.reset();
    Logger.Debug("Paused tracking at {}", TimeOfDayText());
}

void LevelDurationTracker::Resume() {
    if (_lastResumeTime) return;
    _lastResumeTime = WallClock::UtcNow();
    Logger.Debug("Resumed tracking at {}", TimeOfDayText());
}

void LevelDurationTracker::Stop() {
    Logger.Debug("Stopped tracking");
    Pause();
}

double LevelDurationTracker::GetActiveDurationInMilliseconds() const {
    const double milliseconds = ActiveDuration().TotalMilliseconds();
    Logger.Debug("Total active duration in milliseconds: {}", milliseconds);
    return milliseconds;
}

TimeSpan LevelDurationTracker::ActiveDuration() const {
    // After 10 s of play, a pause of 5 s and 3 s more, this gives 10 + 3 = 13 s.
    return _lastResumeTime ? _accumulatedDuration + (WallClock::UtcNow() - *_lastResumeTime) : _accumulatedDuration;
}

}
