/*
 * Plays the cat through real physics: the tests raise the joystick's movement event as a finger
 * would, step time, and read position, state, scale and layer. The cat comes from a small template
 * written by the fixture, so its collider sizes and speed are known to the tests. No level is
 * registered here, which is why losses must leave the cat unharmed.
 */
#include "game/Game/Objects/Player/Player.h"

#include "engine/Physics/BoxCollider.h"
#include "engine/Scene/Scene.h"
#include "game/Game/Objects/Player/PlayerMovementController.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Game {

using namespace Engine;

namespace {

class PlayerTest : public EngineTest {
protected:
    PlayerTest() {
        MountGameContent();
        // The puff is nothing but a tag, which is all that the bump test needs to count it.
        WriteContent("Puff.yaml", "tag: Puff");
        WriteContent("TestCat.yaml", R"(
            name: Cat
            layer: Cat
            RigidBody: {drag: 10, useGravity: false, freezePosition: y, freezeRotation: xyz}
            CapsuleCollider: {radius: 0.3, height: 0.9, center: [0, 0.45, 0], friction: 0}
            Player: {_maxMoveSpeed: 0.8, playerMovement: ., _animator: Model, _model: Model, _rigid: .,
                     _collider: ., _hidingBoxAnimator: Box, hidingBox: Box, bumpEffect: {template: Puff}}
            PlayerMovementController: {}
            children:
              - {name: Model, Animator: {graph: Characters/Cat/Level, allowMissing: true}}
              - {name: Box, active: false, Animator: {graph: {states: {Open: {}, Covering: {trigger: HiddenToIdle},
                                                                      Lifting: {trigger: IdleToHidden}}}}}
        )");
    }

    // The two numbers are x and z on the ground; the height stays 0.
    Player& SpawnCat(Vec2 at = {0, 0}) {
        Player& cat = *Spawn(fmt::format("{{template: TestCat, at: [{}, {}]}}", at.x, at.y)).GetComponent<Player>();
        // One frame lets the cat start, which also raises the error that is taken below; left
        // there, it would mix with later ones.
        StepFrames();
        // A test has no cosmetics, which a game always has: the cat keeps the skin that it was made with.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("CosmeticsSystem")));
        return cat;
    }

    /// Steers as a finger at full deflection would, one physics step at a time.
    static void Steer(Player& cat, Vec2 axis, double seconds) {
        for (double end = Time::Now() + seconds; Time::Now() < end;) {
            // The event is raised anew before each step, because the cat slows down as soon as the
            // axes stop coming.
            cat.PlayerMovement().Event_OnMovement(axis);
            StepSeconds(Time::PhysicsDelta);
        }
    }

    static float ModelScale(const Player& cat) { return cat.GetEntity().Find("Model")->GetTransform().LocalScale().x; }

    static Core::ECatThreatState AskToKill() {
        // The request answers through this reference, so None also stands for nobody having
        // objected.
        Core::ECatThreatState state = Core::ECatThreatState::None;
        Core::KillAttemptValidator::RequestKillAttemptValidation(state, 0);
        return state;
    }
};

TEST_F(PlayerTest, ItAnswersQuicklyTurnsToTheFingerAndStopsWithoutSkating) {
    Player& cat = SpawnCat();
    EXPECT_EQ(cat.CurState(), EPlayerState::Normal);
    EXPECT_TRUE(cat.PlayerMovement().IsMovementAllowed());
    EXPECT_EQ(Player::Instance(), &cat);

    Steer(cat, {1, 0}, 0.1);
    EXPECT_GT(cat.Position().x, 0.1f);
    Steer(cat, {1, 0}, 0.5);
    const float before = cat.Position().x;
    // No axis is sent in this step, so it measures the speed that the cat carries over from the
    // steering.
    StepSeconds(Time::PhysicsDelta);
    EXPECT_GT(cat.Position().x - before, 0.05f) << "too slow for a trail to show";
    EXPECT_NEAR(cat.Forward().x, 1, 0.05f);

    const float released = cat.Position().x;
    StepSeconds(0.4);
    // Two bounds on the stop: the cat slides less than 0.4 after release, and from 0.4 s on it
    // practically stands still.
    EXPECT_LT(cat.Position().x - released, 0.4f);
    const float stopped = cat.Position().x;
    StepSeconds(0.2);
    EXPECT_NEAR(cat.Position().x, stopped, 0.01f);
}

// A loss after the level was lost or won, or outside a level, would fail it again over the screen that shows the end.
TEST_F(PlayerTest, LossesOutsideARunningLevelAreIgnored) {
    Player& cat = SpawnCat();
    for (const auto& loss : {&Player::SetElectrocuted, &Player::SetHitByBullet}) {
        (cat.*loss)();
        EXPECT_EQ(cat.CurState(), EPlayerState::Normal);
        EXPECT_FALSE(cat.IsBusy());
    }
    Steer(cat, {0, 1}, 0.3);
    EXPECT_GT(cat.Position().z, 0.3f);
}

TEST_F(PlayerTest, ACabinetShrinksTheCatAndLeavingItRestoresItsSize) {
    Player& cat = SpawnCat();
    cat.SetEnteredACabinet();
    StepSeconds(0.3);
    EXPECT_TRUE(cat.IsInsideCabinet());
    EXPECT_NEAR(ModelScale(cat), 0.85f, 1e-3f);

    cat.SetCatFoodIsEaten(true);
    // Eating and entering once more inside the cabinet must not undo the shrinking; the meal shows
    // only on leaving, when the scale goes to 1.4 instead of back to 1.
    cat.SetEnteredACabinet();
    StepSeconds(0.3);
    EXPECT_NEAR(ModelScale(cat), 0.85f, 1e-3f);
    cat.SetExitedACabinet();
    StepSeconds(0.3);
    EXPECT_NEAR(ModelScale(cat), 1.4f, 1e-3f);
    EXPECT_TRUE(cat.IsBig());

    // The collider grows from its first size, however often the cat eats.
    cat.SetCatFoodIsEaten(true);
    const auto& capsule = *cat.GetComponent<CapsuleCollider>();
    // 0.3 * 1.4 = 0.42 and 0.45 * 1.4 = 0.63. Growing from the current size would make the radius
    // 0.588 after this second meal.
    EXPECT_NEAR(capsule.Radius(), 0.42f, 1e-4f);
    EXPECT_NEAR(capsule.Center().y, 0.63f, 1e-4f);
}

TEST_F(PlayerTest, ARevivedCatWaitsThenMovesAndIsImmuneForFourAndAHalfSeconds) {
    Player& cat = SpawnCat();
    // Movement is stopped first, so that the end of the respawn wait can be seen as movement being
    // allowed again.
    cat.PausePlayerMovement();
    cat.SetUpRespawn();
    EXPECT_EQ(cat.GetEntity().GetLayer(), Layer::Named("CatImmuneToGuards"));
    EXPECT_EQ(AskToKill(), Core::ECatThreatState::Immune);
    // The checks fall at 1.3, 1.7, 4.3 and 4.7 s after the respawn. They place the end of the wait
    // between the first two and the end of the immunity between the last two.
    StepSeconds(1.3);
    EXPECT_FALSE(cat.PlayerMovement().IsMovementAllowed());
    StepSeconds(0.4);
    EXPECT_TRUE(cat.PlayerMovement().IsMovementAllowed());
    StepSeconds(2.6);
    EXPECT_EQ(AskToKill(), Core::ECatThreatState::Immune);
    StepSeconds(0.4);
    EXPECT_EQ(AskToKill(), Core::ECatThreatState::None);
    EXPECT_EQ(cat.GetEntity().GetLayer(), Layer::Named("Cat"));
}

TEST_F(PlayerTest, BumpsMakeOnePuffForEachHalfSecondAndNoneAgainstWalls) {
    Player& cat = SpawnCat({0, 0});
    // The near faces of crates and wall lie at x = 1 and x = -1, so the cat, 0.3 in radius,
    // touches them at 0.7 and -0.7.
    Spawn("{name: Crates, layer: Prop, at: [1.2, 0, 0], children: [{BoxCollider: {size: [0.4, 2, 4]}}]}");
    Spawn("{name: Wall, layer: Wall, at: [-1.2, 0, 0], BoxCollider: {size: [0.4, 2, 4]}}");
    const auto puffs = [] { return Scenes::FindAllByTag("Puff").size(); };

    Steer(cat, {-1, 0}, 0.6);
    EXPECT_EQ(puffs(), 0u) << "a wall raises no bump";

    const auto bumpIntoCrates = [&] {
        // Stops at the step that brings the first puff, with 100 steps as the limit. It does
        // nothing while an older puff is still there, so the old ones must be gone before it is
        // called again.
        for (int step = 0; step < 100 && puffs() == 0; ++step) Steer(cat, {1, 0}, Time::PhysicsDelta);
    };
    bumpIntoCrates();
    ASSERT_EQ(puffs(), 1u);
    // Backing off and returning takes 0.3 s, which keeps the second bump inside the half second.
    Steer(cat, {-1, 0}, 0.1);
    Steer(cat, {1, 0}, 0.2);
    EXPECT_EQ(puffs(), 1u) << "a second bump within half a second";

    StepSeconds(1.2);
    EXPECT_EQ(puffs(), 0u) << "a puff goes after a second";
    Steer(cat, {-1, 0}, 0.1);
    bumpIntoCrates();
    EXPECT_EQ(puffs(), 1u) << "the next bump after the cooldown";
}

// A doorway one unit wide in a wall along z = 2, as a plan draws a corridor; the cat is 0.6 wide.
TEST_F(PlayerTest, ItSlidesAlongWallsAndSlipsRoundTheCornersOfADoorway) {
    struct Approach {
        const char* name;
        Vec2 from;
        Vec2 axis;
        bool isThrough; ///< Or it stays where the wall stops it.
    };
    // The cat's centre is at (0.414, 1.713) when its round side touches the corner at (0.5, 2),
    // and the line between the two runs along this axis. Starting 1.6 back on that line makes it
    // hit the corner head on, with no sideways push to help it round.
    const Vec2 upRight = glm::normalize(Vec2(0.3f, 1));
    const Vec2 upLeft = glm::normalize(Vec2(-0.3f, 1));
    // The corners are at x = -0.5 and 0.5. From x = 1 the cat's side is at 0.7, 0.2 clear of the
    // corner, and it must still slip in. From x = -1.25 its side is at -0.95, 0.45 clear, and it
    // must stay.
    const Approach approaches[] = {
        {"on the line", {0.1f, 0}, {0, 1}, true},
        {"with its side on the corner", {-0.35f, 0}, {0, 1}, true},
        {"with its middle on the corner", {0.5f, 0}, {0, 1}, true},
        {"with a third of it before the way", {-0.6f, 0}, {0, 1}, true},
        // Straight at the corner, where a round body pressed on an edge stalls.
        {"aimed at the corner, from the left", Vec2(0.414f, 1.713f) - upRight * 1.6f, upRight, true},
        {"aimed at the corner, from the right", Vec2(-0.414f, 1.713f) - upLeft * 1.6f, upLeft, true},
        {"aslant along the wall into the way", {2.5f, 1.2f}, glm::normalize(Vec2(-1, 0.8f)), true},
        {"with only its edge before the way", {-0.85f, 1}, {0, 1}, true},
        // As it leaves a cabinet that stands beside a passage: drawn wider than its body, it looks to be in the way.
        {"beside the way, a third of its width clear of the corner", {1, 1}, {0, 1}, true},
        {"square at the wall, far from the way", {2.5f, 1}, {0, 1}, false},
        {"more than half its width clear of the corner", {-1.25f, 1}, {0, 1}, false},
    };
    for (const Approach& approach : approaches) {
        SCOPED_TRACE(approach.name);
        // Two boxes form the wall from z = 2 to 3 and two more carry the sides of the way on to z
        // = 5, so a z beyond 5 means that the cat came out at the far end.
        Spawn("{layer: Wall, at: [-2.25, 1.5, 2.5], BoxCollider: {size: [3.5, 3, 1]}}");
        Spawn("{layer: Wall, at: [2.25, 1.5, 2.5], BoxCollider: {size: [3.5, 3, 1]}}");
        Spawn("{layer: Wall, at: [-1, 1.5, 4], BoxCollider: {size: [1, 3, 2]}}");
        Spawn("{layer: Wall, at: [1, 1.5, 4], BoxCollider: {size: [1, 3, 2]}}");
        Player& cat = SpawnCat(approach.from);
        Steer(cat, approach.axis, 3);
        const Vec3 at = cat.Position();
        if (approach.isThrough) {
            EXPECT_GT(at.z, 5);
        } else {
            // The wall's face at z = 2 less the cat's radius of 0.3. Its x must not drift either,
            // or the cat would be creeping towards the way.
            EXPECT_NEAR(at.z, 1.7f, 0.01f);
            EXPECT_NEAR(at.x, approach.from.x, 0.05f);
        }
        // Each approach gets a fresh world, or the walls and cats would pile up. The template
        // written by the constructor is still used after it.
        Reboot();
    }
    // Along a wall, aslant, the cat keeps most of its speed.
    Spawn("{layer: Wall, at: [0, 1.5, 2.5], BoxCollider: {size: [20, 3, 1]}}");
    Player& cat = SpawnCat({-6, 1});
    Steer(cat, glm::normalize(Vec2(1, 1)), 2);
    EXPECT_NEAR(cat.Position().z, 1.7f, 0.01f);
    // More than 3 units in 2 s along the wall, though only about 0.71 of the push points that way.
    EXPECT_GT(cat.Position().x, -6 + 1.5f * 2);
}

}

}
