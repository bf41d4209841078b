/*
 * Checks the Christmas event from the saved score to the granted gift, along with the tree that
 * displays the score and the ornament booster. The fixture writes its own small content, then
 * activates the save, the databases and the definitions. Start() sets the clock and the score and
 * spawns a controller; Tree() spawns a tree that reads the score last viewed from the save.
 * Controllers and trees share their state through that save, so a test can destroy one, start
 * another and see what was kept. The clock has to be set before the controller is spawned, because
 * the date decides between early access, the running event and its end.
 */
#include "game/Systems/ChristmasSystem/ChristmasController.h"

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "game/Systems/ChristmasSystem/ChristmasTree/ChristmasTreeController.h"
#include "game/Systems/ChristmasSystem/OrnamentBooster.h"

#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Time/WallClock.h"
#include "engine/Scene/Scene.h"
#include "framework/Core/Database/DatabaseModule.h"
#include "framework/Core/Definitions/DefinitionModule.h"
#include "game/Cheats/ChristmasCheatExtension.h"
#include "game/Systems/SaveGameSystem/Persistent.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Christmas {

using namespace Engine;
using Core::SaveGameSystem;

namespace {

/// A gift that counts how often it was given, and saves, as a gift of coins does.
class Gift final : public Velmor::Rewards::ARewardDefinition {
public:
    // Given is not described, so it is a count kept at run time and not a field of the content.
    static void Describe(TypeBuilder<Gift>&) {}
    // Saving inside the grant exposes the order of steps: a controller that noted the gift only
    // after granting it could put a write without the note on disk first.
    void ProcessReward(int) override {
        ++Given;
        SaveGameSystem::Save();
    }
    int Given = 0;
};

// Lets the content below name this class as "type: Gift".
ENGINE_TYPE(Gift, Velmor::Rewards::ARewardDefinition);

class ChristmasEventTest : public EngineTest {
protected:
    ChristmasEventTest() {
        // Three milestones of 2, 3 and 1 ornaments; the last gives the same gift free and premium.
        WriteContent("Definitions/Gifts.yaml", R"(
            assets:
              Free1: {type: Gift, id: 11}
              Premium1: {type: Gift, id: 12}
              Free2: {type: Gift, id: 21}
              Both3: {type: Gift, id: 31}
        )");
        // These dates give the days used by the tests their meaning: 12 December is early access,
        // 20 is within the event, 27 and 28 are after its end.
        WriteContent("Definitions/Christmas.yaml", R"(
            type: LiveEventDefinition
            id: 5
            liveEventData:
              type: ChristmasSystemData
              isFeatureEnabled: true
              earlyAccessTimeString: "2026-12-10"
              startTimeString: "2026-12-15"
              finishTimeString: "2026-12-26"
        )");
        // Added up, the milestones are complete at scores 2, 5 and 6. The second has no premium
        // gift, and the third names gift 31 twice.
        WriteContent("Milestones.yaml", R"(
            type: ChristmasMilestonesData
            milestones:
              - {ornamentCountToComplete: 2, freeReward: Definitions/Gifts/Free1, premiumReward: Definitions/Gifts/Premium1}
              - {ornamentCountToComplete: 3, freeReward: Definitions/Gifts/Free2}
              - {ornamentCountToComplete: 1, freeReward: Definitions/Gifts/Both3, premiumReward: Definitions/Gifts/Both3}
        )");
        WriteContent("Christmas/Dull.yaml", "TreeOrnamentVisual: {}");
        WriteContent("Christmas/Lit.yaml",
                     "TreeOrnamentVisual: {unlockEffect: Sparkle}\nchildren: [{name: Sparkle, active: false}]");
        WriteContent("Christmas/Free.yaml", "name: FreeBox");
        WriteContent("Christmas/Premium.yaml", "name: PremiumBox");
        WriteContent("Databases.yaml",
                     "{type: DatabaseModule, databases: [{type: DefinitionDatabase, folders: [Definitions]}]}");
        // All content is written by now, since the modules activated here load it. The data folder
        // has to be open before the save module starts.
        DataFolder::Open(folder.Path());
        Core::SaveGameSystemModule().Activate();
        Content::Load<Velmor::Core::DatabaseModule>("Databases").Activate();
        Velmor::Core::DefinitionModule().Activate();
    }

    // Sets noon of the given day in December 2026 and overwrites the saved score before spawning,
    // so that the controller starts from both. The frames let it start up before it is returned.
    // The reference is good until its entity is destroyed.
    ChristmasController& Start(int day, int score) {
        WallClock::Set(DateTime(2026, 12, day, 12));
        SaveGameSystem::Data().christmasEventScore = score;
        Entity& entity =
            Spawn("ChristmasController: {currentMilestonesData: Milestones, eventDefinition: Definitions/Christmas}");
        StepFrames();
        return *entity.GetComponent<ChristmasController>();
    }
    // Loads the gift by its path and reads the counter of that shared asset, so grants made by an
    // earlier controller in the same test are included.
    static int Given(std::string_view gift) {
        return Content::Load<Gift>(fmt::format("Definitions/Gifts/{}", gift)).Given;
    }
    // Returns a copy, so later claims do not change a list already taken.
    static std::vector<int> Claimed() { return SaveGameSystem::GetReadOnlyData().christmasClaimedRewards; }
    static RewardRef GiftRef(int id) { return Velmor::Core::DefinitionId(id); }

    /// A tier for each milestone, 2, 3 and 1 slots high, at a height of 2 each.
    ChristmasTreeController& Tree() {
        std::string tiers;
        // Names are built from the tier: Middle gives MiddleSlot0 to MiddleSlot2, MiddleLocked,
        // MiddleOpen and MiddleDone. The tests find the visuals by these names through Shown().
        for (const auto& [name, slots, height] : {std::tuple{"Low", 2, 0}, {"Middle", 3, 2}, {"Top", 1, 4}}) {
            std::string slotList, slotEntities;
            for (int i = 0; i < slots; ++i) {
                slotList += fmt::format("{}{}Slot{}", i ? ", " : "", name, i);
                // Doubled braces are literal braces to fmt; single ones are filled in. The same
                // holds for the larger templates below.
                slotEntities += fmt::format("{{name: {}Slot{}, TreeOrnamentVisualParent: {{}}}}, ", name, i);
            }
            tiers += fmt::format(R"(
              - name: {0}
                at: [0, {2}, 0]
                ChristmasTreeSegment: {{ornaments: [{1}], reward: {0}Gift, lockedVisuals: [{0}Locked],
                                       unlockedVisuals: [{0}Open], finishedVisuals: [{0}Done]}}
                children: [{3}{{name: {0}Locked}}, {{name: {0}Open}}, {{name: {0}Done}},
                           {{name: {0}Gift, ChristmasTreeReward: {{rewardHolder: {0}Holder, rewardContainer: {0}Holder,
                             freeBox: Christmas/Free, rewardBox: Christmas/Premium}}, children: [{{name: {0}Holder}}]}}])",
                                 name, slotList, height, slotEntities);
        }
        // The camera starts inactive at height 0. With an offset of 1 it should come to rest at 1
        // above the tier it looks at, so 4 + 1 = 5 for Top.
        Entity& tree = Spawn(fmt::format(R"(
            ChristmasTreeController:
              treeCamera: Camera
              segments: [Low, Middle, Top]
              cameraSnapOffset: 1
              inactiveOrnament: Christmas/Dull
              activeOrnaments: [Christmas/Lit]
            children:
              - {{name: Camera, active: false, at: [0, 0, -10], Camera: {{}}}}{})",
                                         tiers));
        StepFrames();
        return *tree.GetComponent<ChristmasTreeController>();
    }
    /// Of each slot from the bottom: 1 lit, 0 not, -1 not laid out.
    static bool Shown(std::string_view name) { return static_cast<bool>(Scenes::FindByName(name)); }
    // Searches the scenes and not the tree passed in, so only one tree may stand at a time. The
    // order from the bottom follows the order in which Tree() writes the slots. A slot whose state
    // is still empty counts as -1.
    static std::vector<int> Lit(const ChristmasTreeController&) {
        std::vector<int> lit;
        for (const auto& slot : Scenes::FindAll<TreeOrnamentVisualParent>())
            lit.push_back(slot->IsOrnamentComplete() ? int(*slot->IsOrnamentComplete()) : -1);
        return lit;
    }
    // Gives one character per tier from the bottom: "-" for no box, "F" for the free gift's box,
    // "P" once the free gift is taken and the premium one is on show.
    static std::string Boxes(const ChristmasTreeController& tree) {
        std::string boxes;
        for (const auto& segment : tree.Segments())
            boxes += !segment->Reward().IsShown() ? '-' : segment->Reward().IsRewarded() ? 'P' : 'F';
        return boxes;
    }
};

TEST_F(ChristmasEventTest, AScoreOnABoundaryReachesOneMilestoneAndStartsTheNext) {
    // An active index of -1 stands for no milestone in progress, which is the case once the last
    // one is complete.
    struct Case {
        int score;
        std::vector<EMilestoneState> states;
        std::vector<int> progress;
        int active;
    };
    using enum EMilestoneState;
    // Score 4 fills the first milestone with 2 and leaves 2 of the 3 for the second. Score 40 must
    // look the same as 6, because progress is capped at each milestone's own count.
    for (const auto& [score, states, progress, active] : {
             Case{0, {InProgress, NonStarted, NonStarted}, {0, 0, 0}, 0},
             {2, {UnlockedButNotClaimed, InProgress, NonStarted}, {2, 0, 0}, 1},
             {4, {UnlockedButNotClaimed, InProgress, NonStarted}, {2, 2, 0}, 1},
             {6, {UnlockedButNotClaimed, UnlockedButNotClaimed, UnlockedButNotClaimed}, {2, 3, 1}, -1},
             {40, {UnlockedButNotClaimed, UnlockedButNotClaimed, UnlockedButNotClaimed}, {2, 3, 1}, -1},
         }) {
        ChristmasController& controller = Start(20, score);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(controller.GetMilestone(i).CurrentState(), states[i]) << score << " #" << i;
            EXPECT_EQ(controller.GetMilestone(i).Progress(), progress[i]) << score << " #" << i;
        }
        // The total is the number of ornaments needed before the active milestone. "active * 2"
        // works for the rows here, 0 and 2; a row with the third milestone active would need 5.
        EXPECT_EQ(controller.GetActiveMilestone().TotalOrnamentUnlockCount, active < 0 ? 0 : active * 2) << score;
        EXPECT_EQ(controller.GetActiveMilestone().IsValid(), active >= 0) << score;
        EXPECT_EQ(controller.IsAllMilestonesUnlocked(), active < 0) << score;
        // An index past the last milestone gives an invalid one instead of failing.
        EXPECT_FALSE(controller.GetMilestone(3).IsValid());
        // The controller has to be gone before the next row starts its own, or two would work on
        // the same save.
        controller.GetEntity().Destroy();
        StepFrames();
    }
}

TEST_F(ChristmasEventTest, AGiftIsGrantedOnceAndASharedOneClearsBothBoxes) {
    ChristmasController& controller = Start(20, 6);
    EXPECT_EQ(controller.GetCurrentState(), ESystemState::Started);

    // The repeated claim and the empty reference must both be ignored. The milestone stays
    // unclaimed afterwards, since its premium gift 12 is still open.
    controller.HandleRewardSelected({GiftRef(11), false});
    controller.HandleRewardSelected({GiftRef(11), false});
    controller.HandleRewardSelected({RewardRef(), false});
    EXPECT_EQ(Given("Free1"), 1);
    EXPECT_TRUE(controller.GetMilestone(0).IsPremiumRewardAvailable);
    EXPECT_EQ(controller.GetMilestone(0).CurrentState(), EMilestoneState::UnlockedButNotClaimed);

    // Gift 31 is both the free and the premium gift here, so a single claim settles the milestone
    // and is noted once.
    controller.HandleRewardSelected({GiftRef(31), false});
    EXPECT_EQ(controller.GetMilestone(2).CurrentState(), EMilestoneState::Claimed);
    EXPECT_EQ(Claimed(), (std::vector{11, 31}));
    EXPECT_EQ(SaveGameSystem::GetReadOnlyData().christmasClaimedRewards, Claimed()) << "saved at once";
}

// A stop at any write finds the gift on disk with its note, so that the end of the event does not give it again.
TEST_F(ChristmasEventTest, AGiftReachesTheDiskWithItsNoteInOneWrite) {
    ChristmasController& controller = Start(20, 6);
    std::vector<std::vector<int>> onDisk;
    // Records the noted claims at each write of the save file. The gift saves as it is granted, so
    // a note made too late would show up as a list without 11.
    Files::SetWriteWatcher([&](const std::filesystem::path& path) {
        if (path.filename() == SaveGameSystem::FileName().filename())
            onDisk.push_back(SaveGameSystem::GetReadOnlyData().christmasClaimedRewards);
    });
    controller.HandleRewardSelected({GiftRef(11), false});
    Files::SetWriteWatcher({});
    EXPECT_EQ(Given("Free1"), 1);
    // A second write would fail this too, even with the right content.
    EXPECT_THAT(onDisk, testing::ElementsAre(std::vector{11}));
}

// The star and the end's panel both give the top tier's gift, and the end's panel does at each opening of a full tree.
TEST_F(ChristmasEventTest, AClaimedGiftIsPaidOnce) {
    ChristmasController& controller = Start(20, 6);
    // The first call grants gift 31 and says so; the second finds it claimed and returns false.
    EXPECT_TRUE(controller.GainReward(controller.GetLastReward()));
    EXPECT_FALSE(controller.GainReward(controller.GetLastReward()));
    // Two seconds are enough for the delay of one to run out, so the count of 1 shows that the
    // panel was refused and not that it was still waiting.
    controller.ShowLastChristmasRewardWithDelay(1);
    StepSeconds(2);
    EXPECT_EQ(Given("Both3"), 1);
    EXPECT_EQ(Claimed(), (std::vector{31}));
}

// The end's claim is marked done only with its last gift, so that a stop part-way gives the rest at the next start.
TEST_F(ChristmasEventTest, TheEndMarksItsClaimDoneOnlyOnceEveryGiftIsGiven) {
    std::vector<std::pair<bool, std::vector<int>>> onDisk;
    Files::SetWriteWatcher([&](const std::filesystem::path& path) {
        if (path.filename() != SaveGameSystem::FileName().filename()) return;
        const Core::SaveFileData saved = SaveGameSystem::GetReadOnlyData();
        onDisk.emplace_back(saved.isChristmasRewardsAutoClaimed, saved.christmasClaimedRewards);
    });
    // Starting after the finish date with every milestone reached makes the controller hand out
    // the free gifts during its start-up, which is why the watcher is set before.
    Start(27, 6);
    Files::SetWriteWatcher({});
    // Without a write the loop below would pass unnoticed and there would be no last element to
    // look at.
    ASSERT_FALSE(onDisk.empty());
    // Writes made on the way may hold fewer gifts as long as they are not marked done. Premium
    // gift 12 is not expected, for the end gives free gifts.
    for (const auto& [isDone, claimed] : onDisk)
        if (isDone) EXPECT_EQ(claimed, (std::vector{11, 21, 31}));
    EXPECT_TRUE(onDisk.back().first);
}

TEST_F(ChristmasEventTest, TheEndGrantsTheFreeGiftsLeftOnceAndOpensTheNextEarlyAccess) {
    // Score 4 completes the first milestone alone. Its free gift is taken by hand, so the end has
    // nothing left to give and still has to mark its claim done.
    ChristmasController& during = Start(20, 4);
    during.HandleRewardSelected({GiftRef(11), false});
    during.GetEntity().Destroy();
    StepFrames();

    ChristmasController& after = Start(27, 4);
    EXPECT_EQ(after.GetCurrentState(), ESystemState::Ended);
    EXPECT_EQ(Given("Free1"), 1) << "taken already";
    EXPECT_EQ(Given("Premium1"), 0) << "a premium gift is never given by itself";
    EXPECT_EQ(Given("Free2"), 0) << "its milestone is not reached";
    EXPECT_TRUE(SaveGameSystem::GetReadOnlyData().isChristmasRewardsAutoClaimed);
    EXPECT_TRUE(SaveGameSystem::GetReadOnlyData().isEarlyAccessUnlocked);
    after.GetEntity().Destroy();
    StepFrames();

    // Score 6 now reaches the second milestone, whose gift was never taken. The saved mark has to
    // keep this later start from claiming again.
    SaveGameSystem::Data().christmasEventScore = 6;
    Start(28, 6);
    EXPECT_EQ(Given("Free2"), 0) << "the end's claim runs once";
    EXPECT_EQ(Claimed(), (std::vector{11}));
}

TEST_F(ChristmasEventTest, BeforeTheStartTheEventIsInEarlyAccessUntilItIsBought) {
    ChristmasController& controller = Start(12, 0);
    EXPECT_TRUE(controller.IsEarlyAccessActive());
    EXPECT_EQ(controller.GetCurrentState(), ESystemState::EarlyAccess);
    // From noon on 12 December to midnight at the start of the 15th is two and a half days, or 60
    // hours. The tolerance allows for the clock moving on during the frames.
    EXPECT_NEAR(controller.GetEarlyAccessRemainingTime().TotalHours(), 60, 0.01);

    // The call is static, yet the controller already running has to change its state at once. The
    // purchase is also kept in the persistent file, apart from the save.
    ChristmasController::UnlockEarlyAccess();
    EXPECT_FALSE(controller.IsEarlyAccessActive());
    EXPECT_EQ(controller.GetCurrentState(), ESystemState::Started);
    EXPECT_TRUE(Core::Persistent::LoadFile(folder.Path() / "Persistent/data.bin").isChristmasEarlyAccessUnlocked);
}

TEST_F(ChristmasEventTest, TheConsoleCollectsOrnamentsOnceEachOrTwiceWhileTheBoosterRuns) {
    ChristmasController& controller = Start(20, 1);
    int completions = 0;
    ChristmasEvents::OnEventComplete.Subscribe(this, [&] { ++completions; });

    // The score goes from 1 to 2, which completes the first milestone and makes the second active,
    // with 2 ornaments before it.
    Cheats::ChristmasCheatExtension::CollectOrnaments(1);
    EXPECT_EQ(SaveGameSystem::GetReadOnlyData().christmasEventScore, 2);
    EXPECT_EQ(controller.GetActiveMilestone().TotalOrnamentUnlockCount, 2) << "on to the next milestone";
    EXPECT_TRUE(controller.IsMilestoneUnlockedInCurrentLevel());

    // With the booster on, two ornaments count as four: 2 + 4 = 6, exactly the top. That is the
    // first completion; the next ornament goes past the top and counts as another.
    ChristmasEvents::OnOrnamentBoosterStateChange(true);
    Cheats::ChristmasCheatExtension::CollectOrnaments(2);
    EXPECT_EQ(SaveGameSystem::GetReadOnlyData().christmasEventScore, 6);
    EXPECT_EQ(completions, 1);
    Cheats::ChristmasCheatExtension::CollectOrnaments(1);
    EXPECT_EQ(completions, 2) << "every ornament past the top completes it again";
}

TEST_F(ChristmasEventTest, ADelayedGiftEndsWithItsController) {
    ChristmasController& controller = Start(20, 6);
    controller.ShowLastChristmasRewardWithDelay(3);
    controller.GetEntity().Destroy();
    // Longer than the delay of 3 seconds, so a gift still pending after the controller's end would
    // have been given by now.
    StepSeconds(4);
    EXPECT_EQ(Given("Both3"), 0);

    // The same delay with a living controller: nothing after 2 seconds, the gift after 4. This
    // shows that the first half did not pass merely because delays never fire.
    Start(20, 6).ShowLastChristmasRewardWithDelay(3);
    StepSeconds(2);
    EXPECT_EQ(Given("Both3"), 0);
    StepSeconds(2);
    EXPECT_EQ(Given("Both3"), 1);
}

TEST_F(ChristmasEventTest, TheTreeStandsAtTheViewedScoreAndClimbsToTheSavedOne) {
    Start(20, 5);
    SaveGameSystem::Data().christmasEventViewedScore = 2;
    ChristmasTreeController& tree = Tree();

    // With true the tree stands at the viewed score and waits for StartProgressUpdate(). Tests
    // that pass false let it climb by itself.
    tree.ShowTree(5, true);
    StepFrames(2);
    EXPECT_EQ(Lit(tree), (std::vector{1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Boxes(tree), "F--") << "a score at a tier's end finishes it and opens the next, with none lit";
    EXPECT_TRUE(Shown("MiddleOpen"));
    EXPECT_FALSE(Shown("MiddleDone"));
    EXPECT_TRUE(Shown("TopLocked"));
    EXPECT_FALSE(tree.IsUpdating());

    // The target is saved as viewed before the first ornament lights, so a climb that is cut short
    // does not have to be repeated.
    tree.StartProgressUpdate(5);
    EXPECT_EQ(SaveGameSystem::GetReadOnlyData().christmasEventViewedScore, 5) << "saved before it climbs";
    EXPECT_TRUE(tree.IsUpdating());
    // Half a second is enough for the start delay and one ornament, but not for the second.
    StepSeconds(0.5);
    EXPECT_EQ(Lit(tree), (std::vector{1, 1, 1, 0, 0, 0})) << "one by one";
    StepSeconds(3);
    EXPECT_FALSE(tree.IsUpdating());
    // Score 5 is 2 + 3: Low and Middle are full and show their boxes, while Top is open with
    // nothing lit.
    EXPECT_EQ(Lit(tree), (std::vector{1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(Boxes(tree), "FF-");
    EXPECT_TRUE(Shown("TopOpen"));
    EXPECT_NEAR(tree.TreeCamera()->GetTransform().Position().y, 5, 0.01) << "at the tier in progress, the top";
}

TEST_F(ChristmasEventTest, AFirstLookAtTheTreeIsSavedAsSeenWhenItCloses) {
    // The viewed score is left unset here, which makes this the first look.
    Start(20, 5);
    ChristmasTreeController& tree = Tree();
    tree.ShowTree(5, true);
    StepFrames(2);
    tree.HideTree();
    EXPECT_EQ(SaveGameSystem::GetReadOnlyData().christmasEventViewedScore, 1) << "the next opening climbs from 1";

    // This time the tree climbs to 5 before it is closed, and closing must not set the score back
    // to 1.
    tree.ShowTree(5, false);
    StepSeconds(4);
    tree.HideTree();
    EXPECT_EQ(SaveGameSystem::GetReadOnlyData().christmasEventViewedScore, 5) << "a look that climbed keeps its score";
}

TEST_F(ChristmasEventTest, ATreeDestroyedWhileItClimbsTakesItsRoutinesAndGlidesWithIt) {
    Start(20, 6);
    ChristmasTreeController& tree = Tree();
    tree.ShowTree(6, false);
    // Stops part-way through the climb; the assertion below makes sure of it, as a finished climb
    // would leave no routine to test.
    StepSeconds(0.8);
    ASSERT_TRUE(tree.IsUpdating());
    tree.GetEntity().Destroy();
    // Long enough for a routine that outlived the tree to reach objects already destroyed.
    StepSeconds(4);
    EXPECT_TRUE(Scenes::FindAll<TreeOrnamentVisual>().empty()) << "its visuals went with it";

    // Laid out again, as after a restart, it stands where the climb was going.
    ChristmasTreeController& again = Tree();
    // The broken climb had saved 6 as viewed when it began, so a tree that does not climb shows
    // all six ornaments lit.
    again.ShowTree(6, true);
    StepFrames(2);
    EXPECT_EQ(Lit(again), (std::vector{1, 1, 1, 1, 1, 1}));
}

TEST_F(ChristmasEventTest, ATappedBoxClaimsItsGiftOnceAndMakesWayForThePremiumOne) {
    Start(20, 2);
    // The viewed score equals the real one, so nothing has to climb and the first tier's box is
    // there right away.
    SaveGameSystem::Data().christmasEventViewedScore = 2;
    ChristmasTreeController& tree = Tree();
    tree.ShowTree(2, false);
    StepFrames(2);
    ChristmasTreeReward& box = tree.Segments()[0]->Reward();
    ASSERT_EQ(Boxes(tree), "F--");
    ASSERT_TRUE(Scenes::FindByName("FreeBox"));

    box.HandleRaycastHit();
    // The second tap comes before any frame has passed. It must neither grant the free gift again
    // nor pass through to the premium one.
    box.HandleRaycastHit();
    StepFrames(2);
    EXPECT_EQ(Given("Free1"), 1);
    EXPECT_EQ(Boxes(tree), "P--");
    EXPECT_TRUE(Scenes::FindByName("PremiumBox"));
    EXPECT_FALSE(Scenes::FindByName("FreeBox"));
}

TEST_F(ChristmasEventTest, ALongClimbIsSpedUpToFitItsLongestTime) {
    const AnimationTimingConfig timing;
    struct Case {
        int ornaments, segments;
        float ornament, segment, camera;
    };
    // Four ornaments keep the default durations. Twenty ornaments over two segments shrink all
    // three by one factor, about 0.517: 0.25 becomes 0.1293, 0.4 becomes 0.2069 and 0.2 becomes
    // 0.1034. The start delay stays at 0.4 in both cases.
    for (const auto& [ornaments, segments, ornament, segment, camera] :
         {Case{4, 0, 0.25f, 0.4f, 0.2f}, {20, 2, 0.1293f, 0.2069f, 0.1034f}}) {
        const AnimationTiming durations = timing.GetFactoredDurations(ornaments, segments);
        EXPECT_FLOAT_EQ(durations.StartDelay, 0.4f);
        EXPECT_NEAR(durations.OrnamentUnlock, ornament, 1e-4) << ornaments;
        EXPECT_NEAR(durations.SegmentUnlock, segment, 1e-4) << ornaments;
        EXPECT_NEAR(durations.CameraSegmentSnap, camera, 1e-4) << ornaments;
    }
}

TEST_F(ChristmasEventTest, TheBoosterRunsTenMinutesFromItsSavedStartAndAnUnreadableOneIsNone) {
    WallClock::Set(DateTime(2026, 12, 20, 12), TimeSpan::FromHours(1));
    struct Case {
        std::string saved;
        bool isActive;
    };
    // Ten minutes are 600 seconds: a start 598 seconds ago leaves 2, and one exactly 600 seconds
    // ago is already over. Text that is no date counts as no booster and must not fail.
    for (const auto& [saved, isActive] : {
             Case{(WallClock::Now() - TimeSpan::FromSeconds(598)).ToString(), true},
             {(WallClock::Now() - TimeSpan::FromSeconds(600)).ToString(), false},
             {"the day after tomorrow", false},
         }) {
        SaveGameSystem::Data().ornamentBoosterStartTime = saved;
        // The video button starts inactive, so seeing it later proves that the booster switched it
        // on.
        Entity& booster = Spawn(R"(
            OrnamentBooster: {timerText: Timer, rvButtonObj: Video, rvButton: Video}
            children: [{name: Timer, Label: {}}, {name: Video, active: false, Button: {}}]
        )");
        StepFrames();
        EXPECT_EQ(booster.GetComponent<OrnamentBooster>()->IsBoosterActive(), isActive) << saved;
        EXPECT_EQ(Shown("Video"), !isActive) << saved;
        EXPECT_EQ(SaveGameSystem::Data().ornamentBoosterStartTime, isActive ? saved : "") << saved;
        if (isActive) {
            // Goes past the 2 seconds that were left, so the booster has to run out while it is
            // live and not just at its start.
            StepSeconds(2.5);
            EXPECT_FALSE(booster.GetComponent<OrnamentBooster>()->IsBoosterActive());
        }
        booster.Destroy();
        StepFrames();
    }
}

}

}
