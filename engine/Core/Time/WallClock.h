#pragma once

#include "engine/Core/Time/DateTime.h"

namespace Engine {

/// The date and the time of day: the system's, until it is set.
class WallClock {
public:
    static DateTime UtcNow();
    /// In local time.
    static DateTime Now() { return UtcNow().ToLocal(); }
    /// The last local midnight.
    static DateTime Today() { return Now().Date(); }
    /// How far local time is ahead of UTC at an instant.
    static TimeSpan UtcOffsetAt(DateTime utc);

    /// Until shutdown, the clock goes on from `utcNow` by `Time::RealNow`, in a zone that is always `utcOffset` ahead.
    static void Set(DateTime utcNow, TimeSpan utcOffset = {});
    /// Moves the clock either way, while no time passes in the game.
    static void Jump(TimeSpan by);
};

}
