/*
 * Adds up frame time and hands the action a value between two ends until the duration is reached.
 */
#include "framework/Qvn/CustomYields/Lerp.h"

#include "engine/Core/Time/Time.h"

namespace Qvn::CustomYields {

using namespace Engine;

Lerp::Lerp(float duration, float from, float to, bool useUnscaledTime, Action action)
    : _action(std::move(action)), _duration(duration), _useUnscaledTime(useUnscaledTime), _from(from), _to(to) {
    // Negated so that NaN is refused too.
    if (!(duration > 0)) throw std::invalid_argument("Duration must be bigger than zero.");
}

bool Lerp::KeepRunning() {
    _timer += _useUnscaledTime ? Time::RealDelta() : Time::Delta();
    const bool isRunning = _timer < _duration;
    // From 10 to 20 over 2 seconds, 0.5 seconds in gives 12.5.
    if (_action) _action(isRunning ? std::lerp(_from, _to, _timer / _duration) : _to);
    return isRunning;
}

}
