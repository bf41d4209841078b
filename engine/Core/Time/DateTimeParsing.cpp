/*
 * Reads dates from text by consuming it from the front. The steps of `DateTimeReader` share the
 * view `_rest`: each removes what it has read, so their order is the grammar. A failed `Require`
 * and the range checks of the `DateTime` constructor throw the same exception, which
 * `ParseRoundTrip` turns into no value. `Parse` builds on that and only changes the kind of a UTC
 * result.
 */
#include "engine/Core/Time/DateTime.h"

#include "engine/Core/Text/Text.h"

#include <stdexcept>

namespace Engine {

namespace {

constexpr int FurthestZoneHours = 14;

/// Reads a date, a time and a zone from left to right. Whatever does not fit throws `std::out_of_range`.
class DateTimeReader {
public:
    explicit DateTimeReader(std::string_view text) : _rest(Text::Trim(text)) {}

    DateTime Read() {
        DateTime time = ReadDate();
        if (Skip("T") || Skip(" ")) time += ReadTimeOfDay();
        Skip(" ");
        time = ReadZoneOf(time);
        Require(_rest.empty());
        return time;
    }

private:
    DateTime ReadDate() {
        // Must be asked before `ReadNumber` consumes the digits. Four digits in front mean year,
        // month, day; otherwise the order is month, day, year, and the year needs four digits, so
        // "12/24/24" is refused.
        const bool isYearFirst = DigitsAhead() == 4;
        const int first = ReadNumber(4);
        Require(Skip("-") || Skip("/"));
        const int second = ReadNumber(2);
        Require(Skip("-") || Skip("/"));
        Require(isYearFirst || DigitsAhead() == 4);
        const int third = ReadNumber(4);
        return isYearFirst ? DateTime(first, second, third) : DateTime(third, first, second);
    }

    TimeSpan ReadTimeOfDay() {
        int hour = ReadNumber(2);
        Require(Skip(":"));
        const int minute = ReadNumber(2);
        const int second = Skip(":") ? ReadNumber(2) : 0;
        const TimeSpan fraction = Skip(".") ? ReadFraction() : TimeSpan();
        // `Skip` stands to the left of `&&` so that the marker is consumed at any hour. 12 AM
        // becomes 0, 12 PM stays 12 and 6 PM becomes 18.
        if (Skip(" AM") && hour == 12) hour = 0;
        if (Skip(" PM") && hour < 12) hour += 12;
        // The constructor is used for its range checks; the day itself is dropped again by
        // `TimeOfDay`.
        return DateTime(1, 1, 1, hour, minute, second).TimeOfDay() + fraction;
    }

    TimeSpan ReadFraction() {
        Require(DigitsAhead() > 0);
        int64_t ticks = 0;
        // The first digit is worth 1,000,000 ticks and the seventh 1. From the eighth on `worth`
        // is 0, so further digits are consumed without counting.
        for (int64_t worth = TimeSpan::TicksPerSecond / 10; DigitsAhead() > 0; worth /= 10)
            ticks += ReadNumber(1) * worth;
        return TimeSpan::FromTicks(ticks);
    }

    DateTime ReadZoneOf(DateTime time) {
        if (Skip("Z")) return time.WithKind(EDateTimeKind::Utc);
        const int sign = Skip("+") ? 1 : Skip("-") ? -1 : 0;
        if (sign == 0) return time;

        const int hours = ReadNumber(2);
        // Accepts "+02:00", "+0200" and "+02".
        const int minutes = Skip(":") || DigitsAhead() > 0 ? ReadNumber(2) : 0;
        Require(hours <= FurthestZoneHours && minutes < 60);
        // The offset is taken away to reach UTC: 18:00+02:00 is 16:00 UTC. `time` is still
        // unspecified, which `ToLocal` reads as UTC.
        return time.AddMinutes(-sign * (hours * 60 + minutes)).ToLocal();
    }

    int ReadNumber(size_t mostDigits) {
        const std::string_view digits = _rest.substr(0, std::min(DigitsAhead(), mostDigits));
        Require(!digits.empty());
        _rest.remove_prefix(digits.size());
        return *Text::ParseInt(digits);
    }

    /// Counts no further than it takes to tell a year from anything else.
    size_t DigitsAhead() const {
        const std::string_view ahead = _rest.substr(0, 5);
        return std::min(ahead.find_first_not_of("0123456789"), ahead.size());
    }

    bool Skip(std::string_view expected) {
        // Nothing is consumed without a match, so callers can try one alternative after another.
        if (!Text::EqualsIgnoringCase(_rest.substr(0, expected.size()), expected)) return false;
        _rest.remove_prefix(expected.size());
        return true;
    }

    static void Require(bool holds) {
        if (!holds) throw std::out_of_range("Not a date.");
    }

    // A view into the caller's text, which must outlive the reader.
    std::string_view _rest;
};

}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::optional<DateTime> time = ParseRoundTrip(text);
    return time && time->Kind() == EDateTimeKind::Utc ? time->ToLocal() : time;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    try {
        return DateTimeReader(text).Read();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}
