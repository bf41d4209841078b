/*
 * Checks how the activity tracker counts sessions and days against a clock set by hand. Building a
 * tracker is what records a session, so the tests build one wherever the game would start. The
 * trackers of one test share the stored settings, through which a later one learns of those before
 * it.
 */
#include "game/Systems/PlayerActivityTrackerSystem/PlayerActivityTrackerSystem.h"

#include "engine/App/Application.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Time/WallClock.h"
#include "game/Core/Events/LevelEvents.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Core {

using namespace Engine;

namespace {

class PlayerActivityTrackerSystemTest : public EngineTest {
protected:
    PlayerActivityTrackerSystemTest() {
        Application::SetInfo({.version = "2.0"});
        // 20:00 UTC with a three-hour offset is 23:00 local time, an hour short of midnight.
        WallClock::Set(DateTime(2026, 6, 15, 20, 0, 0, EDateTimeKind::Utc), TimeSpan::FromHours(3));
    }
};

TEST_F(PlayerActivityTrackerSystemTest, CountsSessionsByTheLocalDay) {
    const PlayerActivityTrackerSystem first;
    EXPECT_FALSE(first.IsLoggedInToday());
    EXPECT_TRUE(first.IsFirstDayPlayerInstalled());
    EXPECT_TRUE(first.IsFirstVersionInstalled());
    LevelEvents::OnCatMadeTheFirstMove(1);
    EXPECT_EQ(first.LevelsPlayedThisSession(), 1);

    const PlayerActivityTrackerSystem second;
    EXPECT_TRUE(second.IsLoggedInToday());
    EXPECT_EQ(second.SessionsPlayedToday(), 2);

    // The jump leads to 22:00 UTC, still 15 June, but to 01:00 on 16 June locally. The daily count
    // therefore restarts at 1 while the total goes on to 3.
    WallClock::Jump(TimeSpan::FromHours(2));
    const PlayerActivityTrackerSystem afterMidnight;
    EXPECT_EQ(afterMidnight.SessionsPlayedToday(), 1);
    EXPECT_EQ(afterMidnight.PlayedSessionCount(), 3);
    EXPECT_FALSE(afterMidnight.IsFirstDayPlayerInstalled());
    EXPECT_EQ(StoredSettings::GetString("PlayerActivity_FirstLoginTime_Utc"), "2026-06-15T20:00:00.0000000Z");
    EXPECT_EQ(StoredSettings::GetString("PlayerActivity_LastLoginTime_Local"), "2026-06-16T01:00:00.0000000+03:00");
}

TEST_F(PlayerActivityTrackerSystemTest, APlayerWithProgressButNoSessionsIsNotNew) {
    // A stored level without stored sessions counts as one earlier session, so this tracker
    // records the second.
    StoredSettings::SetInt("LastLevelIndex", 12);
    const PlayerActivityTrackerSystem activity;

    EXPECT_EQ(activity.PlayedSessionCount(), 2);
    EXPECT_FALSE(activity.IsFirstVersionInstalled());
    EXPECT_EQ(StoredSettings::GetString("PlayerActivity_FirstLoginTime_Local"), "2000-01-01T00:00:00.0000000");
    EXPECT_EQ(StoredSettings::GetString("PlayerActivity_LastLoginVersion"), "2.0");
}

}

}
