/*
 * Steps that test a condition, let time pass or allow a text. Arguments are read with the script;
 * the game is touched only when the step runs.
 */
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr float UsualPatienceSeconds = 20;

// A failed wait evaluates the condition once more, so the message tells what is seen at the end.
// With 0 seconds it has no "after … s" in front.
Step Await(float seconds, Condition condition) {
    return [seconds, condition = std::move(condition)](Playthrough& game) {
        if (game.WaitUntil(seconds, [&] { return condition(game).holds; })) return;
        throw StepFailure("{}{}", seconds > 0 ? fmt::format("after {} s, ", seconds) : "", condition(game).seen);
    };
}

const StepWord ExpectWord("expect CONDITION",
                          [](Arguments& arguments) { return Await(0, ConditionWord::Read(arguments)); });

const StepWord UntilWord("until [SECONDS] CONDITION", [](Arguments& arguments) {
    // The number has to be taken before the condition, which reads on from there: "until 5 …"
    // waits up to 5 s, "until …" up to 20.
    const float seconds = arguments.HasNumbers() ? arguments.Seconds() : UsualPatienceSeconds;
    return Await(seconds, ConditionWord::Read(arguments));
});

const StepWord WaitWord("wait SECONDS", [](Arguments& arguments) -> Step {
    return [seconds = arguments.Seconds()](Playthrough& game) { game.Wait(seconds); };
});

const StepWord AllowWord("allow TEXT", [](Arguments& arguments) -> Step {
    return [text = arguments.Word()](Playthrough& game) { game.Allow(text); };
});

}

}
