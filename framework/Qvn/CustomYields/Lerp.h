#pragma once

#include "framework/Qvn/CustomYields/CustomYield.h"

namespace Qvn::CustomYields {

/// Waits for `duration` seconds, reporting in each frame a value on its way between two; the last is exactly `to`.
class [[nodiscard]] Lerp final : public CustomYield {
public:
    using Action = std::function<void(float)>;

    /// Throws `std::invalid_argument` unless the duration is positive.
    Lerp(float duration, float from, float to, bool useUnscaledTime, Action action);
    Lerp(float duration, float from, float to, Action action) : Lerp(duration, from, to, false, std::move(action)) {}

    bool KeepRunning() override;

private:
    Action _action;
    float _duration;
    bool _useUnscaledTime;
    float _from;
    float _to;
    float _timer = 0;
};

}
