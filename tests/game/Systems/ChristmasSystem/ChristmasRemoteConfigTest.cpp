/*
 * Checks which access window the remote configuration opens at a given moment. A test sets the
 * JSON record and the clock, then asks the handler, which is a plain member and reads both at the
 * time of the call. Because of this one handler can serve many records and dates in turn.
 */
#include "game/Systems/ChristmasSystem/ChristmasRemoteConfig.h"

#include "engine/Core/Time/WallClock.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Christmas {

using namespace Engine;

class ChristmasRemoteConfigTest : public EngineTest {
protected:
    ChristmasRemoteConfigTest() { MountGameContent(); }

    static void SetRemote(std::string_view json) { ChristmasRemoteConfigParameter().SetValue(std::string(json)); }
    // The date is in UTC and the three hours are the local offset. A comparison with local time
    // would miss the boundaries tested below.
    static void At(int day, int hour = 0, int second = 0) {
        WallClock::Set(DateTime(2026, 12, day, hour, 0, second), TimeSpan::FromHours(3));
    }

    ChristmasRemoteConfigHandler handler;
};

TEST_F(ChristmasRemoteConfigTest, TheWindowRunsFromEarlyAccessThroughTheEventToLateAccessInUtc) {
    SetRemote(
        R"({"IsFeatureEnabled": true, "EarlyAccessTime": "2026-12-10 00:00:00", "StartTime": "2026-12-15 00:00:00",
                  "FinishTime": "2026-12-26 00:00:00", "LateAccessTime": "2026-12-28 00:00:00"})");
    struct Moment {
        int day, hour, second;
        bool early, event, late;
    };
    // Both ends of the event are inclusive, and late access begins one second after the finish and
    // includes its own last moment. No row has two windows open, and there is no gap between them.
    for (const auto& [day, hour, second, early, event, late] : {
             Moment{9, 23, 0, false, false, false},
             {10, 0, 0, true, false, false},
             {14, 23, 0, true, false, false},
             {15, 0, 0, false, true, false}, // the start belongs to the event, not to early access
             {26, 0, 0, false, true, false}, // and so does the finish
             {26, 0, 1, false, false, true},
             {28, 0, 0, false, false, true},
             {28, 0, 1, false, false, false},
         }) {
        At(day, hour, second);
        const std::string when = fmt::format("{}/{}:{}", day, hour, second);
        EXPECT_EQ(handler.IsEarlyAccessTimeNow(), early) << when;
        EXPECT_EQ(handler.IsEventTimeNow(), event) << when;
        EXPECT_EQ(handler.IsLateAccessTimeNow(), late) << when;
        EXPECT_EQ(handler.CanAccessEvent(), early || event || late) << when;
    }

    // One day before the start, the time until the end is zero, since the event is not running
    // yet. Once it runs, the time until the start is zero instead.
    At(14);
    EXPECT_EQ(handler.GetTimeRemainingUntilStart(), TimeSpan::FromDays(1));
    EXPECT_EQ(handler.GetTimeRemainingUntilEnd(), TimeSpan());
    At(25);
    EXPECT_EQ(handler.GetTimeRemainingUntilStart(), TimeSpan());
    EXPECT_EQ(handler.GetTimeRemainingUntilEnd(), TimeSpan::FromDays(1));
}

TEST_F(ChristmasRemoteConfigTest, WithoutAUsableRecordOrWithTimesThatCannotBeReadTheWindowIsClosed) {
    // The 20th lies between the start and finish dates used below, so a closed window comes from
    // the record and not from the date.
    At(20);
    for (const std::string_view text : {
             "",
             "null",
             "{broken",
             R"({"IsFeatureEnabled": false, "StartTime": "2026-12-15 00:00:00", "FinishTime": "2026-12-26 00:00:00"})",
             R"({"IsFeatureEnabled": true, "StartTime": "soon", "FinishTime": "2026-12-26 00:00:00"})",
             R"({"IsFeatureEnabled": true, "StartTime": "2026-12-15 00:00:00", "FinishTime": "never"})",
         }) {
        // A switched-off record with good times and a switched-on record with one unreadable time
        // must give the same answer: no access and zero for both remaining times.
        SetRemote(text);
        TakeErrors();
        EXPECT_FALSE(handler.IsEventTimeNow()) << text;
        EXPECT_FALSE(handler.CanAccessEvent()) << text;
        EXPECT_EQ(handler.GetTimeRemainingUntilEnd(), TimeSpan()) << text;
        EXPECT_EQ(handler.GetTimeRemainingUntilStart(), TimeSpan()) << text;
    }
    SetRemote("null");
    // The record is compared as JSON, which covers the switch and all four times in one check.
    const std::string current = ToJson(ChristmasRemoteConfigParameter::Current());
    TakeErrors();
    EXPECT_EQ(current,
              R"({"IsFeatureEnabled":false,"EarlyAccessTime":"01/01/0001 00:00:00","StartTime":"01/01/0001 00:00:00",)"
              R"("FinishTime":"01/01/0001 00:00:00","LateAccessTime":"01/01/0001 00:00:00"})")
        << "off, and every time the minimum date";
}

}
