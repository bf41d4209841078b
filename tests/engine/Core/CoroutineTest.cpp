/*
 * Tests tasks, which answer a value, and routines, which run step by step on a component. The
 * coroutines of Worker write down each step with its frame, and the tests compare this record with
 * the frames and the order they expect. Much is about endings: an owner that is destroyed or
 * switched off, a source that is dropped, an exception. There the record shows that nothing ran
 * after the coroutine should have stopped.
 */
#include "tests/Support/EngineTest.h"

namespace Engine {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Emptied by a Reboot, so that each test, and each round of a test that reboots, starts with a
// blank record.
Global<std::vector<std::string>> steps;

// Writes "name@frame", for example "two@1".
void Note(std::string_view step) {
    steps->push_back(fmt::format("{}@{}", step, Time::Frame()));
}

struct Worker final : Component {
    Task<int> Answer(float seconds) {
        co_await Seconds(seconds);
        co_return 42;
    }
    // Notes "resumed" only if `inner` had a value: a failed or cancelled one ends this task at the
    // co_await.
    Task<int> Double(Task<int> inner) {
        const int value = co_await inner;
        Note("resumed");
        co_return value * 2;
    }
    Task<int> Throw() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    // Writes "two" after the given function, so a test can see whether the step went on past what
    // the function did.
    Routine Count(std::function<void()> inSecondStep = [] {}) {
        Note("one");
        co_await NextFrame();
        inSecondStep();
        Note("two");
        co_await NextFrame();
        Note("three");
    }
    Routine Nest(Routine inner) {
        co_await inner;
        Note("after");
    }
    Routine Await(Wait wait, std::string name) {
        co_await wait;
        Note(name);
    }
};
ENGINE_TYPE(Worker, Component);

using CoroutineTest = EngineTest;

// A coroutine outlives the call that started it, so a reference or a view among its parameters
// could dangle after the first wait. Only the owner may come by reference, since its tasks are
// cancelled when it dies; a Ref empties itself.
static_assert(Detail::SafeParameters<Worker&, int, Ref<Entity>>);
static_assert(!Detail::SafeParameters<Worker&, const std::string&>);
static_assert(!Detail::SafeParameters<Worker&, std::string_view>);
static_assert(!Detail::SafeParameters<const std::function<void()>&>);

}

TEST_F(CoroutineTest, EachWaitEndsInItsOwnFrameAndPlace) {
    Worker& worker = Add<Worker>();
    StepFrames();
    // Game time now runs at half speed. At 60 frames a second, half a real second from frame 1
    // ends at 31, and half a game second takes 60 frames and ends at 61.
    Time::SetScale(0.5f);
    worker.Run(worker.Await(Seconds(0.5f), "game"));
    worker.Run(worker.Await(RealSeconds(0.5f), "real"));
    worker.Run(worker.Await(Until([] { return Time::Frame() >= 5; }), "until"));
    worker.Run(worker.Await(EndOfFrame(), "end"));
    worker.Run(worker.Await(NextFrame(), "next"));
    worker.Run(worker.Await(PhysicsStep(), "physics"));
    worker.Run(worker.Await(Until([] { return true; }), "already"));
    StepSeconds(2);
    // A condition that already holds doesn't wait at all. Within frame 2 the physics step comes
    // first, then the waits for the next frame, then the end of the frame.
    EXPECT_THAT(*steps, ElementsAre("already@1", "physics@2", "next@2", "end@2", "until@5", "real@31", "game@61"));
}

TEST_F(CoroutineTest, ATaskRunsAtOnceAndAwaitingAFinishedOneDoesNotYield) {
    Worker& worker = Add<Worker>();
    const Task<int> answer = worker.Answer(0.1f);
    const Task<int> early = worker.Double(answer);
    // Switching the entity off does not stop its tasks, unlike its routines.
    worker.GetEntity().SetActive(false);
    StepSeconds(0.1);
    EXPECT_EQ(early.Result(), 84);
    // No frame is stepped here: the awaited task is finished, so the result, 42 * 2, is there at
    // once.
    EXPECT_EQ(worker.Double(answer).Result(), 84);
}

TEST_F(CoroutineTest, WhenATasksOwnerDiesItsAwaitersAreCancelledQuietly) {
    Worker& doomed = Add<Worker>();
    Worker& waiter = Add<Worker>();
    // A chain of three in which only the innermost belongs to the doomed worker. Its cancelling
    // must travel through both awaiters, although their own owner lives on.
    const Task<int> outer = waiter.Double(waiter.Double(doomed.Answer(1)));
    std::optional<ETaskStatus> seen;
    outer.WhenDone(this, [&](Task<int> task) { seen = task.Status(); });
    doomed.GetEntity().Destroy();
    StepFrames();
    EXPECT_EQ(seen, ETaskStatus::Cancelled);
    EXPECT_EQ(waiter.Double(outer).Status(), ETaskStatus::Cancelled);
    // Longer than the second that Answer would have taken, to show that nothing wakes up late.
    StepSeconds(2);
    EXPECT_THAT(*steps, IsEmpty());
}

TEST_F(CoroutineTest, ATaskThatDestroysItsOwnerGoesNoFurtherThanItsNextAwait) {
    struct SelfDestructing : Object {
        // Both parameters are taken by value, so they live in the coroutine and can still be used
        // once destroy() has deleted the object itself.
        Task<> Go(std::function<void()> destroy, Task<> finished) {
            destroy();
            co_await finished;
            Note("too far");
        }
    };
    auto owner = std::make_unique<SelfDestructing>();
    TaskSource<> source;
    // The awaited task is already done and would not make anyone wait, so what stops the coroutine
    // can only be the death of its owner.
    source.Succeed();
    EXPECT_EQ(owner->Go([&] { owner.reset(); }, source.GetTask()).Status(), ETaskStatus::Cancelled);
    EXPECT_THAT(*steps, IsEmpty());
}

TEST_F(CoroutineTest, ADroppedSourceCancelsAndOnlyTheFirstOutcomeCounts) {
    Worker& worker = Add<Worker>();
    // The source is a temporary that dies when the lambda returns, without ever having given an
    // outcome.
    EXPECT_EQ([&] { return worker.Double(TaskSource<int>().GetTask()); }().Status(), ETaskStatus::Cancelled);

    TaskSource<int> source;
    const Task<int> doubled = worker.Double(source.GetTask());
    source.Succeed(1);
    // Comes too late: the outcome stays 1, and its double 2.
    source.Succeed(2);
    EXPECT_EQ(doubled.Result(), 2);
    EXPECT_EQ(source.GetTask().Result(), 1);
}

TEST_F(CoroutineTest, AnExceptionReachesTheAwaiterAndIsLoggedOnceIfNobodyAsks) {
    Worker& worker = Add<Worker>();
    // The first error is fetched through Result and so is not logged. The second passes through
    // two tasks that nobody holds, and the third through two routines; each is logged just once.
    const Task<int> watched = worker.Double(worker.Throw());
    worker.Double(worker.Throw());
    worker.Run(worker.Nest(worker.Count([] { throw std::runtime_error("nested"); })));
    StepFrames(3);
    EXPECT_THROW(watched.Result(), std::runtime_error);
    EXPECT_THAT(TakeErrors(), ElementsAre("Test (Worker): broken", "Test (Worker): nested"));
    EXPECT_THAT(*steps, ElementsAre("one@0"));
}

TEST_F(CoroutineTest, ARoutineThatEndsItsOwnEntityFinishesTheStepAndStops) {
    const std::function<void(Entity&)> endings[] = {
        [](Entity& entity) { entity.SetActive(false); },
        [](Entity& entity) { entity.Destroy(); },
        [](Entity& entity) { entity.SetActive(false), entity.SetActive(true); },
    };
    for (const auto& end : endings) {
        Reboot();
        Worker& worker = Add<Worker>();
        const RoutineHandle routine = worker.Run(worker.Nest(worker.Count([&] { end(worker.GetEntity()); })));
        StepFrames(4);
        // The step in which the entity ends still runs up to its next co_await, so "two" is
        // written, but neither "three" nor the outer routine's "after".
        EXPECT_THAT(*steps, ElementsAre("one@0", "two@1"));
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(CoroutineTest, ARoutineWaitsToBeRunAndCanBePausedAndStopped) {
    Worker& worker = Add<Worker>();
    {
        // Calling the function only makes the routine. Without Run not even its first step
        // happens, so "one" appears just once below.
        const Routine neverRun = worker.Count();
    }
    const RoutineHandle routine = worker.Run(worker.Count());
    routine.Pause();
    StepFrames(3);
    // Continue runs the overdue step at once, in frame 3, before Stop can take effect; "three" is
    // never reached.
    routine.Continue();
    routine.Stop();
    StepFrames(3);
    EXPECT_THAT(*steps, ElementsAre("one@0", "two@3"));

    worker.GetEntity().SetActive(false);
    // An inactive entity runs no routines: Run answers a handle that isn't running and logs an
    // error.
    EXPECT_FALSE(worker.Run(worker.Count()).IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not active")));
}

TEST_F(CoroutineTest, AConditionMayStopTheRoutineThatWaitsForIt) {
    Worker& worker = Add<Worker>();
    // Switching the entity off ends the routine that owns this very condition while the condition
    // is still running. The captured text is too long to be stored inside the string object, so
    // reading it afterwards would touch freed memory if the condition had been destroyed too
    // early. It then answers true, and still nothing may resume.
    const auto deactivate = [&, text = std::string(100, 'x')] {
        if (Time::Frame() == 1) worker.GetEntity().SetActive(false);
        return Time::Frame() == 1 && !text.empty();
    };
    worker.Run(worker.Await(Until(deactivate), "resumed"));
    StepFrames(2);
    EXPECT_THAT(*steps, IsEmpty());
}

TEST_F(CoroutineTest, ADelayedCallSurvivesDeactivationButNotDestructionOrCancelling) {
    Entity& hidden = Entity::Create("Hidden");
    Entity& destroyed = Entity::Create("Destroyed");
    // A tenth of a second is 6 frames at 60 a second, hence "hidden@6".
    CallAfter(hidden, 0.1f, [] { Note("hidden"); });
    CallAfter(hidden, 0.1f, [] { Note("cancelled"); }).Cancel();
    CallAfter(destroyed, 0.1f, [] { Note("destroyed"); });
    hidden.SetActive(false);
    destroyed.Destroy();
    StepSeconds(1);
    EXPECT_THAT(*steps, ElementsAre("hidden@6"));
}

}
