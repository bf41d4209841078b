/*
 * Keeps a length of time as one signed count of ticks and converts it to and from other units.
 * Computed values pass through the private constructor, which clamps them to `MostTicks` either
 * way; those that start as a `double` are first rounded by `Nearest`. Since operands are thus at
 * most 4e18 in size, a sum or difference is at most 8e18 and fits 64 bits before it is clamped.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace Engine {

/// A length of time in ticks of 100 ns, which may be negative. Instead of overflowing it stops at `MostTicks`.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    /// Longer than the whole calendar.
    static constexpr int64_t MostTicks = 4'000'000'000'000'000'000;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan FromMilliseconds(double count) { return Nearest(count * TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Nearest(count * TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Nearest(count * TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Nearest(count * TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Nearest(count * TicksPerDay); }

    constexpr int64_t Ticks() const { return _ticks; }

    // The parts that a clock would show, each with the sign of the whole: 26 hours are 1 day and 2 hours.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Division and remainder truncate toward zero, so minus 90 minutes has -1 hours and -30
    // minutes.
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    // The totals express the whole span in one unit, fraction included: 36 hours are 1.5 total
    // days, while `Days` gives 1.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    /// "02:03:04", with the days and the fraction where there are any: "1.02:03:04.5000000".
    std::string ToString() const;

    // The limits are symmetric, so the opposite of any span is a span too.
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    // Goes through `double`, which is exact only up to 2^53 ticks, about 28 years; longer spans
    // may come out some ticks off, even with a factor of 1.
    constexpr TimeSpan operator*(double factor) const { return Nearest(static_cast<double>(_ticks) * factor); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Explicit, so that a bare number is not taken for a span without naming its unit.
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(std::clamp(ticks, -MostTicks, MostTicks)) {}

    static constexpr TimeSpan Nearest(double ticks) {
        // Only NaN differs from itself. It becomes the zero span, because converting it to an
        // integer is undefined.
        if (ticks != ticks) return {};
        // The cast below cuts toward zero, so adding half a tick away from zero rounds to the
        // nearest: 2.6 becomes 3.1 and then 3, and -2.6 becomes -3.
        const double rounded = ticks + (ticks < 0 ? -0.5 : 0.5);
        // The clamp must precede the cast, which is undefined for a `double` beyond 64 bits.
        // Infinity ends at `MostTicks`.
        return TimeSpan(static_cast<int64_t>(std::clamp<double>(rounded, -MostTicks, MostTicks)));
    }

    int64_t _ticks = 0;
};

}

// Inherits the parsing of the string formatter, so width and alignment work as for text.
template <> struct fmt::formatter<Engine::TimeSpan> : formatter<string_view> {
    auto format(Engine::TimeSpan span, format_context& context) const {
        return formatter<string_view>::format(span.ToString(), context);
    }
};
