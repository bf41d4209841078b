#pragma once

#include "engine/Core/Time/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Json;

enum class EDateTimeKind : uint8_t { Unspecified, Utc, Local };

/// A reading of a clock, in ticks of 100 ns since the start of year 1, which is also the default. Comparing and
/// subtracting look at the reading alone, so bring both sides to the same kind first. Arithmetic stops at `Min` and
/// `Max`. "Local" is the zone of `WallClock`, which also tells the time.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` when there is no such day or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             EDateTimeKind kind = EDateTimeKind::Unspecified);

    static DateTime Min() { return {}; }
    /// The last tick of year 9999.
    static DateTime Max();
    static DateTime FromTicks(int64_t ticks, EDateTimeKind kind = EDateTimeKind::Unspecified);

    int64_t Ticks() const { return _ticks; }
    EDateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }

    /// The same reading, taken to be of another kind.
    DateTime WithKind(EDateTimeKind kind) const { return FromTicks(_ticks, kind); }
    /// An unspecified time is taken to be local.
    DateTime ToUtc() const;
    /// An unspecified time is taken to be UTC.
    DateTime ToLocal() const;

    /// Ticks since the start of 1601 in UTC; 0 for any time before.
    int64_t ToFileTime() const;
    /// Gives a local time.
    static DateTime FromFileTime(int64_t fileTime);
    int64_t ToUnixSeconds() const;
    /// Gives a UTC time.
    static DateTime FromUnixSeconds(int64_t seconds);
    /// The ticks, with the kind in the two highest bits. A local time is packed as its UTC instant.
    int64_t Pack() const;
    static DateTime Unpack(int64_t packed);

    /// The invariant text: "12/24/2024 18:00:00".
    std::string ToString() const;
    /// Runs of y, M, d, H, m, s and f (the fraction) become that part, at least as wide as the run: "yyyy-MM-dd".
    std::string ToString(std::string_view pattern) const;
    /// "2024-12-24T18:00:00.0000000", followed by "Z" for UTC or the offset for a local time.
    std::string ToRoundTrip() const;
    /// Reads the invariant text and ISO 8601, with or without the time. A text with "Z" or an offset gives the same
    /// instant in local time; any other gives an unspecified time, as written.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Like `Parse`, except that "Z" gives a UTC time.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    /// As a described field, a time is its round-trip text.
    void Read(const Json& json);
    Json Write() const;

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks(), _kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    bool operator==(DateTime other) const { return _ticks == other._ticks; }
    auto operator<=>(DateTime other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    EDateTimeKind _kind = EDateTimeKind::Unspecified;
};

}

template <> struct fmt::formatter<Engine::DateTime> : formatter<string_view> {
    auto format(Engine::DateTime time, format_context& context) const {
        return formatter<string_view>::format(time.ToString(), context);
    }
};
