/*
 * Runs a daily listener against a wall clock that the tests set and jump. Registering a listener
 * reads its stored period, may trigger it at once and leaves it waiting for the next local
 * midnight. Later triggers come from stepped frames after the clock has moved. The period is kept
 * in StoredSettings under "Schedule" followed by the listener's type name, so tests that start
 * from a given period must store it before registering.
 */
#include "game/Core/Schedule/ScheduleSystem.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Time/WallClock.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Core {

using namespace Engine;

struct DailyChore final : Object, IScheduleListener {
    void TriggerScheduleComplete() override { ++count; }

    int count = 0;
};

class ScheduleSystemTest : public EngineTest {
protected:
    // With the offset of two hours, local time is 22:00 on June 15, two hours before midnight.
    ScheduleSystemTest() { WallClock::Set(DateTime(2026, 6, 15, 20), TimeSpan::FromHours(2)); }

    ScheduleSystem schedules;
    DailyChore chore;
};

TEST_F(ScheduleSystemTest, AListenerIsTriggeredOnceAfterLocalMidnight) {
    schedules.RegisterListener(chore);
    schedules.RegisterListener(chore);
    EXPECT_EQ(Logged().back(), "Schedule listenerDailyChore already registered.");
    EXPECT_EQ(chore.GetRemainingTime(), TimeSpan::FromHours(2));
    StepFrames(2);
    EXPECT_EQ(chore.count, 0);

    // Fifty hours after 22:00 on June 15 is midnight at the start of June 18. Three midnights have
    // come by then, but the listener is triggered once and the next turn is June 19.
    WallClock::Jump(TimeSpan::FromHours(2 + 48));
    StepFrames(2);
    EXPECT_EQ(chore.count, 1);
    EXPECT_EQ(StoredSettings::GetString("ScheduleDailyChore"),
              R"({"startTimeString":"06/18/2026 00:00:00","nextTriggerTimeString":"06/19/2026 00:00:00"})");

    schedules.UnregisterListener(chore);
    WallClock::Jump(TimeSpan::FromDays(1));
    StepFrames(2);
    EXPECT_EQ(chore.count, 1);
    // Removing a listener that is no longer registered is an error.
    schedules.UnregisterListener(chore);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ScheduleSystemTest, AStoredDeadlineThatIsPastOrUnreadableTriggersAtOnce) {
    // Local time is 22:00:00. A deadline one second ahead waits, one equal to now already counts
    // as past, and unreadable ones trigger.
    for (const auto& [stored, count] : {std::pair{R"({"nextTriggerTimeString":"06/15/2026 22:00:01"})", 0},
                                        {R"({"nextTriggerTimeString":"06/15/2026 22:00:00"})", 1},
                                        {R"({"nextTriggerTimeString":"soon"})", 1},
                                        {"{", 1}}) {
        StoredSettings::SetString("ScheduleDailyChore", stored);
        DailyChore returning;
        schedules.RegisterListener(returning);
        EXPECT_EQ(returning.count, count) << stored;
        EXPECT_GT(returning.GetRemainingTime(), TimeSpan()) << stored;
    }
    // The loop's listeners were destroyed without being unregistered, so these frames run the
    // update after they are gone.
    StepFrames(2);
}

// A clock set back, or a schedule from elsewhere: the period counts as one that started today.
TEST_F(ScheduleSystemTest, APeriodThatStartsAfterNowStartsAgainTodayWithoutATrigger) {
    StoredSettings::SetString(
        "ScheduleDailyChore",
        R"({"startTimeString":"06/20/2026 00:00:00","nextTriggerTimeString":"06/21/2026 00:00:00"})");
    schedules.RegisterListener(chore);
    EXPECT_EQ(chore.count, 0);
    // The stored start of June 20 is dropped and the period ends at the next midnight, two hours
    // away.
    EXPECT_EQ(chore.GetRemainingTime(), TimeSpan::FromHours(2));
    WallClock::Jump(TimeSpan::FromHours(2));
    StepFrames(2);
    EXPECT_EQ(chore.count, 1);
}

// A turn stored more than a period ahead, from a schedule from elsewhere, would hold back the day's work for years: the
// period ends one period after its start instead.
TEST_F(ScheduleSystemTest, ATurnMoreThanAPeriodAheadEndsThePeriodOnePeriodAfterItsStart) {
    struct Case {
        const char* start;
        const char* next;
        int count;
    };
    // A start on June 14 ends its period on June 15 at 00:00, which is past, so it triggers. A
    // start on June 15 ends on June 16, still two hours ahead. An unreadable start triggers, and
    // the last case is an ordinary period that stays as stored.
    for (const Case& each :
         {Case{"06/14/2026 00:00:00", "01/01/2030 00:00:00", 1}, Case{"06/15/2026 00:00:00", "01/01/2030 00:00:00", 0},
          Case{"soon", "01/01/2030 00:00:00", 1}, Case{"06/15/2026 00:00:00", "06/16/2026 00:00:00", 0}}) {
        SCOPED_TRACE(each.start + std::string(" ") + each.next);
        StoredSettings::SetString(
            "ScheduleDailyChore",
            fmt::format(R"({{"startTimeString":"{}","nextTriggerTimeString":"{}"}})", each.start, each.next));
        DailyChore returning;
        schedules.RegisterListener(returning);
        EXPECT_EQ(returning.count, each.count);
        EXPECT_EQ(returning.GetRemainingTime(), TimeSpan::FromHours(2));
        EXPECT_THAT(StoredSettings::GetString("ScheduleDailyChore"), testing::HasSubstr("06/16/2026 00:00:00"));
        schedules.UnregisterListener(returning);
    }
}

}
