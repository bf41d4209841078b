/*
 * Checks when a live event counts as active, when its decorations show, and how remote settings
 * and time offsets change that. The fixture writes an event with id 5 and activates the database
 * and definition modules, so that a spawned toggle can find it by that id. Each test sets the wall
 * clock before it asks about the event.
 */
#include "engine/Core/Time/WallClock.h"
#include "framework/Core/Database/DatabaseModule.h"
#include "framework/Core/Definitions/DefinitionModule.h"
#include "game/Systems/EventSystem/LiveEventObjectToggle.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Core {

using namespace Engine;

// The using declaration makes ApplyConfig public, so the tests can hand over a remote record
// directly.
class FairData final : public Velmor::RemoteConfig::ALiveEventSystemData {
public:
    using ALiveEventSystemData::ApplyConfig;
};

ENGINE_TYPE(FairData, Velmor::RemoteConfig::ALiveEventSystemData);

class LiveEventTest : public EngineTest {
protected:
    LiveEventTest() {
        WriteContent("Definitions/Fair.yaml", R"(
            type: LiveEventDefinition
            id: 5
            liveEventData:
              type: FairData
              isFeatureEnabled: true
              earlyAccessTimeString: "2026-06-08"
              startTimeString: "2026-06-10"
              finishTimeString: "2026-06-20"
        )");
        WriteContent("Databases.yaml",
                     "{type: DatabaseModule, databases: [{type: DefinitionDatabase, folders: [Definitions]}]}");
        Content::Load<Velmor::Core::DatabaseModule>("Databases").Activate();
        Velmor::Core::DefinitionModule().Activate();
    }

    static LiveEventDefinition& Fair() { return Content::Load<LiveEventDefinition>("Definitions/Fair"); }
    // Spawns a new toggle on each call, so the answer reflects the clock and the event settings at
    // that moment.
    bool IsDecorated() { return Spawn("LiveEventObjectToggle: {triggerOnStart: true, eventDefinition: 5}").IsActive(); }
};

TEST_F(LiveEventTest, ItIsActiveFromEarlyAccessAndDecoratedFromItsStartUntilItsFinish) {
    for (const auto& [day, isActive, isDecorated] :
         {std::tuple{7, false, false}, {8, true, false}, {10, true, true}, {20, false, false}}) {
        // The clock is set in UTC, with local time five hours behind. On day 8 it is still 19:00
        // on day 7 locally, yet early access has begun, so these times are read as UTC. Day 20 is
        // already over, so the finish itself is excluded.
        WallClock::Set(DateTime(2026, 6, day), TimeSpan::FromHours(-5));
        EXPECT_EQ(Fair().IsActive(), isActive) << day;
        EXPECT_EQ(Fair().IsEarlyAccess(), isActive && !isDecorated) << day;
        EXPECT_EQ(IsDecorated(), isDecorated) << day;
    }
    EXPECT_FALSE(Spawn("LiveEventObjectToggle: {triggerOnEnable: true}").IsActive());
}

TEST_F(LiveEventTest, ARemoteRecordReplacesTheSwitchAndTheTimes) {
    WallClock::Set(DateTime(2026, 6, 15));
    FairData& fair = *Fair().GetEventData<FairData>();
    // Without the record, 15 June lies inside the event, so the switch alone hides the decoration.
    // The start "soon" is no readable time, yet the event still counts as started with zero time
    // left to start. The new finish leaves one day where the old one left five.
    fair.ApplyConfig({.IsFeatureEnabled = false, .StartTime = "soon", .FinishTime = "06/16/2026 00:00:00"});

    EXPECT_FALSE(IsDecorated());
    EXPECT_TRUE(fair.IsTimeStarted());
    EXPECT_EQ(fair.TimeToStart(), TimeSpan());
    EXPECT_EQ(fair.TimeToFinish(), TimeSpan::FromDays(1));
}

TEST_F(LiveEventTest, ATimeWithAnOffsetIsTheSameMomentOnEitherClock) {
    WallClock::Set(DateTime(2026, 6, 15), TimeSpan::FromHours(-5));
    for (const std::string useLocalTime : {"false", "true"}) {
        FairData fair;
        ReadJson(fair, R"({"finishTimeString": "2026-06-15T03:00:00Z", "useLocalTime": )" + useLocalTime + "}");
        EXPECT_EQ(fair.TimeToFinish(), TimeSpan::FromHours(3)) << useLocalTime;

        // Three o'clock at +02:00 is 01:00 UTC, one hour after the clock's midnight UTC, whichever
        // clock the event uses.
        fair.ApplyConfig({.StartTime = "2026-06-15T03:00:00+02:00"});
        EXPECT_EQ(fair.TimeToStart(), TimeSpan::FromHours(1)) << useLocalTime;
    }
}

TEST_F(LiveEventTest, AskingForOtherSettingsIsLogged) {
    EXPECT_FALSE(Fair().GetEventData<Sprite>("Open"));
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr(
                    "Unknown LiveEvent data type. Accessed 'Sprite' in 'Open()', but type is 'FairData'!")));
}

}
