#include "game/Game/Objects/Police/Police.h"
#include "engine/App/Window.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "engine/Ui/Graphics/Image.h"
#include "framework/Core/Signals/API/ISignalListener.h"
#include "game/Core/Actors/KillAttemptValidator.h"
#include "game/Core/Signals/QuestSignals.h"
#include "game/Game/Objects/Player/PlayerMovementController.h"
#include "game/Game/Objects/Police/Actions/PoliceActions.h"
#include "game/Game/Objects/Police/Movement/PoliceMovementController.h"
#include "game/Game/Objects/Police/Movement/PolicePatrol.h"
#include "game/Game/Objects/Police/PoliceStates.h"
#include "game/Game/Objects/Police/VisionCone/ComputeVisionController.h"
#include "game/Game/Objects/Police/VisionCone/PoliceVision.h"
#include "game/Systems/AbilitiesSystem/AbilityBehaviours/RocketAbilityBehaviour.h"
#include "platform/Local/LocalHaptics.h"
#include "platform/Services.h"
#include "tests/game/Game/Objects/LevelTest.h"

namespace Ostrand::Game {

using namespace Engine;
using Core::ECatThreatState;

namespace {

// Counts kills from the signal rather than from the guard, so a death that is announced twice
// shows up.
struct KillCounter final : Object, Velmor::Core::ISignalListener<Core::GuardKilledSignal> {
    void OnEventReceived(const Core::GuardKilledSignal&) override { ++count; }
    int count = 0;
};

class PoliceTest : public LevelTest {
protected:
    PoliceTest() { Velmor::Core::SignalBus<Core::GuardKilledSignal>::Subscribe(kills); }

    /// A guard at the origin looking along +z, with his eye 0.5 up.
    Police& MakeGuard(std::string_view action = "Still", std::vector<Ref<MovePointInfo>> points = {},
                      std::string_view police = "") {
        // The doubled braces are fmt's escapes. The extra police text lands right after the last
        // field of the Police map, so it has to begin with a comma.
        Entity& guard = Spawn(fmt::format(R"(
            name: Guard
            Police: {{policeVision: Vision, policeActionType: {}, eyeTr: Eye, animator: ., stunFillImage: Fill,
                      stunEffect: Stars, stunTimerCanvas: Fill, pointMoveController: ., policeInfiniteRotationController: .{}}}
            Animator: {{}}
            PolicePointMoveController: {{}}
            PoliceInfinitRotationController: {{}}
            children:
              - {{name: Eye, at: [0, 0.5, 0]}}
              - {{name: Vision, PoliceVision: {{owner: .., meshFilter: ., precision: 8}}, MeshRenderer: {{}}}}
              - {{name: Stars, active: false}}
              - {{name: Fill, active: false, Image: {{}}}}
        )",
                                          action, police));
        // The points are handed over before any frame runs, so the patrol finds them when it
        // starts.
        guard.GetComponent<PolicePointMoveController>()->SetPoints(std::move(points));
        return *guard.GetComponent<Police>();
    }
    /// The cat, made when there is none, flat `distance` away at `degrees` to the right of +z.
    Player& PlaceCat(float distance, float degrees = 0) {
        // Moves the cat that is there instead of making a second one, so a test can call this in
        // every frame.
        Player& cat = Player::Instance() ? *Player::Instance() : SpawnCat();
        const float radians = degrees * Math::DegreesToRadians;
        // Sine goes to x and cosine to z: 0 degrees is straight ahead of a new guard, 90 is at +x
        // and 180 is behind him.
        cat.GetTransform().SetPosition({std::sin(radians) * distance, 0, std::cos(radians) * distance});
        return cat;
    }
    size_t Catches() const { return level.losses.size(); }
    static bool CanMove(const Player& cat) { return cat.PlayerMovement().IsMovementAllowed(); }
    // States are compared by name, so renaming one breaks the tests without a compile error.
    static bool IsIn(const Police& guard, std::string_view state) {
        return guard.StateMachine()->GetCurrentState()->Name() == state;
    }
    static std::vector<Vec3> ConePoints(const PoliceVision& vision) {
        std::vector<Vec3> points;
        for (const Vertex& vertex : vision.ConeMesh()->Data().vertices) points.push_back(vertex.position);
        return points;
    }

    KillCounter kills;
};

TEST_F(PoliceTest, TheFirstCatchIsTriedOnTheThirdFrameAndHoldsTheCat) {
    Police& guard = MakeGuard();
    const Player& cat = PlaceCat(2);
    // Two frames pass without an attempt even though the cat stands in plain view. Tests that
    // expect a catch therefore step at least three frames.
    StepFrames(2);
    EXPECT_EQ(Catches(), 0u);
    StepFrames();
    EXPECT_THAT(level.losses, testing::ElementsAre(Core::ELevelFailReason::CaughtByPolice));
    EXPECT_EQ(cat.CurState(), EPlayerState::Caught);
    EXPECT_FALSE(CanMove(cat));
    EXPECT_TRUE(IsIn(guard, "PoliceCatchState"));
    // Catching also stops the guard's patrol, so he does not walk on while he holds the cat.
    EXPECT_FALSE(guard.MovementController()->CurrentAction().IsActive());
    StepFrames(6);
    EXPECT_EQ(Catches(), 1u) << "a caught cat is not caught again";

    guard.ResetPolice();
    EXPECT_TRUE(IsIn(guard, "PoliceDefaultState"));
    // The reset starts the count of frames again, so the second catch needs three more.
    StepFrames(3);
    EXPECT_EQ(Catches(), 2u) << "after a reset the guard catches again";
}

TEST_F(PoliceTest, WhatProtectsTheCatDecidesTheCatch) {
    struct Case {
        ECatThreatState verdict;
        bool isHidden, isRunning;
        size_t catches;
        bool dies;
    };
    // No case here ends in a catch. A lethal verdict kills the guard, even when combined with
    // immunity; immunity alone, hiding or a level that is not running only prevents the catch.
    for (const Case& c :
         {Case{ECatThreatState::Immune, false, true, 0, false},
          Case{ECatThreatState::Immune | ECatThreatState::Lethal, false, true, 0, true},
          Case{ECatThreatState::Lethal, false, true, 0, true}, Case{ECatThreatState::None, true, true, 0, false},
          Case{ECatThreatState::None, false, false, 0, false}}) {
        // Packs the case into one number: the verdict, plus 10 when hidden and 100 when the level
        // runs.
        SCOPED_TRACE(static_cast<int>(c.verdict) + 10 * c.isHidden + 100 * c.isRunning);
        const Object listener;
        // Answers as an ability would, by writing the verdict into the state that the guard passes
        // by reference.
        Core::KillAttemptValidator::KillAttemptValidationRequest.Subscribe(
            &listener, [&](ECatThreatState& state, float) { state = c.verdict; });
        // The level is shared by all cases, so its records are cleared before each one.
        level.losses.clear();
        level.shocks = 0;
        level.isRunning = c.isRunning;
        Police& guard = MakeGuard();
        Player& cat = PlaceCat(2);
        // Hiding goes through the cabinet, which is how the cat does it in play; the verdict stays
        // None.
        if (c.isHidden) cat.SetEnteredACabinet();
        kills.count = 0;
        StepFrames(3);
        EXPECT_EQ(Catches(), c.catches);
        EXPECT_EQ(guard.IsDead(), c.dies);
        if (c.dies) {
            EXPECT_FALSE(CanMove(cat)) << "the cat waits while the guard falls";
            // The shock, the cat's release and the kill are checked only after the death
            // animation's delay, with 0.1 s to spare.
            StepSeconds(Police::killAnimationDelay + 0.1);
            EXPECT_EQ(level.shocks, 1);
            EXPECT_TRUE(CanMove(cat)) << "the cat moves again once the guard is down";
            EXPECT_EQ(kills.count, 1);
        }
        guard.GetEntity().Destroy();
        cat.GetEntity().Destroy();
        // One frame completes the destruction, so that the next round's PlaceCat makes a new cat
        // and not a hidden or paused one.
        StepFrames();
    }
}

TEST_F(PoliceTest, AGuardDiesOnceHoweverHeIsKilled) {
    Police& guard = MakeGuard();
    StepFrames();
    guard.SetElectrocuted(0);
    StepFrames(2);
    EXPECT_TRUE(guard.IsDead());
    // Death is a state of its own that follows the electrocution, so the previous state tells how
    // he was killed.
    EXPECT_EQ(guard.StateMachine()->GetPreviousState()->Name(), "PoliceGetElectrocutedState");
    // Three more ways to kill him, none of which may raise another signal or shock.
    guard.Die();
    guard.SetElectrocuted(0);
    guard.GetShot();
    StepFrames(2);
    EXPECT_EQ(kills.count, 1);
    EXPECT_EQ(level.shocks, 1);
    EXPECT_FALSE(guard.Vision()->GetEntity().IsActive());

    Police& shot = MakeGuard();
    StepFrames();
    shot.GetShot();
    EXPECT_TRUE(IsIn(shot, "PoliceGetShotState"));
    EXPECT_FALSE(shot.IsDead()) << "a shot guard lies in his own state";
    // The counter runs on from the first guard, so the shot adds one. It is counted at once,
    // although he is not reported as dead.
    EXPECT_EQ(kills.count, 2);
}

TEST_F(PoliceTest, ADelayedElectrocutionEndsWithItsGuard) {
    Police& guard = MakeGuard();
    Player& cat = PlaceCat(20);
    StepFrames();
    // Electrocution ends by letting the cat move again. Pausing it here makes a delayed call that
    // outlives its guard visible, both as a shock and as a released cat.
    cat.PausePlayerMovement();
    guard.SetElectrocuted(0.5f);
    guard.GetEntity().Destroy();
    StepSeconds(1);
    EXPECT_EQ(level.shocks, 0);
    EXPECT_FALSE(CanMove(cat));
}

TEST_F(PoliceTest, AStunnedGuardFillsHisRingAndComesBackToHisPatrol) {
    Police& guard = MakeGuard();
    StepFrames();
    guard.GetStunned(1);
    EXPECT_TRUE(IsIn(guard, "PoliceStunnedState"));
    EXPECT_TRUE(guard.IsTargetedByRocketAbility());
    EXPECT_TRUE(guard.StunEffect()->IsActive());
    EXPECT_FALSE(guard.Vision()->GetEntity().IsActive());
    EXPECT_EQ(guard.StunFillImage()->FillAmount(), 0);
    StepSeconds(0.5);
    // Half of the one-second stun has passed, so the ring is half full; the tolerance covers about
    // two frames.
    EXPECT_NEAR(guard.StunFillImage()->FillAmount(), 0.5f, 0.04f);
    PlaceCat(2);
    StepSeconds(0.4);
    EXPECT_EQ(Catches(), 0u) << "a stunned guard catches nothing";
    // The stun ends at 1 s, and the check follows at 1.1 s. The cat is out of reach by then, so
    // the guard is found in his default state and not already catching.
    PlaceCat(5);
    StepSeconds(0.2);
    EXPECT_TRUE(IsIn(guard, "PoliceDefaultState"));
    PlaceCat(2);
    EXPECT_FALSE(guard.IsTargetedByRocketAbility());
    EXPECT_FALSE(guard.StunEffect()->IsActive());
    EXPECT_TRUE(guard.Vision()->GetEntity().IsActive());
    StepFrames(3);
    EXPECT_EQ(Catches(), 1u);
}

// As in the level that brings the rocket: a guard who turns on the spot, hit by the game's own rocket while the cat
// stands in front of him, over frames of uneven length with a stall and a pause among them.
TEST_F(PoliceTest, TheRocketsStunLastsItsFullTimeAndTheStunnedGuardNeverCatches) {
    // This is the game's own guard template, turning on the spot, so his cone sweeps over the
    // cat's place again and again.
    Police& guard =
        *Spawn("{template: Level/Guard, with: {action: InfinitRotation, turnSpeed: 40}}").GetComponent<Police>();
    Player& cat = PlaceCat(6, 180);
    Platform::Services::Install<Platform::LocalHaptics>();
    StepFrames();
    auto& rocket = *Spawn("{template: Abilities/Rocket}").GetComponent<Abilities::RocketAbilityBehaviour>();
    rocket.GetTransform().SetPosition(cat.Position() + Vec3(0, 0.5f, 0));
    ASSERT_TRUE(rocket.Cast());
    // Taken in turn, these lengths mix very short frames with a stall of 0.4 s, so a timer that
    // counts frames instead of time goes wrong.
    const double frames[] = {1.0 / 60, 1.0 / 20, 1.0 / 144, 0.4, 1.0 / 30};
    int frame = 0;
    while (!guard.StunEffect()->IsActive() && frame < 600) Loop::Step(frames[frame++ % std::size(frames)]);
    ASSERT_TRUE(guard.StunEffect()->IsActive());
    // The stun is measured from the end of the frame in which the stars first show.
    const double hit = Time::Now();
    double lightBack = 0;
    for (int i = 0; lightBack == 0 && Time::Now() - hit < 12; ++i) {
        // Round him, inside his reach, so that his cone would find the cat whichever way he looks.
        PlaceCat(1.5f, 40.0f * i);
        if (i == 100) Time::SetScale(0);
        if (i == 120) Time::SetScale(1);
        Loop::Step(frames[i % std::size(frames)]);
        if (guard.Vision()->GetEntity().IsActive()) lightBack = Time::Now() - hit;
        if (lightBack == 0) ASSERT_EQ(Catches(), 0u) << "caught " << Time::Now() - hit << " s after the hit";
    }
    // The light may come back late by the length of the frame that crosses the 10 s mark, and the
    // longest frame is 0.4 s. The next check allows nothing in the other direction.
    EXPECT_NEAR(lightBack, 10, 0.41);
    EXPECT_GE(lightBack, 10);
    EXPECT_FALSE(guard.StunEffect()->IsActive());
}

TEST_F(PoliceTest, OnlyAGuardOnPatrolIsStunned) {
    Police& guard = MakeGuard();
    PlaceCat(2);
    StepFrames(3);
    ASSERT_TRUE(IsIn(guard, "PoliceCatchState"));
    // Marks him as a rocket does before it hits. The refused stun must still clear the mark, or he
    // would go on counting as targeted.
    guard.SetTargetedByRocketAbility(true);
    guard.GetStunned(1);
    EXPECT_TRUE(IsIn(guard, "PoliceCatchState"));
    EXPECT_FALSE(guard.IsTargetedByRocketAbility());
    StepSeconds(2);
    EXPECT_EQ(Catches(), 1u) << "the stun's end did not bring back a second catch";

    guard.GetShot();
    guard.GetStunned(1);
    StepSeconds(2);
    // The end of a stun switches the cone back on, so a stun accepted by a shot guard would show
    // up here.
    EXPECT_FALSE(guard.Vision()->GetEntity().IsActive()) << "a shot guard's cone stays off";
}

TEST_F(PoliceTest, PatrolsWalkTurnAndWait) {
    // The turn of 90 degrees points p1 along +x, away from a new guard's +z, so facing the right
    // way is proof that he turned.
    const Ref<MovePointInfo> p1 =
        Spawn("{name: P1, rotation: [0, 90, 0], MovePointInfo: {waitingDuration: 0.5}}").GetComponent<MovePointInfo>();
    Police& lone = MakeGuard("PointMovement", {p1});
    StepSeconds(3);
    // The cast is unchecked: it holds only because the guard was made with the action
    // PointMovement.
    auto& action = static_cast<PolicePointMoveAction&>(lone.MovementController()->CurrentAction());
    EXPECT_EQ(action.PointIndex, 0);
    EXPECT_EQ(action.CurrentState(), action.WaitingState()) << "one point is a loop of waits";
    EXPECT_NEAR(lone.GetTransform().Forward().x, 1, 0.01f) << "he faces the point's way";

    const Ref<MovePointInfo> p2 =
        Spawn("{name: P2, at: [0, 0, 2], MovePointInfo: {waitingDuration: 10}}").GetComponent<MovePointInfo>();
    // Both he and p1 are at the origin, so his patrol opens with p1's wait of 0.5 s and he is on
    // his way at 0.55 s.
    Police& walker = MakeGuard("PointMovement", {p1, p2});
    StepSeconds(0.55);
    auto& walk = static_cast<PolicePointMoveAction&>(walker.MovementController()->CurrentAction());
    EXPECT_EQ(walk.PointIndex, 1) << "he leaves the first point after its wait";
    StepSeconds(2.2);
    EXPECT_NEAR(walker.GetTransform().Position().z, 2, 0.001f);
    // The wait of 10 s at p2 keeps him there, so the check does not depend on the exact moment he
    // arrives.
    EXPECT_EQ(walk.CurrentState(), walk.WaitingState());

    Police& turner = MakeGuard("InfinitRotation");
    StepSeconds(2.5);
    // 2.5 s at 4 degrees a second make 10 degrees to the left. DeltaAngle treats 350 and -10 as
    // the same angle.
    EXPECT_NEAR(Math::DeltaAngle(turner.GetTransform().Euler().y, -10), 0, 0.2f) << "4 degrees a second";
}

TEST_F(PoliceTest, AnOnboardingGuardLeavesHisFirstPointAtOnce) {
    const Ref<MovePointInfo> p1 =
        Spawn("{name: P1, MovePointInfo: {waitingDuration: 0}}").GetComponent<MovePointInfo>();
    const Ref<MovePointInfo> p2 = Spawn("{name: P2, at: [0, 0, 3], MovePointInfo: {}}").GetComponent<MovePointInfo>();
    // The first point has no wait of its own, so the initial stay of 100 s is all that holds him
    // back.
    Police& guard = MakeGuard("PointMovement", {p1, p2}, ", stayOnInitialPos: true, initialPosStayDuration: 100");
    StepSeconds(1);
    EXPECT_EQ(guard.GetTransform().Position().z, 0);
    guard.OnboardingForceMove();
    StepSeconds(1);
    EXPECT_GT(guard.GetTransform().Position().z, 0.5f);
    MakeGuard().OnboardingForceMove(); // No initial wait: nothing to do.
}

TEST_F(PoliceTest, AGuardWhoShouldWalkButHasNoPointsStandsStill) {
    Police& guard = MakeGuard("PointMovement");
    // Away from the origin, so that walking to a default point of zero would be noticed.
    guard.GetTransform().SetPosition({1, 0, 1});
    StepSeconds(1);
    // Exactly one report is expected. Taking it here also keeps it from the fixture's destructor,
    // which accepts only errors about cosmetics and abilities.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("has none")));
    EXPECT_EQ(guard.GetTransform().Position(), Vec3(1, 0, 1));
    EXPECT_TRUE(IsIn(guard, "PoliceDefaultState"));
}

TEST_F(PoliceTest, TheConeReachesLessFarForASmallCatAndWidensForABigOne) {
    Police& guard = MakeGuard();
    StepFrames();
    const PoliceVision& vision = *guard.Vision();
    // The cases enclose each limit from both sides. A normal cat is lost between 2.8 and 2.98
    // straight ahead, and between 16 and 18.5 degrees at distance 2; a big one is lost between
    // 2.98 and 3.1, and between 18.5 and 19.5 degrees.
    struct Case {
        float distance, degrees;
        bool seenNormal, seenBig;
    };
    // The look meets the cat's side 0.3 before its centre, and 0.41 once it has eaten and grown; a big cat is also seen
    // from 0.1 further. Nothing is seen beyond the range of 3.
    const std::initializer_list<Case> cases = {Case{2.8f, 0, true, true},   Case{2.98f, 0, false, true},
                                               Case{3.1f, 0, false, false}, Case{2, 16, true, true},
                                               Case{2, 18.5f, false, true}, Case{2, 19.5f, false, false}};
    for (const bool isBig : {false, true}) {
        Player& cat = SpawnCat();
        if (isBig) cat.SetCatFoodIsEaten(true);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.distance << " at " << c.degrees << (isBig ? ", big" : ""));
            PlaceCat(c.distance, c.degrees);
            // No frame runs after the cat is moved, so the answer has to come from where it stands
            // now, and no catch can disturb the next case.
            EXPECT_EQ(vision.CanSeePlayer(), isBig ? c.seenBig : c.seenNormal);
        }
        // Growth stays with the cat, so each size starts with a new one.
        cat.GetEntity().Destroy();
        StepFrames();
    }
    // The wall reaches from the ground up to 1, which covers the eye at 0.5. The cat at distance 2
    // is otherwise well within sight.
    Spawn("{name: Wall, at: [0, 0.5, 1], BoxCollider: {size: [2, 1, 0.2]}}");
    PlaceCat(2);
    EXPECT_FALSE(vision.CanSeePlayer()) << "a wall hides the cat";
}

TEST_F(PoliceTest, WallsCutTheConeOnlyWhileTheCatIsNear) {
    Police& guard = MakeGuard();
    Spawn("{name: Wall, at: [0, 0, 1.5], BoxCollider: {size: [4, 2, 0.2]}}");
    PlaceCat(20);
    StepFrames();
    PoliceVision& vision = *guard.Vision();
    // A precision of 8 gives 9 rim points, and the apex makes 10. With the apex at index 0, index
    // 5 is the middle of the rim, straight ahead.
    ASSERT_EQ(ConePoints(vision).size(), 10u);
    EXPECT_NEAR(ConePoints(vision)[5].z, 3, 0.001f);
    // At 9 the cat is near enough for the rays to be tested against the wall, whose face is at 1.5
    // - 0.1 = 1.4. At 20 before and at 11 after, the cone is drawn whole through it.
    PlaceCat(9);
    StepFrames();
    EXPECT_FALSE(vision.IsVisionMeshRefreshed());
    EXPECT_NEAR(ConePoints(vision)[5].z, 1.4f, 0.01f) << "the middle ray ends at the wall";
    PlaceCat(11);
    StepFrames();
    EXPECT_TRUE(vision.IsVisionMeshRefreshed());
    // The version changes with each rebuild, so an equal number two frames later shows that the
    // whole cone was left alone.
    const uint32_t version = vision.ConeMesh()->Version();
    StepFrames(2);
    EXPECT_EQ(vision.ConeMesh()->Version(), version) << "the whole cone is rebuilt once";
    EXPECT_NEAR(ConePoints(vision)[5].z, 3, 0.001f);
}

TEST_F(PoliceTest, AFinerConeHasAsManyRimPointsAsItsStepsGive) {
    Entity& guard = MakeGuard().GetEntity();
    guard.Destroy();
    Entity& fine = Spawn(R"(
        name: Fine
        Police: {policeVision: Vision, policeActionType: Still}
        children: [{name: Vision, PoliceVision: {owner: .., vision_angle: 60, precision: 12, meshFilter: .}, MeshRenderer: {}}]
    )");
    PlaceCat(2);
    StepFrames(2);
    const PoliceVision& vision = *fine.GetComponent<Police>()->Vision();
    // Twelve steps have 13 borders, the apex makes 14 vertices, and 12 triangles take 36 indices.
    EXPECT_EQ(vision.RimAngles().size(), 13u);
    EXPECT_EQ(vision.ConeMesh()->Data().vertices.size(), 14u);
    EXPECT_EQ(vision.ConeMesh()->Data().indices.size(), 3u * 12);
}

class ComputeVisionTest : public PoliceTest {
protected:
    // Runs before the destructors of the base fixtures, so the loop shuts down while the level and
    // the kill counter still exist.
    ~ComputeVisionTest() override { Loop::Shutdown(); }

    ComputeVisionController& MakeComputedGuard() {
        // Only 0.6 wide, with its near face at z = 1.9, so it stops the middle ray and lets the
        // outermost ones pass.
        Spawn("{name: Wall, at: [0, 0.5, 2], BoxCollider: {size: [0.6, 1, 0.2]}}");
        Entity& guard = Spawn(R"(
            name: Computed
            Police: {policeVision: Vision, policeActionType: Still, coneDrawing: Compute, computeCone: Cone}
            children:
              - name: Vision
                PoliceVision: {owner: .., meshFilter: .}
                MeshRenderer: {}
                children:
                  - name: Cone
                    MeshRenderer: {}
                    ComputeVisionController:
                      {police: ../.., visionComputeShader: Level/GuardVision, visionSource: .., rayCount: 5, occlusionLayers: all}
        )");
        StepFrames();
        return *guard.GetComponentBelow<ComputeVisionController>();
    }
    static std::vector<Vec3> Points(const ComputeVisionController& cone) {
        std::vector<Vec3> points;
        for (const Vertex& vertex : cone.VisionMesh()->Data().vertices) points.push_back(vertex.position);
        return points;
    }
};

TEST_F(ComputeVisionTest, WithoutADeviceTheWholeConeShowsAndWithOneTheWallCutsIt) {
    const ComputeVisionController& cone = MakeComputedGuard();
    // Five rays fit in one group, and the wall is the only thing counted as an occluder.
    EXPECT_EQ(cone.GroupCount(), 1);
    EXPECT_EQ(cone.OccluderCount(), 1);
    // No window exists yet and so no device. The cone then falls back to its full shape, reaching
    // 3 even through the wall.
    EXPECT_FALSE(cone.WasComputed());
    // Five rays and the apex make 6 vertices, and the 4 triangles between neighbouring rays take
    // 12 indices. The rays are at 1 to 5, which puts the middle one at 3.
    EXPECT_EQ(cone.VisionMesh()->Data().vertices.size(), 6u);
    EXPECT_EQ(cone.VisionMesh()->Data().indices.size(), 12u);
    EXPECT_NEAR(Points(cone)[3].z, 3, 0.001f);
    EXPECT_LT(Points(cone)[1].x, 0) << "from the left edge to the right";

    // The window brings the device. It must stay alive while the next frame computes the cone, so
    // it is a local of the test.
    const Window window(WindowOptions{"Test", glm::ivec2(8), true});
    StepFrames();
    ASSERT_TRUE(cone.WasComputed());
    const std::vector<Vec3> points = Points(cone);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_NEAR(points[0].z, 0, 0.001f);
    EXPECT_NEAR(points[3].z, 1.9f, 0.01f) << "the middle ray stops at the wall";
    EXPECT_NEAR(glm::length(Math::Flat(points[1])), 3, 0.01f) << "the edge rays pass it";
    // The guard looks straight along z, so the first and last rays mirror each other.
    EXPECT_NEAR(points[1].x, -points[5].x, 0.001f);
}

}

}
