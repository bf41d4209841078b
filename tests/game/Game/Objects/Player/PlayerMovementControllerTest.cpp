#include "game/Game/Objects/Player/PlayerMovementController.h"

#include "engine/Input/InputQueue.h"
#include "game/Game/TouchManager.h"
#include "tests/game/Game/Objects/LevelTest.h"

namespace Ostrand::Game {

using namespace Engine;

namespace {

class PlayerMovementControllerTest : public EngineTest {
protected:
    PlayerMovementControllerTest() {
        Add<TouchManager>();
        LevelLoop::Register(level);
        joystick.Event_OnMovement.Subscribe(this, [this](Vec2 axis) { axes.push_back(axis); });
        joystick.Event_OnMovementFinish.Subscribe(this, [this] { ++finishes; });
        joystick.SetIsMovementAllowed(true);
        joystick.SetIsInputActive(true);
    }

    static void Step() { StepSeconds(Time::PhysicsDelta); }

    StandInLevel level;
    // Made by its initializer, so the joystick already exists when the constructor body adds the
    // TouchManager and subscribes to it.
    PlayerMovementController& joystick = Add<PlayerMovementController>();
    std::vector<Vec2> axes;
    int finishes = 0;
};

TEST_F(PlayerMovementControllerTest, TheFirstStepAnchorsAndADragPastTheRimPullsTheAnchorAlong) {
    // Gets past the opening half second in which touches are ignored.
    StepSeconds(0.6);
    InputQueue::Press({200, 300});
    // A frame need not contain a physics step, so the test waits up to ten frames for the anchor.
    // A start position of zero means that there is none yet.
    for (int frame = 0; frame < 10 && joystick.MovementPointerStartPos() == Vec2(0); ++frame) StepFrames();
    EXPECT_EQ(joystick.MovementPointerStartPos(), Vec2(200, 300));
    EXPECT_TRUE(axes.empty()) << "the first step only anchors";
    EXPECT_EQ(level.firstMoves, 1);
    Step();
    ASSERT_FALSE(axes.empty());
    EXPECT_EQ(axes.back(), Vec2(0));

    InputQueue::Move({320, 300});
    StepFrames();
    // The finger is 120 to the right of the anchor at 200, and the rim is 50 away, so the anchor
    // follows to 320 - 50 = 270.
    EXPECT_EQ(joystick.MovementPointerStartPos(), Vec2(270, 300));
    ASSERT_FALSE(axes.empty());
    EXPECT_NEAR(axes.back().x, 1, 1e-5f);
    EXPECT_NEAR(axes.back().y, 0, 1e-5f);

    InputQueue::Move({270, 325});
    StepFrames();
    // The finger is now 25 above the anchor, and 25 / 50 gives half deflection.
    EXPECT_NEAR(axes.back().y, 0.5f, 1e-5f);
    EXPECT_NEAR(axes.back().x, 0, 1e-5f);

    InputQueue::Release({270, 325});
    StepFrames(2);
    EXPECT_EQ(finishes, 1);
    const size_t moved = axes.size();
    StepSeconds(0.1);
    EXPECT_EQ(axes.size(), moved);

    InputQueue::Press({200, 300});
    StepFrames(2);
    EXPECT_EQ(level.firstMoves, 1) << "only the first move of the level is told";
}

TEST_F(PlayerMovementControllerTest, TouchesInTheFirstHalfSecondAreIgnored) {
    InputQueue::Press({200, 300});
    StepFrames();
    InputQueue::Move({300, 300});
    StepSeconds(0.3);
    InputQueue::Release({300, 300});
    StepSeconds(0.3);
    EXPECT_TRUE(axes.empty());
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(joystick.MovementPointerStartPos(), Vec2(0));
}

TEST_F(PlayerMovementControllerTest, APressOffTheFieldOrWhileMovementIsForbiddenDoesNotSteer) {
    StepSeconds(0.6);
    InputQueue::Press({200, 300});
    StepFrames();
    Step();
    InputQueue::Move({300, 300});
    StepFrames();
    ASSERT_FALSE(axes.empty());

    // Switching the input off in mid-drag counts as letting go, though the finger was never
    // released.
    joystick.SetIsInputActive(false); // the finger went onto a button
    Step();
    EXPECT_EQ(finishes, 1);
    const size_t moved = axes.size();
    joystick.SetIsMovementAllowed(false);
    joystick.SetIsInputActive(true);
    StepSeconds(0.2);
    EXPECT_EQ(axes.size(), moved);

    joystick.SetIsMovementAllowed(true);
    Step();
    Step();
    // The finger is still down: the first step anchors silently and the second reports one axis.
    EXPECT_EQ(axes.size(), moved + 1) << "a new anchor, then steering";
}

}

}
