/*
 * Checks coroutine tasks by the traces they leave in a Speller. Spell adds a letter and then waits
 * a frame, so the order of letters shows which routines ran when. Slide records what a Lerp
 * reports and sets said only after the Lerp has ended.
 */
#include "framework/Qvn/CustomYields/Lerp.h"
#include "framework/Qvn/Tasks/Task.h"
#include "tests/Support/EngineTest.h"

namespace Qvn::Tasks {

using namespace Engine;
using CustomYields::Lerp;
using testing::FloatEq;
using testing::Pointwise;

namespace {

struct Speller : Component {
    /// A letter a frame.
    Routine Spell(std::string word) {
        for (const char letter : word) {
            said += letter;
            co_await NextFrame();
        }
    }

    Routine Slide(bool useUnscaledTime) {
        co_await Lerp(0.4f, 0, 10, useUnscaledTime, [this](float value) { reported.push_back(value); });
        said = "done";
    }

    std::string said;
    std::vector<float> reported;
};
ENGINE_TYPE(Speller, Component);

using TasksTest = EngineTest;

TEST_F(TasksTest, TheBehaviourDecidesWhatASecondRunDoes) {
    for (const auto& [behaviour, expected] :
         {std::pair(RetriggerBehaviour::Restart, "abXY!"), std::pair(RetriggerBehaviour::RunParallel, "abXcY!"),
          std::pair(RetriggerBehaviour::Ignore, "abc!")}) {
        auto& speller = Add<Speller>();
        Task<std::string> task(&speller, &Speller::Spell, behaviour);
        // The empty word ends in its first step, and must not count as running.
        task.Run("").Run("abc");
        StepFrames();
        task.Run("XY");
        // Three frames let the routines left over finish, so even Ignore accepts the "!". With
        // RunParallel the older routine goes first in a frame, which puts c before Y.
        StepFrames(3);
        task.Run("!");
        EXPECT_EQ(speller.said, expected);
    }
}

TEST_F(TasksTest, StoppedRoutinesGoOnWhereTheyWereAndOnlyThoseThatEndAreReported) {
    auto& speller = Add<Speller>();
    TaskManager manager(speller, RetriggerBehaviour::Restart, [&] { speller.said += '.'; });

    manager.Start(speller.Spell("xyz"));
    manager.Start(speller.Spell("ab"));
    manager.Stop();
    StepFrames(5);
    EXPECT_FALSE(manager.IsRunning());
    EXPECT_EQ(speller.said, "xa");

    // Only "ab" goes on. "xyz" was replaced by the restart, so it is neither resumed nor reported,
    // and the single full stop belongs to "ab".
    manager.Resume();
    StepFrames(5);
    EXPECT_EQ(speller.said, "xab.");
}

TEST_F(TasksTest, ALerpReportsEachFrameAndEndsExactlyOnItsTarget) {
    auto& scaled = Add<Speller>();
    auto& unscaled = Add<Speller>();
    Time::SetScale(0.5f);
    scaled.Run(scaled.Slide(false));
    unscaled.Run(unscaled.Slide(true));

    for (int frame = 0; frame < 4; ++frame) Loop::Step(0.125);

    // Each frame covers 0.125 of 0.4 seconds, or 3.125 of 10. The fourth would reach 12.5 and is
    // held at 10. At half speed, four frames make 0.25 seconds, hence 6.25.
    EXPECT_THAT(unscaled.reported, Pointwise(FloatEq(), {3.125f, 6.25f, 9.375f, 10.0f}));
    EXPECT_EQ(unscaled.said, "done");
    EXPECT_FLOAT_EQ(scaled.reported.back(), 6.25f);
    EXPECT_EQ(scaled.said, "");
    EXPECT_THROW((void)Lerp(0, 0, 1, {}), std::invalid_argument);
}

}

}
