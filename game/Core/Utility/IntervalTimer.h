#pragma once

#include "engine/Core/Time/Time.h"

namespace Ostrand::Core {

/// Tells once per interval of game time that it has passed. After a long frame it catches up, one tick at a time.
class IntervalTimer {
public:
    explicit IntervalTimer(float intervalInSeconds) : _interval(intervalInSeconds) {}

    /// Call it once a frame.
    bool Tick() {
        _timer += Engine::Time::Delta();
        if (_timer < _interval) return false;
        _timer -= _interval;
        return true;
    }

private:
    float _interval;
    float _timer = 0;
};

}
