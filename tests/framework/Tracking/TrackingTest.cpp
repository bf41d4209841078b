/*
 * Drives the tracking module from its YAML configuration to what it logs, stores and records. An
 * event enters through `Track`, is completed from its row of `Tracking.yaml` and from a data
 * provider, and comes out as a log line and as an entry of the query storage, which also writes a
 * recording to the test's folder. The fixture's constructor boots nothing, so a test calls `Start`
 * before it looks up the system or its storage. A second `Start` over the same folder plays the
 * part of a restart, and a recording put there beforehand is restored by it.
 */
#include "engine/App/Application.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Text/Text.h"
#include "engine/Core/Time/WallClock.h"
#include "engine/Ui/Controls/Button.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Query/QueryDataStorage.h"
#include "framework/Tracking/Query/SearchQuery.h"
#include "framework/Tracking/TrackingModule.h"
#include "framework/Tracking/Triggers/EventLocationTrigger.h"
#include "tests/Support/EngineTest.h"

namespace Velmor::Tracking {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class TrackingTest : public EngineTest {
protected:
    // The rows are keyed by the number that a test passes, padded to five digits: 42 is `QM00042`.
    // Rows 43 and 44 ask for the same feature and differ in `qaPass`, which the grading test
    // relies on. Of the two log adapters just the second is active in a release build.
    TrackingTest() {
        WriteContent("Tracking.yaml", R"(
            type: TrackingModule
            config:
              data:
                QM00042: {feature: settings, action: click, itemCount: "{'click':1}"}
                QM00043: {feature: shop}
                QM00044: {feature: shop, qaPass: OK}
                QM00050: {eventName: jt_progression, action: Complete}
            adapterCreators:
              - {type: LogAdapterCreator}
              - {type: LogAdapterCreator, activeInReleaseBuild: true}
              - {type: QueryAdapterCreator, activeInReleaseBuild: true}
        )");
        // The numbers differ so that a log line tells which getter it came from: 9 is the main
        // progression, 12 the current one. None of this counts until a test hands `_game` to
        // `SetTrackingDataProvider`; until then the stub's values appear, such as -1 and `MOCK
        // Data`.
        _game.MainProgressionGetter = [] { return 9; };
        _game.CurrentProgressionGetter = [] { return 12; };
        _game.LevelNameGetter = [] { return "Level12"; };
        _game.LevelInfoGetter = [] { return EventLevelInfo(1, 2, 3); };
    }

    // The version, the clock and the data folder have to be in place before the module is
    // activated, because the recording lies in that folder and bears the version and the date in
    // its name. The seven digits of the second's fraction return in the recorded time stamp, so a
    // loss of precision would show.
    void Start() {
        Reboot();
        Application::SetInfo({.version = "1.4"});
        WallClock::Set(*DateTime::ParseRoundTrip("2026-06-15T12:00:00.1234567Z"), TimeSpan::FromHours(2));
        DataFolder::Open(folder.Path());
        Content::Load<TrackingModule>("Tracking").Activate().Result();
    }

    static Ref<ITrackingSystem> System() { return Systems::SystemProvider::Get<ITrackingSystem>(); }
    static QueryDataStorage& Storage() { return *System()->QueryStorage().As<QueryDataStorage>(); }
    std::filesystem::path Recording() const { return folder / "V2_(QM_v1.4)_06-15.trq"; }
    std::vector<std::string> RecordedLines() const { return Text::Split(Files::Read(Recording()).value(), '\n'); }

    // The indices follow the order in which the storage holds the events, so a test can name an
    // event by when it was tracked. An exception of the query passes through to the caller.
    static std::vector<int> Search(std::string text) {
        const SearchQuery query(std::move(text));
        std::vector<int> found;
        for (int i = 0; i < Storage().EventCount(); ++i)
            if (query.Match(Storage().QueryEvents()[i])) found.push_back(i);
        return found;
    }

    TrackingDataProvider _game;
};

}

TEST_F(TrackingTest, AnEventIsFilledInFromItsRowAndTheStubUnlessTheCallerSaysOtherwise) {
    // Without a started module the call reports an error and returns.
    Track::GameEvent(42);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("EventTracker not present in Track.")));

    Start();
    // Switched off for a release build, which is no failure.
    EXPECT_THAT(Logged(), Contains("[Tracking] (1/3) Adapter not wanted in this build: LogAdapter"));
    Track::Automatic(42);
    EXPECT_EQ(Logged().back(), "[TRACK] QM00042: | Name: <game_event> | Action: <click> <> | Feature: <settings> | "
                               "Location: <> | Scene: <MOCK Data> | Level: <> | Main Progression: <-1> | ItemId: <> | "
                               "ItemCount: <{'click':1}> | TransactionId: <>");
    // What the caller gives wins over the row: `settings` becomes `shop`, and the row's click
    // count gives way to a price.
    Track::Automatic(42, {.Feature = "shop", .Location = CoreEventLocations::popup, .ItemCount = {"EUR", 4.99f}});
    EXPECT_THAT(Logged().back(), HasSubstr("Feature: <shop> | Location: <popup>"));
    EXPECT_THAT(Logged().back(), HasSubstr("<{'EUR':4.99}>"));

    // 45 is a gap between the rows and gives one error; 51 lies past the last row, 50, and gives
    // two. Neither is stored, so the count stays at the two events tracked above.
    Track::Automatic(45);
    Track::Automatic(51);
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to log automatic event with ID QM00045. Unknown Event ID.",
                                          EndsWith("out of bounds: 51"), HasSubstr("QM00051")));
    EXPECT_EQ(Storage().EventCount(), 2);
}

TEST_F(TrackingTest, AProgressionRowIsALevelProgressionOnlyInTheMainLevelsAndForAKnownAction) {
    Start();
    System()->SetTrackingDataProvider(_game);
    Track::Automatic(50);
    EXPECT_EQ(Logged().back(), "[TRACK] Level Progression Event | LevelId: <12> | LevelName: <Level12>");
    // The event takes another form in the log, but it is still stored, and once.
    EXPECT_EQ(Storage().EventCount(), 1);

    // An action that is no level progression is complained about first and then logged as a plain
    // event, which is why the last line is the event and not the complaint.
    Track::Automatic(50, {.Action = "retry"});
    EXPECT_THAT(Logged(), Contains(HasSubstr("Action 'retry' is not supported!")));
    EXPECT_THAT(Logged().back(), StartsWith("[TRACK] QM00050: | Name: <jt_progression> | Action: <retry>"));

    // The getter is set after `_game` was handed over and still takes effect on the next event, so
    // `_game` must stay alive while events are tracked.
    _game.ProgressionTypeGetter = [] { return "challenge"; };
    Track::Automatic(50);
    EXPECT_THAT(Logged().back(), StartsWith("[TRACK] QM00050: | Name: <jt_progression> | Action: <Complete>"));

    // The level info 1, 2, 3 is padded to four digits. The third progression field holds all three
    // parts joined, not the third alone.
    Track::CustomProgressionEvent(CustomProgressionEvent(EProgressionAction::Fail), {}, 2.5);
    EXPECT_THAT(Logged().back(), HasSubstr("<fail> | jtProgression1: <0001> | jtProgression2: <0002> | "
                                           "jtProgression3: <0001-0002-0003>"));
    EXPECT_THAT(Logged().back(), EndsWith("Main Progression: <9> | Duration: <2.5>"));
}

TEST_F(TrackingTest, TheRecordingFollowsFocusAndOutlastsARestartWhateverAFieldHolds) {
    Start();
    System()->SetTrackingDataProvider(_game);
    // The detail holds the recording's field separator, a line break, its comment mark and a
    // carriage return. The separator and both breaks become spaces, so the event stays on one line
    // and the comment mark cannot begin one.
    Track::Automatic(42, {.ActionDetail = "a×b\n// c\r"});
    // Losing focus closes the recording and regaining it opens another section in the same file.
    // Event 43 falls between the two and is not written. The last expected line is empty because
    // the file ends with a line break.
    Application::OnFocus(false);
    Track::Automatic(43);
    Application::OnFocus(true);
    Application::OnQuit();
    EXPECT_THAT(RecordedLines(), ElementsAre("// start recording",
                                             "2×134259984001234567×QM00042×game_event×settings×click×a b // c ×××"
                                             "{'click':1}××0001-0002-0003×Level12×9",
                                             "// stop recording", "// start recording", "// stop recording", ""));
    // Taken before the restart, to be compared with the time that is read back from the file.
    const DateTime time = Storage().Events()[0].Time;

    // Version, date and folder are the same again, so the same file is found and its one event
    // restored, without event 43.
    Start();
    ASSERT_EQ(Storage().EventCount(), 1);
    const CustomGameEvent restored = Storage().Events()[0];
    EXPECT_EQ(restored.Time, time);
    EXPECT_EQ(restored.ItemCount.Primary, EventValue("click", 1));
    EXPECT_EQ(restored.LevelInfo.Tertiary, "0003");
    EXPECT_EQ(restored.PlayerProgression, 9);
}

TEST_F(TrackingTest, BrokenLinesOfARecordingDoNotHideTheGoodOnes) {
    // A time that is no number, a line with an invalid UTF-8 byte, the lowest 64-bit number as a
    // time, and a last line that breaks off. The third must survive its neighbours.
    Files::Replace(Recording(),
                   "2×soon×QM00042×××××××××××1\n\xFF×\n2×-9223372036854775808×QM00043×××××××××××1\n2×1×QM");
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[Tracking] Failed to restore query data from V2_")));
    // Index 1 and not 0: another entry stands before it. All the broken lines together give a
    // single error, and recording goes on in the same file.
    EXPECT_THAT(Search("(id=43)"), ElementsAre(1));
    EXPECT_THAT(RecordedLines(), Contains("// start recording"));
}

TEST_F(TrackingTest, RecordedEventsAreGradedAndCanBeSearched) {
    using enum ETrackingValidity;
    Start();
    std::vector<ETrackingValidity> reported;
    Storage().OnMismatchFound.Subscribe(this, [&](ETrackingValidity grade) { reported.push_back(grade); });
    // The row of 43 asks for `shop`. The same word passes unreported, `Shop` differs in case alone
    // and is indecisive, and `offer` is invalid.
    for (const char* feature : {"shop", "Shop", "offer"}) Track::GameEvent(43, {.Feature = feature});
    // `SHOP` would be indecisive too, but the row's `qaPass` makes the entry as a whole valid, so
    // nothing is reported. The field keeps its own grade, as checked below.
    Track::GameEvent(44, {.Feature = "SHOP"});
    // Event 7 has no row to differ from and counts as valid.
    Track::GameEvent(7, {.TransactionId = "t1"});
    EXPECT_THAT(reported, ElementsAre(Indecisive, Invalid));
    const QueryDataEntry& signedOff = Storage().QueryEvents()[3];
    EXPECT_EQ(signedOff.GetFieldValidity(signedOff.Config().Feature), Indecisive);

    EXPECT_THAT(Search("(validity=valid)"), ElementsAre(0, 3, 4));
    // Conditions are joined by "and", and `=` looks for a part of the value whatever its case.
    // Entry 3 has the feature but the id 44.
    EXPECT_THAT(Search("(feature=sho) (ID=43)"), ElementsAre(0, 1));
    // `==` asks for the whole value, and no feature is just `sho`. Spaces inside the brackets do
    // no harm.
    EXPECT_THAT(Search("( feature == sho )"), ElementsAre());
    // Beside a usable condition the free text does not narrow the result. In the next search the
    // id is no number, and the text alone finds `t1`, whatever its case.
    EXPECT_THAT(Search("(id=QM00044) anything"), ElementsAre(3));
    EXPECT_THAT(Search("(id=abc) T1"), ElementsAre(4));
    EXPECT_THAT(Search("(title=INVALID) (t1"), ElementsAre());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Missing ')'")));
    EXPECT_THROW(Search("(validity=maybe)"), std::invalid_argument);
}

TEST_F(TrackingTest, TriggersActOnTheirButtonsPresses) {
    Start();
    // The dot in `buttonTrigger` refers to the entity itself. Id 60 has no row, so the trigger's
    // own fields fill the event.
    Button& button = *Spawn(R"(
        Button:
        GameActionClickTrackTrigger: {eventId: 60, feature: shop, trackClickCount: true}
        EventLocationTrigger: {key: offer, location: hud, buttonTrigger: .}
    )")
                          .GetComponent<Button>();
    // Spawning the trigger sets no location; the press does.
    EXPECT_EQ(EventLocationTracker::GetLocation("offer"), "");
    button.Click();
    button.Click();
    EXPECT_EQ(EventLocationTracker::GetLocation("offer"), "hud");
    EXPECT_THAT(Logged().back(), HasSubstr("QM00060: | Name: <game_event> | Action: <click> <> | Feature: <shop>"));
    // The count includes the press being tracked: the second click says 2.
    EXPECT_THAT(Logged().back(), HasSubstr("<{'click':2}>"));
}

}
