/*
 * Checks timers by stepping the loop by known amounts. The fixture sets the wall clock to a fixed
 * start, so timers due at a date and timers due after a span can be compared. Most callbacks
 * append a letter to fired, which shows both order and number of calls.
 */
#include "framework/Timers/TimerSystem.h"
#include "engine/Core/Time/WallClock.h"
#include "tests/Support/EngineTest.h"

namespace Velmor::Timers {

using namespace Engine;
using testing::DoubleNear;
using testing::Pointwise;
using testing::SizeIs;

namespace {

class TimerSystemTest : public EngineTest {
protected:
    TimerSystemTest() { WallClock::Set(start); }

    TimerSystem::Action Note(char letter) {
        return [this, letter] { fired += letter; };
    }

    const DateTime start{2024, 12, 24};
    const TimeSpan second = TimeSpan::FromSeconds(1);
    TimerSystem& timers = Add<TimerSystem>();
    std::string fired;
};

TEST_F(TimerSystemTest, TimersFireByTimeThenByRegistrationAndMayBeChangedFromACallback) {
    // Declared ahead of the registration because the callback captures it by reference and
    // disposes of it while running.
    TimerHandle own;
    own = timers.RegisterTimedCallback(
        this, second,
        [&] {
            fired += 'b';
            own.Dispose();
            // The date has already passed, so c fires in the same step, and before d, which is due
            // a second later.
            timers.RegisterTimedCallback(this, start, Note('c'));
        },
        true);
    timers.RegisterTimedCallback(this, start + second, Note('d'));
    timers.RegisterTimedCallback(this, second * 0.5, Note('a'));
    timers.RegisterTimedCallback(this, second, Note('x')).Dispose();
    // The owner is destroyed at the end of this statement, so y must not fire.
    timers.RegisterTimedCallback(std::make_unique<Object>().get(), second, Note('y'));
    timers.RegisterTimedCallback(this, second, {});

    Loop::Step(1);
    EXPECT_EQ(fired, "abcd");
    Loop::Step(5);
    EXPECT_EQ(fired, "abcd");
}

TEST_F(TimerSystemTest, ARepeatingTimerCountsFromTheFrameItFiredInAndSkipsWhatItMissed) {
    std::vector<double> times;
    timers.RegisterTimedCallback(this, second, [&] { times.push_back(Time::RealNow()); }, true);

    for (int frame = 0; frame < 6; ++frame) Loop::Step(0.6);
    Loop::Step(10);
    Loop::Step();

    // The firing at 1.2 puts the next one at 2.2, which the frame at 2.4 meets. The ten-second
    // step covers many periods but brings a single call, at 13.6.
    EXPECT_THAT(times, Pointwise(DoubleNear(1e-6), {1.2, 2.4, 3.6, 13.6}));
}

TEST_F(TimerSystemTest, ARepeatingTimerWithoutAPeriodFiresOnceAFrame) {
    timers.RegisterTimedCallback(this, -second, Note('a'), true);
    timers.RegisterTimedCallback(this, TimeSpan(), Note('b'), true);
    StepFrames(3);
    EXPECT_EQ(fired, "ababab");
}

TEST_F(TimerSystemTest, ACallbackThatThrowsWaitsOutItsPeriodAndDelaysTheOthersByOneFrame) {
    const TimerHandle failing =
        timers.RegisterTimedCallback(this, second, [] { throw std::runtime_error("no"); }, true);
    timers.RegisterTimedCallback(this, second, Note('a'));

    Loop::Step(1);
    // Both timers are due, but the throw ends this frame's round before a gets its turn. The
    // failing timer then waits a full second, so the next two frames add no error.
    EXPECT_EQ(fired, "");
    StepFrames(2);
    EXPECT_EQ(fired, "a");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    Loop::Step(1);
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    Reboot();
    // Disposing has to work on a handle that is still held after the reboot.
    failing.Dispose();
}

}

}
