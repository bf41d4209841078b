#pragma once

#include "engine/Core/Time/TimeSpan.h"

namespace Ostrand::Core {

/// Knows the time window of a seasonal event.
class ITimedEventHandler {
public:
    virtual ~ITimedEventHandler() = default;

    virtual bool IsEventEnabled() const = 0;
    virtual bool IsEventTimeNow() const = 0;
    virtual bool IsLateAccessTimeNow() const = 0;
    virtual bool IsEarlyAccessTimeNow() const = 0;
    /// Whether the player may enter it now.
    virtual bool CanAccessEvent() const = 0;
    virtual Engine::TimeSpan GetTimeRemainingUntilStart() const = 0;
    virtual Engine::TimeSpan GetTimeRemainingUntilEnd() const = 0;
};

}
