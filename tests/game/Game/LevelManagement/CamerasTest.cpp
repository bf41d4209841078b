/*
 * Plays a level's camera work through: the foreshadow tour that waits its turn in the LevelStart
 * queue, the follow camera's bounds, focus and side cover, and a follower that copies chosen axes.
 * For the tour, a level is loaded first, then the queue is asked for its next action, and time is
 * stepped by hand. Input switches and the queue's end go into one journal string, so a single
 * comparison checks both what happened and in which order. Which view is showing is read from the
 * active flags of the virtual cameras' entities.
 */
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Render/Screen.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Events/UIEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Game/LevelManagement/Cameras/FollowCamera.h"
#include "game/Game/LevelManagement/Cameras/ForeshadowCamera.h"
#include "game/Game/LevelManagement/Cameras/LevelCameras.h"
#include "game/Game/Objects/Player/VisionTarget.h"
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"
#include "tests/Support/AtLevel.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Game {

using namespace Engine;
using Core::EQueueType;

namespace {

/// A level's cameras, with a tour of 0.5 s there and 1 s each way, and the input switches written down.
class ForeshadowTest : public EngineTest {
protected:
    ForeshadowTest() {
        // Level 4 is the number the first test expects to find stored once its tour has begun.
        progress.level = 4;
        Core::ProgressProviderUtility::SetMainLevelsProgressProvider(progress);
        queues = Velmor::Systems::SystemProvider::Bind(std::make_unique<Core::ActionQueueSystem>());
        queues->SubscribeToQueueFinished(EQueueType::LevelStart, this, [this] { journal += "done "; });
        Core::UIEvents::OnPlayerInputDisabled.Subscribe(this, [this] { journal += "off "; });
        Core::UIEvents::OnPlayerInputEnabled.Subscribe(this, [this] { journal += "on "; });
    }

    /// The level's default view and, when asked, a foreshadow camera with a target at `targetAt`.
    void LoadLevel(bool withTour = true, Vec3 targetAt = {0, 0, 12}) {
        // A second call replaces `level` and `tour` without destroying the earlier entities, so a
        // test that wants them gone destroys them itself.
        level = Spawn(R"(
            children:
              - {name: Default, VirtualCamera: {}, VirtualLevelCamera: {}}
        )");
        // `tour` stays empty after a first load without one, so ShowsTour may be called only once
        // a tour has been loaded.
        if (!withTour) return;
        // The target is a root entity of its own, so destroying `level` or `tour` leaves it in the
        // scene. Doubled braces are fmt's escape for single ones.
        Spawn(fmt::format("{{name: Target, at: [{}, {}, {}], ForeshadowTarget: {{}}}}", targetAt.x, targetAt.y,
                          targetAt.z));
        tour = Spawn(R"(
            ForeshadowCamera: {initialWaitTime: 0.5, cameraLerpSpeed: 1, target: Look, origin: Start,
                               virtualCam: Look/View}
            children:
              - {name: Start}
              - name: Look
                children: [{name: View, active: false, VirtualCamera: {}}]
        )");
    }
    bool ShowsTour() const { return tour->Find("Look/View")->IsActiveSelf(); }
    bool ShowsDefault() const { return level->Find("Default")->IsActiveSelf(); }

    Mirrowen::AtLevel progress;
    Ref<Core::ActionQueueSystem> queues;
    Ref<Entity> level;
    Ref<Entity> tour;
    std::string journal;
};

TEST_F(ForeshadowTest, TheTourPlaysOncePerLevelNumberAndARetrySkipsIt) {
    LoadLevel();
    queues->NextAction(EQueueType::LevelStart);
    // No time has passed yet: input is already off, but the queue waits for the tour. The level's
    // number is stored at the start of the tour, not at its end.
    EXPECT_EQ(journal, "off ");
    EXPECT_EQ(StoredSettings::GetInt(ForeshadowCamera::LastShownLevel), 4);

    // At 0.6 s the wait of 0.5 s is over. Look already stands at the target, although the way
    // there takes 1 s.
    StepSeconds(0.6);
    EXPECT_TRUE(ShowsTour());
    EXPECT_FALSE(ShowsDefault());
    EXPECT_EQ(tour->Find("Look")->GetTransform().Position(), Vec3(0, 0, 12));
    // At 1.6 s the way there (0.5 + 1) is over and the default view is active again, but input
    // stays off during the way back.
    StepSeconds(1);
    EXPECT_FALSE(ShowsTour());
    EXPECT_TRUE(ShowsDefault());
    EXPECT_EQ(journal, "off ");
    // At 2.6 s the way back, due to end at 2.5 s, is over. Input returns before the queue reports
    // its end.
    StepSeconds(1);
    EXPECT_EQ(journal, "off on done ");

    // The same level again, after a loss.
    tour->Destroy();
    level->Destroy();
    StepFrames();
    journal.clear();
    LoadLevel();
    queues->NextAction(EQueueType::LevelStart);
    // The stored 4 equals the level's number, so the whole action ends inside NextAction, with no
    // time stepped. Input is still switched off and on again.
    EXPECT_EQ(journal, "off on done ");
    EXPECT_TRUE(ShowsDefault());
}

TEST_F(ForeshadowTest, WithoutATourOrWithItsTargetAtTheStartNothingWaits) {
    // A number other than the level's 4 keeps the tour from being skipped as already shown, and
    // would reveal an unwanted write.
    StoredSettings::SetInt(ForeshadowCamera::LastShownLevel, 2);
    LoadLevel(false);
    queues->NextAction(EQueueType::LevelStart);
    EXPECT_EQ(journal, "done ");
    EXPECT_EQ(StoredSettings::GetInt(ForeshadowCamera::LastShownLevel), 2);

    level->Destroy();
    StepFrames();
    journal.clear();
    // The target now lies at the tour's own start. The action runs and ends at once, and the
    // stored 2 shows that this does not count as a tour shown.
    LoadLevel(true, Vec3(0));
    queues->NextAction(EQueueType::LevelStart);
    EXPECT_EQ(journal, "off on done ");
    EXPECT_EQ(StoredSettings::GetInt(ForeshadowCamera::LastShownLevel), 2);
}

TEST_F(ForeshadowTest, ADestroyedTourLeavesTheQueueAndOneCutOffGivesTheInputBack) {
    LoadLevel();
    tour->Destroy();
    StepFrames();
    queues->NextAction(EQueueType::LevelStart);
    // The tour is gone before its turn came, so input is never touched.
    EXPECT_EQ(journal, "done ");
    EXPECT_FALSE(LevelCameraModel::GetForeshadowCamera());

    journal.clear();
    LoadLevel();
    queues->NextAction(EQueueType::LevelStart);
    // One second falls between the end of the wait at 0.5 s and the return of the default view at
    // 1.5 s, so the tour is cut off in mid-show.
    StepSeconds(1);
    ASSERT_FALSE(ShowsDefault());
    tour->Destroy();
    StepFrames();
    // Destruction itself has to switch input on and finish the action; otherwise the player would
    // stay without control and the queue would never end.
    EXPECT_EQ(journal, "off on done ");
    EXPECT_TRUE(ShowsDefault());
}

TEST_F(ForeshadowTest, TheTargetIsFoundOnlyWhileItIsThere) {
    // Starting from 1 makes it visible that a failed search writes zero into the output.
    Vec3 at{1};
    EXPECT_FALSE(LevelCameraModel::TryGetTargetPosition(at));
    EXPECT_EQ(at, Vec3(0));
    const Ref<Entity> target = Spawn("{at: [3, 0, 5], ForeshadowTarget: {}}");
    EXPECT_TRUE(LevelCameraModel::TryGetTargetPosition(at));
    EXPECT_EQ(at, Vec3(3, 0, 5));
    target->Destroy();
    StepFrames();
    EXPECT_FALSE(LevelCameraModel::TryGetTargetPosition(at));
}

class FollowCameraTest : public EngineTest {
protected:
    Entity& Rig(bool isPlayerCentered = false) {
        return Spawn(fmt::format(R"(
            FollowCamera: {{defaultVirtualCamera: Default, focusedVirtualCamera: Focused, endOfLevel: End,
                           cameraBoundaries: Limits, isPlayerCentered: {}}}
            children:
              - {{name: Default, VirtualCamera: {{framing: {{offset: [0, 0, 3]}}}}}}
              - {{name: Focused, active: false, VirtualCamera: {{}}}}
              - {{name: End, at: [0, 0, 40]}}
              - {{name: Limits, BoxCollider: {{size: [11, 30, 10], isTrigger: true}}}}
        )",
                                 isPlayerCentered));
    }
};

TEST_F(FollowCameraTest, TheBoundsReachTheLevelsEndAndTheCatCanBeCentered) {
    Entity& rig = Rig();
    // Width and height are kept; only the depth grows, from 10 to 59 with the end at z 40.
    EXPECT_EQ(rig.Find("Limits")->GetComponent<BoxCollider>()->Size(), Vec3(11, 30, 59));
    EXPECT_EQ(rig.Find("Default")->GetComponent<VirtualCamera>()->framing.offset.z, 3);
    EXPECT_EQ(Rig(true).Find("Default")->GetComponent<VirtualCamera>()->framing.offset.z, 3.1f);
}

TEST_F(FollowCameraTest, TheReviveOfferFocusesOnTheCatUntilTheReviveIsTaken) {
    Entity& rig = Rig();
    Core::LevelEvents::OnRequestInstantRevivePopUpShow();
    EXPECT_TRUE(rig.Find("Focused")->IsActiveSelf());
    EXPECT_FALSE(rig.Find("Default")->IsActiveSelf());
    Core::LevelEvents::OnInstantReviveLevelRequested();
    EXPECT_FALSE(rig.Find("Focused")->IsActiveSelf());
    EXPECT_TRUE(rig.Find("Default")->IsActiveSelf());
}

// A column of buttons over the right edge: both views make room for it while it shows, and not at once.
TEST_F(FollowCameraTest, BothViewsLeaveAShownColumnOnTheRightToIt) {
    // The width of 1080 gives the expected share: a column 180 wide with a right margin of 36
    // covers 216 of 1080, which is 0.2.
    Screen::SetShape({1080, 1920});
    Entity& rig = Rig();
    Entity& column = Spawn(R"({Canvas: {}, children: [{name: Buttons, UiRect: {anchor: Right, margin: [0, 0, 36, 0],
                                                                                size: [180, 400]}, ViewCover: {edge: Right}}]})");
    const auto share = [&](std::string_view view) {
        return rig.Find(view)->GetComponent<VirtualCamera>()->lens.rightCover;
    };
    StepFrames();
    // After one frame the cover has begun to grow but is still under half of its final 0.2, so the
    // view eases over instead of jumping.
    EXPECT_GT(share("Default"), 0);
    EXPECT_LT(share("Default"), 0.1f);
    StepSeconds(1);
    EXPECT_NEAR(share("Default"), 216.0f / 1080, 1e-3f);
    // The focused view is inactive here and gets the same cover, so a later switch of views finds
    // it in place.
    EXPECT_NEAR(share("Focused"), 216.0f / 1080, 1e-3f);

    column.Find("Buttons")->SetActive(false);
    StepSeconds(1);
    // The comparison is exact: the easing has to arrive at 0, not just come near it.
    EXPECT_EQ(share("Default"), 0);
}

TEST_F(FollowCameraTest, AnAxisFollowerCopiesOnlyTheAxesItIsToldOf) {
    Spawn("{name: Cat, at: [3, 1, 7], VisionTarget: {}}");
    Entity& both = Spawn("{at: [0, 5, 0], AxisFollower: {followX: true, followZ: true}}");
    Entity& none = Spawn("{at: [1, 2, 3], AxisFollower: {}}");
    StepSeconds(0.1f);
    // X and z come from the cat, while y keeps the follower's own 5.
    EXPECT_EQ(both.GetTransform().Position(), Vec3(3, 5, 7));
    EXPECT_EQ(none.GetTransform().Position(), Vec3(1, 2, 3));
}
}

}
