/*
 * Checks dates, time spans and the wall clock against fixed values. The fixture sets the clock to
 * Noon in a zone 3.5 hours behind UTC, so that a mix-up of local and universal time, or a lost
 * half hour, shows in the results. The last test gives up that clock and uses the system's zone
 * instead.
 */
#include "engine/Core/Time/DateTime.h"

#include "engine/Core/Time/WallClock.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/ScopedVariable.h"

#include <ctime>

namespace Engine {

class DateTimeTest : public EngineTest {
protected:
    static inline const DateTime Noon{2026, 6, 15, 12, 0, 0, EDateTimeKind::Utc};

    DateTimeTest() { WallClock::Set(Noon, TimeSpan::FromHours(-3.5)); }
};

TEST_F(DateTimeTest, AgreesWithOtherCountsOfTime) {
    EXPECT_EQ(Noon.ToUnixSeconds(), 1781524800);
    // A file time counts in UTC, so the local form of Noon must give the same number as Noon
    // itself.
    EXPECT_EQ(Noon.ToLocal().ToFileTime(), 134259984000000000);
    EXPECT_EQ(DateTime::FromFileTime(134259984000000000).ToRoundTrip(), "2026-06-15T08:30:00.0000000-03:30");
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621355968000000000);
}

TEST_F(DateTimeTest, KeepsItsKindWhenStored) {
    const DateTime utc = Noon + TimeSpan::FromTicks(1234567);
    for (const DateTime time : {utc, utc.ToLocal(), utc.WithKind(EDateTimeKind::Unspecified)}) {
        DateTime read;
        read.Read(time.Write());
        EXPECT_EQ(read.ToRoundTrip(), time.ToRoundTrip());
        EXPECT_EQ(DateTime::Unpack(time.Pack()).ToRoundTrip(), time.ToRoundTrip());
    }
    // A local time is packed as its UTC ticks with the top bit set, not as its local ticks.
    EXPECT_EQ(utc.ToLocal().Pack(), INT64_MIN + utc.Ticks());
}

TEST_F(DateTimeTest, WritesInvariantTextAndPatterns) {
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
    // The fraction .0999 is cut to .099; rounding would give .100.
    EXPECT_EQ(Noon.AddSeconds(61.0999).ToString("yy-M-dd HH:mm:ss.fff"), "26-6-15 12:01:01.099");
    EXPECT_EQ(fmt::format("{} {}", TimeSpan::FromDays(1), TimeSpan::FromSeconds(-90.5)),
              "1.00:00:00 -00:01:30.5000000");
}

TEST_F(DateTimeTest, ParsesInvariantAndIsoText) {
    // A text with a zone becomes local time: 18:00 at +01:00 is 17:00 UTC, and so 13:30 here.
    // Digits beyond the seventh are dropped, as a tick is 100 nanoseconds.
    const std::pair<const char*, const char*> texts[] = {
        {"12/24/2024 18:00:00", "2024-12-24T18:00:00.0000000"},
        {"2/29/2024 12:05 am", "2024-02-29T00:05:00.0000000"},
        {" 2024-12-24 ", "2024-12-24T00:00:00.0000000"},
        {"2024-12-24T01:00:00.123456789Z", "2024-12-23T21:30:00.1234567-03:30"},
        {"2024-12-24T18:00+0100", "2024-12-24T13:30:00.0000000-03:30"},
    };
    for (const auto& [text, expected] : texts)
        EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToRoundTrip(), expected);

    // Among them are a month of 24, a leap day in a common year, an hour of 24 and an offset
    // beyond a day.
    for (const char* text : {"", "soon", "24/12/2024", "2023-02-29", "0000-01-01", "1/2/3", "2024-12-24T24:00:00",
                             "2024-12-24T18", "2024-12-24 18:00:00 or so", "2024-12-24T18:00:00+25:00"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST_F(DateTimeTest, StopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime::Min().AddDays(-1), DateTime::Min());
    // Results outside the calendar stop at its ends instead of overflowing.
    EXPECT_EQ(Noon.AddDays(1e300).ToString(), "12/31/9999 23:59:59");
    EXPECT_EQ(DateTime::FromFileTime(INT64_MAX).Year(), 9999);
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN), DateTime::Min());
}

TEST_F(DateTimeTest, ASetClockFollowsFramesAndJumps) {
    // 600 frames make 10 seconds, at 60 a second.
    StepFrames(600);
    EXPECT_EQ(WallClock::UtcNow(), Noon.AddSeconds(10));

    WallClock::Jump(TimeSpan::FromHours(15));
    EXPECT_EQ(WallClock::UtcNow().Day(), 16);
    // After the jump it is 03:00:10 on the 16th in UTC, but still 23:30:10 on the 15th in local
    // time.
    EXPECT_EQ(WallClock::Today(), DateTime(2026, 6, 15));
}

TEST_F(DateTimeTest, TheSystemsZoneHasSummerTime) {
    // Without this the offset set by the fixture would hold instead of TZ.
    Reboot();
    {
        const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
        EXPECT_EQ(Noon.ToLocal().ToRoundTrip(), "2026-06-15T14:00:00.0000000+02:00");
        // The clocks go from 2:00 to 3:00 on this day: 1:30 is still one hour ahead of UTC, 3:30
        // already two. In October 1:30 comes before the change back, so it is two hours ahead.
        EXPECT_EQ(DateTime(2026, 3, 29, 1, 30).ToUtc(), DateTime(2026, 3, 29, 0, 30));
        EXPECT_EQ(DateTime(2026, 3, 29, 3, 30).ToUtc(), DateTime(2026, 3, 29, 1, 30));
        EXPECT_EQ(DateTime(2026, 10, 25, 1, 30).ToUtc(), DateTime(2026, 10, 24, 23, 30));
    }
    // The C library holds on to the zone it read last, so it has to read TZ again after the block.
    tzset();
}

}
