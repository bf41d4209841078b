#pragma once

#include "engine/Core/Time/DateTime.h"
#include "sdk/VelmorLogger.h"

namespace Velmor {

/// How long a level was played, without the time that the game spent paused.
class LevelDurationTracker {
public:
    void Start();
    void Pause();
    void Resume();
    void Stop();
    double GetActiveDurationInMilliseconds() const;

private:
    static constexpr VelmorLogger Logger{"LevelDurationTracker"};

    Engine::TimeSpan ActiveDuration() const;

    Engine::TimeSpan _accumulatedDuration;
    std::optional<Engine::DateTime> _lastResumeTime; ///< While it runs.
};

}
