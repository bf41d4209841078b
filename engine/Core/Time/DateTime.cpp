/*
 * Turns a count of ticks into calendar parts, other zones, other epochs and text, and back. The
 * constructor rejects a bad date by throwing, while `FromTicks`, through which arithmetic and
 * conversions pass, clamps to the calendar instead. Conversions between UTC and local time ask
 * `WallClock` for the offset, which it looks up by UTC instant, so the way from local to UTC first
 * has to estimate that instant. `Write` and `Read` go through the round-trip text.
 */
#include "engine/Core/Time/DateTime.h"

#include "engine/Core/Text/Json.h"
#include "engine/Core/Time/WallClock.h"

#include <chrono>

namespace Engine {

namespace {

namespace chrono = std::chrono;

constexpr int LastYear = 9999;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
// `LastTick` is about 3.16e18 and 2^62 about 4.61e18, so the ticks never reach the two bits of the
// kind.
constexpr int PackedKindShift = 62;

constexpr int64_t TicksAt(chrono::year_month_day date) {
    return (chrono::sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay;
}

constexpr int64_t FileTimeEpoch = TicksAt(chrono::year(1601) / 1 / 1);
constexpr int64_t UnixEpoch = TicksAt(chrono::year(1970) / 1 / 1);
constexpr int64_t LastTick = TicksAt(chrono::year(LastYear + 1) / 1 / 1) - 1;

chrono::year_month_day CalendarDayOf(int64_t ticks) {
    return FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay);
}

/// In the hour that repeats when the clocks go back, this is the later offset.
TimeSpan OffsetOfLocal(DateTime local) {
    // The offset a day later serves to estimate the UTC instant, and the offset at that instant is
    // the answer. Say clocks go from +2 back to +1 at 01:00 UTC: 02:30 local less the later +1 is
    // 01:30 UTC, where +1 holds; 01:30 local gives 00:30 UTC, where +2 still holds.
    const TimeSpan later = WallClock::UtcOffsetAt(local.AddDays(1));
    return WallClock::UtcOffsetAt(local - later);
}

std::string PatternRun(DateTime time, char letter, size_t width) {
    const auto padded = [&](int value) { return fmt::format("{:0{}}", value, width); };
    switch (letter) {
    // "yy" gives 24 for 2024, while a longer run gives the whole year, padded with zeros.
    case 'y': return padded(width <= 2 ? time.Year() % 100 : time.Year());
    case 'M': return padded(time.Month());
    case 'd': return padded(time.Day());
    case 'H': return padded(time.Hour());
    case 'm': return padded(time.Minute());
    case 's': return padded(time.Second());
    // The fraction is written with all seven digits and then cut, not rounded: "fff" gives 999 for
    // 0.9999 seconds. A run longer than seven still gives seven digits.
    case 'f': return fmt::format("{:07}", time.Ticks() % TimeSpan::TicksPerSecond).substr(0, width);
    default: return std::string(width, letter);
    }
}

}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, EDateTimeKind kind) : _kind(kind) {
    const auto isWithin = [](int value, int min, int max) { return value >= min && value <= max; };
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The ranges are checked on the plain numbers, since the narrow fields of `chrono` need not
    // keep a month such as 257. `ok` then rules out days such as 30 February.
    const bool isDate = isWithin(year, 1, LastYear) && isWithin(month, 1, 12) && isWithin(day, 1, 31) && date.ok();
    if (!isDate || !isWithin(hour, 0, 23) || !isWithin(minute, 0, 59) || !isWithin(second, 0, 59))
        throw std::out_of_range(fmt::format("There is no {}-{}-{} {}:{}:{}.", year, month, day, hour, minute, second));

    _ticks = TicksAt(date) + ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::Max() {
    return FromTicks(LastTick);
}

DateTime DateTime::FromTicks(int64_t ticks, EDateTimeKind kind) {
    DateTime time;
    time._ticks = std::clamp<int64_t>(ticks, 0, LastTick);
    time._kind = kind;
    return time;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDayOf(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDayOf(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDayOf(_ticks).day()));
}

DateTime DateTime::ToUtc() const {
    if (_kind == EDateTimeKind::Utc) return *this;
    return (*this - OffsetOfLocal(*this)).WithKind(EDateTimeKind::Utc);
}

DateTime DateTime::ToLocal() const {
    if (_kind == EDateTimeKind::Local) return *this;
    return (*this + WallClock::UtcOffsetAt(*this)).WithKind(EDateTimeKind::Local);
}

int64_t DateTime::ToFileTime() const {
    return std::max<int64_t>(ToUtc()._ticks - FileTimeEpoch, 0);
}

DateTime DateTime::FromFileTime(int64_t fileTime) {
    return (FromTicks(FileTimeEpoch, EDateTimeKind::Utc) + TimeSpan::FromTicks(fileTime)).ToLocal();
}

int64_t DateTime::ToUnixSeconds() const {
    // Both sides are divided before the subtraction, so times before 1970 round down: half a
    // second before the epoch gives -1, where dividing the difference would give 0.
    return ToUtc()._ticks / TimeSpan::TicksPerSecond - UnixEpoch / TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // Keeps the product within `MostTicks`, so that neither it nor the sum with `UnixEpoch`
    // overflows before `FromTicks` clamps to the calendar.
    const int64_t limit = TimeSpan::MostTicks / TimeSpan::TicksPerSecond;
    return FromTicks(UnixEpoch + std::clamp(seconds, -limit, limit) * TimeSpan::TicksPerSecond, EDateTimeKind::Utc);
}

int64_t DateTime::Pack() const {
    const int64_t ticks = _kind == EDateTimeKind::Local ? ToUtc()._ticks : _ticks;
    // `Local` is 2, so its shifted bit is the sign bit and a packed local time is negative.
    // `Unpack` relies on this.
    return ticks | static_cast<int64_t>(_kind) << PackedKindShift;
}

DateTime DateTime::Unpack(int64_t packed) {
    const DateTime time = FromTicks(packed & ((int64_t{1} << PackedKindShift) - 1));
    // The masked ticks are a UTC instant here, and `ToLocal` takes the unspecified `time` as UTC.
    // For values that are not negative, the shift below leaves 0 or 1: unspecified or UTC.
    if (packed < 0) return time.ToLocal();
    return time.WithKind(static_cast<EDateTimeKind>(packed >> PackedKindShift));
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // A run ends at the first different character, or at the end of the pattern: "yyyy-MM"
        // splits into "yyyy", "-" and "MM".
        const size_t width = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
        text += PatternRun(*this, pattern.front(), width);
        pattern.remove_prefix(width);
    }
    return text;
}

std::string DateTime::ToRoundTrip() const {
    const std::string reading = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    if (_kind != EDateTimeKind::Local) return _kind == EDateTimeKind::Utc ? reading + "Z" : reading;

    const TimeSpan offset = OffsetOfLocal(*this);
    // The sign comes from the whole offset because hours and minutes each carry it: minus 3:30 has
    // the parts -3 and -30 and is written "-03:30". An offset of minus 30 minutes has 0 hours and
    // would otherwise lose its sign.
    return fmt::format("{}{}{:02}:{:02}", reading, offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

void DateTime::Read(const Json& json) {
    // `ParseRoundTrip` rather than `Parse`, so that a time written as UTC is still UTC when read
    // back.
    const std::optional<DateTime> time = ParseRoundTrip(json.AsString());
    if (!time) json.Fail(fmt::format("Expected a time such as 2024-12-24T18:00:00, found {}.", json.ToString()));
    *this = *time;
}

Json DateTime::Write() const {
    return ToRoundTrip();
}

}
