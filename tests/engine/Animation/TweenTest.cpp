/*
 * Drives tweens frame by frame and compares positions, a counted value and the order of noted
 * callbacks. The tests create tweens, step the loop by a known time and then read the state; a
 * frame counts as 1/60 s, so 30 frames are half a second. Callbacks write into one shared list,
 * which shows both what ran and in which order.
 */
#include "engine/Animation/Tween.h"

#include "engine/Animation/TweenAnimation.h"
#include "tests/Support/EngineTest.h"

namespace Engine {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    // Linear, so the value is the share of the time gone between the two ends; another ease would
    // spoil the numbers that the tests expect.
    Tween Count(float from, float to, float seconds) {
        return Tween::Value(*this, from, to, seconds, [this](float each) { value = each; }).Ease(EEase::Linear);
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    Task<> Await(Tween tween, std::string note) {
        co_await tween;
        notes.push_back(note);
    }

    float value = -1;
    std::vector<std::string> notes;
};

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsExactlyOnTime) {
    Transform& box = Entity::Create("Box").GetTransform();
    const Tween move = Tween::MoveTo(box, {10, 0, 0}, 0.3f).Delay(0.5f).OnComplete(this, Note("done"));
    StepFrames(20);
    // Frame 20 is still within the 30 frames of delay, so the tween must take x = 2 as its start
    // and not the position it was created at.
    box.SetPosition({2, 0, 0});

    StepFrames(19);
    // 39 frames are 0.65 s, which is half of the 0.3 s that follow the delay; the default ease has
    // covered 0.75 of the way by then.
    EXPECT_NEAR(box.Position().x, 2 + 8 * 0.75f, 1e-3);
    StepFrames(8);
    EXPECT_TRUE(move.IsPlaying());
    StepFrames();
    EXPECT_EQ(box.Position().x, 10);
    EXPECT_FALSE(move.IsAlive());

    // The tween is dead by now, so neither the new callback nor the restart has an effect.
    move.Delay(1).OnComplete(this, Note("late")).Restart();
    StepFrames(100);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, OutlastsDeactivationButNotItsOwnerOrItsListener) {
    Entity& hidden = Entity::Create("Hidden");
    Entity& doomed = Entity::Create("Doomed");
    Tween::ScaleTo(hidden.GetTransform(), 2, 0.5f).OnComplete(&doomed, Note("listener"));
    Tween::ScaleTo(doomed.GetTransform(), 2, 0.5f).OnComplete(this, Note("owner"));
    // The fixture owns the sequence, so it runs on to its call although the target of its inner
    // tween is gone.
    Tween::Sequence(*this).Append(Tween::ScaleTo(doomed.GetTransform(), 2, 0.5f)).Call(Note("sequence"));
    StepFrames(5);
    hidden.SetActive(false);
    doomed.Destroy();
    StepSeconds(1);

    EXPECT_EQ(hidden.GetTransform().LocalScale(), Vec3(2));
    EXPECT_THAT(notes, ElementsAre("sequence"));
}

TEST_F(TweenTest, OnlyRealTimeGoesOnWhileTheGameStandsStill) {
    Time::SetScale(0);
    Tween::Timer(*this, 0.1f).OnComplete(this, Note("game"));
    Tween::Sequence(*this).Wait(0.1f).Call(Note("real")).RealTime();
    StepSeconds(1);
    EXPECT_THAT(notes, ElementsAre("real"));
}

TEST_F(TweenTest, OneLongFrameMissesNoLoopAndNoCall) {
    Count(0, 1, 0.1f).Loops(Tween::Forever, ELoop::Yoyo).RealTime().OnLoop(this, Note("turn"));
    Tween::Sequence(*this).Call(Note("a")).Wait(0.1f).Call(Note("b")).Loops(2).RealTime().OnComplete(this, Note("end"));
    // Three legs of 0.1 s are over and the fourth runs backwards for 0.025 s: 1 - 0.25 = 0.75. The
    // sequence fits both of its rounds into the same frame.
    Loop::Step(0.325);

    EXPECT_NEAR(value, 0.75f, 1e-4);
    EXPECT_THAT(notes, ElementsAre("turn", "turn", "turn", "a", "b", "a", "b", "end"));
}

TEST_F(TweenTest, ASequenceAppendsJoinsAndPlaysBackToWhereItBegan) {
    Transform& box = Entity::Create("Box").GetTransform();
    const Tween sequence = Tween::Sequence(*this)
                               .Append(Tween::MoveTo(box, {1, 0, 0}, 0.5f))
                               .Join(Count(0, 1, 1))
                               .Call(Note("between"))
                               .Append(Tween::MoveTo(box, {3, 0, 0}, 1).Ease(EEase::Linear))
                               .OnRewind(this, Note("rewound"))
                               .Keep();
    StepFrames(45);
    EXPECT_EQ(box.Position().x, 1);
    EXPECT_NEAR(value, 0.75f, 1e-4);
    // The joined count makes the first step last 1 s, so the move to 3 starts at frame 60 and is
    // half way from 1 to 3 at frame 90.
    StepFrames(45);
    EXPECT_NEAR(box.Position().x, 2, 1e-4);

    sequence.PlayBackward();
    StepFrames(90);
    EXPECT_EQ(box.Position().x, 0);
    EXPECT_EQ(value, 0);
    sequence.Complete();
    EXPECT_EQ(box.Position().x, 3);
    // Playing backwards passes the call without noting it; completing forwards runs it a second
    // time.
    EXPECT_THAT(notes, ElementsAre("between", "rewound", "between"));
}

TEST_F(TweenTest, CallbacksMayKillRestartAndThrow) {
    Tween sequence = Tween::Sequence(*this);
    sequence.Call([&] { sequence.Kill(); }).Call(Note("after the kill")).OnComplete(this, Note("completed"));
    Tween again = Tween::Timer(*this, 0.1f).OnComplete(this, Note("again"));
    // A further OnComplete adds to the first. With one note the timer restarts, with two it is
    // left to end, so it runs exactly twice.
    again.OnComplete(this, [&] {
        if (notes.size() < 2) again.Restart();
    });
    Tween::Value(*this, 0, 1, 1, [](int) { throw std::runtime_error("broken"); });
    StepSeconds(1);

    EXPECT_THAT(notes, ElementsAre("again", "again"));
    EXPECT_FALSE(again.IsAlive());
    // A single error in 60 frames shows that the tween isn't run again after its setter has
    // thrown.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(TweenTest, AnAwaiterGoesOnAfterTheEndOrAKillAndEndsWithTheOwner) {
    Entity& killed = Entity::Create("Killed");
    Entity& doomed = Entity::Create("Doomed");
    Await(Tween(), "none");
    Await(Count(0, 1, 0.1f), "ended");
    Await(Tween::Timer(killed, 9), "killed");
    const Task<> orphan = Await(Tween::Timer(doomed, 9), "destroyed");
    StepFrames(6);
    EXPECT_THAT(notes, ElementsAre("none", "ended"));

    Tween::KillAll(killed);
    // Killing a tween lets its awaiter go on, whereas destroying the owner cancels it, so
    // "destroyed" is not noted.
    doomed.Destroy();
    StepFrames(2);
    EXPECT_THAT(notes, ElementsAre("none", "ended", "killed"));
    EXPECT_EQ(orphan.Status(), ETaskStatus::Cancelled);
}

TEST_F(TweenTest, TurnsAndLooks) {
    Transform& spun = Entity::Create("Spun").GetTransform();
    Transform& guard = Entity::Create("Guard").GetTransform();
    Tween::RotateBy(spun, {0, 540, 0}, 0.2f).Ease(EEase::Linear);
    Tween::LookAt(guard, {-5, 0, 0}, 0.2f);

    StepFrames(3);
    EXPECT_NEAR(spun.Euler().y, 135, 0.01);
    StepFrames(9);
    EXPECT_NEAR(guard.Forward().x, -1, 1e-4);
}

TEST_F(TweenTest, AnAuthoredTweenPlaysEitherWayFromTheSameRestPose) {
    Entity& tip = Spawn(R"(
        at: [0, 5, 0]
        TweenAnimation: {property: .position.y+, from: -2, seconds: 1, delay: 0.5, ease: Linear})");
    TweenAnimation& animation = *tip.GetComponent<TweenAnimation>();
    animation.OnComplete.Subscribe(this, Note("shown"));
    animation.OnRewind.Subscribe(this, Note("hidden"));
    Transform& transform = tip.GetTransform();

    animation.Play();
    // Play applies the start value 5 - 2 = 3 at once, before the delay has passed.
    EXPECT_EQ(transform.Position().y, 3);
    StepFrames(60);
    EXPECT_NEAR(transform.Position().y, 4, 1e-4);

    animation.Complete();
    transform.SetPosition({7, 5, 0});
    animation.PlayBackward();
    StepFrames(60);
    EXPECT_EQ(transform.Position(), Vec3(7, 3, 0));

    Tween::KillAll(animation);
    animation.Complete();
    // y stood at 3 before this; reaching 5 shows that the rest pose is kept and not read anew from
    // the transform.
    EXPECT_EQ(transform.Position().y, 5);
    EXPECT_THAT(notes, ElementsAre("shown", "hidden", "shown"));
}

}
