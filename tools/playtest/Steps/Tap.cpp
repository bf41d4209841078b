#include "tools/playtest/Finger.h"
#include "tools/playtest/Targets.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

const StepWord TapWord("tap TARGET, tap X Y", [](Arguments& arguments) -> Step {
    if (!arguments.HasNumbers(2)) return [target = arguments.Word()](Playthrough& game) { TapTarget(game, target); };
    return [point = arguments.ScreenPoint()](Playthrough& game) {
        game.Start();
        Finger::Tap(game, Finger::ToPixels(point));
    };
});

// For runs that cannot know what is on screen, such as the monkey's: it prints what it found in place of the target.
const StepWord TapIfWord("tap-if TARGET", [](Arguments& arguments) -> Step {
    return [target = arguments.Word()](Playthrough& game) {
        if (!TryTapTarget(game, target)) fmt::print("{} is not there to tap; {}\n", target, DescribeScreen());
    };
});

}

}
