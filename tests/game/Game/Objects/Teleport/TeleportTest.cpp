/*
 * Sends a cat through a teleport entrance and follows its state, substate and position until it is
 * free at the exit. SpawnPair builds the two doors under one parent, and WalkInto puts the cat in
 * the entrance and steps until the trip has begun. From then on the tests advance time in small
 * slices and look at the cat after them, so their expectations depend on how long the phases of
 * the trip last.
 */
#include "game/Game/Objects/Teleport/Teleport.h"
#include "engine/Animation/Animator.h"
#include "engine/Scene/Scene.h"
#include "framework/Notifiers/NotifierController.h"
#include "game/Notifiers/NotifierCategories.h"
#include "tests/game/Game/Objects/LevelTest.h"

namespace Ostrand::Game {

using namespace Engine;

class TeleportTest : public LevelTest {
protected:
    /// A pair of doors: in at the origin, out 10 units along x.
    Teleport_Enter& SpawnPair(float x, float exitX, bool isEntrance = true) {
        // Doubled braces come out as single ones. Out is placed relative to the pair, hence exitX
        // - x: SpawnPair(10, 20) puts it at local 10, which is 20 in the world.
        Entity& pair = Spawn(fmt::format(R"({{at: [{}, 0, 0], children: [
            {{name: In, layer: Sensor, Teleport_Enter: {{_isEntrance: {}, _relatedExit: Out}},
              BoxCollider: {{isTrigger: true, size: 1}}}},
            {{name: Out, at: [{}, 0, 0], Teleport_Exit: {{animator: .}},
              Animator: {{graph: {{type: AnimationGraph, parameters: {{Open: trigger}},
                                   states: {{Shut: {{}}, Open: {{trigger: Open}}}}}}}}}}]}})",
                                         x, isEntrance, exitX - x));
        return *pair.FindBelow("In")->GetComponent<Teleport_Enter>();
    }
    /// Into the door, until the first physics step has seen it.
    static void WalkInto(Player& cat, Vec3 at) {
        cat.GetTransform().SetPosition(at);
        // Stopping as soon as the cat is busy keeps later timings close to the start of the trip.
        // A door that refuses the cat costs three frames and is not reported here.
        for (int frame = 0; frame < 3 && !cat.IsBusy(); ++frame) StepFrames();
    }
};

TEST_F(TeleportTest, TheCatIsDrawnInGoneAMomentAndOutOfTheExitThenFreeAgain) {
    const Teleport_Enter& door = SpawnPair(0, 10);
    SpawnPair(10, 20); // a second entrance right where the first one lets the cat out
    Player& cat = SpawnCat();
    StepFrames();
    RigidBody& body = *cat.GetComponent<RigidBody>();
    // A moving, non-kinematic body gives the later checks something to detect: the trip has to
    // make it kinematic, then give it back at rest.
    body.SetKinematic(false);
    body.SetVelocity({3, 0, 0});

    WalkInto(cat, {0.4f, 0, 0.3f});
    ASSERT_EQ(cat.CurState(), EPlayerState::Teleporting);
    EXPECT_EQ(cat.TeleportingSubstate(), ETeleportingSubstate::Start);
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_TRUE(Velmor::Notifiers::NotifierController::HasNotifier(std::string(Core::NotifierCategories::InGameActions),
                                                                   "EnterPortal"));
    Animator& exitAnimator = *door.GetEntity().Parent()->FindBelow("Out")->GetComponent<Animator>();
    StepFrames();
    EXPECT_EQ(exitAnimator.CurrentState(), AnimationId("Open"));

    // Counted from here, the cat is still in Start at 0.1 s, in Going at 0.2 s, in ComingBack at
    // 0.32 s and free at 0.44 s.
    StepSeconds(0.1);
    const Vec3 drawn = cat.Position();
    EXPECT_LT(Math::Flat(drawn).x, 0.2f) << "drawn towards the door";
    EXPECT_EQ(cat.TeleportingSubstate(), ETeleportingSubstate::Start);
    StepSeconds(0.1);
    EXPECT_EQ(cat.TeleportingSubstate(), ETeleportingSubstate::Going);
    EXPECT_EQ(Math::Flat(cat.Position()), Vec3(0));
    StepSeconds(0.12);
    EXPECT_EQ(cat.TeleportingSubstate(), ETeleportingSubstate::ComingBack);
    EXPECT_EQ(Math::Flat(cat.Position()), Vec3(10, 0, 0));
    StepSeconds(0.12);
    EXPECT_EQ(cat.CurState(), EPlayerState::Normal);
    EXPECT_FALSE(cat.IsBusy());
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_EQ(body.Velocity(), Vec3(0)) << "nothing of the run in carried out";

    // Longer than the whole trip above, so a second teleport would show: it would end at x = 20.
    StepSeconds(0.5);
    EXPECT_EQ(cat.CurState(), EPlayerState::Normal) << "it arrived busy in the second door, which let it be";
    EXPECT_EQ(Math::Flat(cat.Position()), Vec3(10, 0, 0));
}

TEST_F(TeleportTest, AnEntranceOnlyTakesAFreeCatWhileTheLevelRuns) {
    struct Case {
        bool isEntrance, isRunning;
        bool teleports;
    };
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.isEntrance, c.isRunning));
        SpawnPair(0, 10, c.isEntrance);
        Player& cat = SpawnCat();
        StepFrames();
        level.isRunning = c.isRunning;
        WalkInto(cat, {0, 0, 0});
        StepSeconds(0.5);
        EXPECT_EQ(Math::Flat(cat.Position()), c.teleports ? Vec3(10, 0, 0) : Vec3(0));
        EXPECT_EQ(cat.CurState(), EPlayerState::Normal);
        // The next case spawns at the same spot, where a leftover door or cat would interfere with
        // it.
        for (const Ref<Entity>& root : Scenes::AllRoots()) root->Destroy();
        StepFrames();
    }
}

}
