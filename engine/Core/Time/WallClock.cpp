#include "engine/Core/Time/WallClock.h"

#include "engine/Core/Objects/Global.h"
#include "engine/Core/Time/Time.h"

#include <chrono>
#include <ctime>

namespace Engine {

namespace {

struct WallClockState {
    std::optional<DateTime> utcAtBoot; ///< None while the clock is the system's.
    std::optional<TimeSpan> utcOffset;
    TimeSpan jumped;
};

Global<WallClockState> wallClock;

/// To the microsecond, so that the rounding in a sum of frames does not leave a whole second one tick short.
TimeSpan SinceBoot() {
    return TimeSpan::FromTicks(std::llround(Time::RealNow() * 1e6) * 10);
}

DateTime SystemUtcNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUnixSeconds(0) + TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan SystemUtcOffsetAt(DateTime utc) {
    const std::time_t instant = utc.WithKind(EDateTimeKind::Utc).ToUnixSeconds();
    std::tm local{};
    localtime_r(&instant, &local);
    // Whole minutes, as in a time's text: before there were zones, an offset also had seconds.
    return TimeSpan::FromTicks(local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute);
}

}

DateTime WallClock::UtcNow() {
    return (wallClock->utcAtBoot ? *wallClock->utcAtBoot + SinceBoot() : SystemUtcNow()) + wallClock->jumped;
}

TimeSpan WallClock::UtcOffsetAt(DateTime utc) {
    return wallClock->utcOffset ? *wallClock->utcOffset : SystemUtcOffsetAt(utc);
}

void WallClock::Set(DateTime utcNow, TimeSpan utcOffset) {
    *wallClock = {utcNow.WithKind(EDateTimeKind::Utc) - SinceBoot(), utcOffset};
}

void WallClock::Jump(TimeSpan by) {
    wallClock->jumped += by;
}

}
