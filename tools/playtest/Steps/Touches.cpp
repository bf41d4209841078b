/*
 * Single touches, drags, typed text and keys, for scripts that spell out what the finger does.
 * Points are read as fractions of the screen and turned into pixels only when the step runs, once
 * the game has been started.
 */
#include "engine/Input/InputQueue.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

// The finger stays down after the step, so that `move` steps can follow before `release`.
const StepWord PressWord("press X Y", [](Arguments& arguments) -> Step {
    return [point = arguments.ScreenPoint()](Playthrough& game) {
        game.Start();
        Finger::Press(game, Finger::ToPixels(point));
    };
});

const StepWord MoveWord("move X Y", [](Arguments& arguments) -> Step {
    return [point = arguments.ScreenPoint()](Playthrough& game) {
        game.Start();
        Finger::Move(game, Finger::ToPixels(point));
    };
});

// The function itself is the step. Unlike the others here, it does not call `Start` first.
const StepWord ReleaseWord("release", [](Arguments&) -> Step { return Finger::Release; });

const StepWord DragWord("drag X Y X Y SECONDS", [](Arguments& arguments) -> Step {
    // Each read takes the next arguments of the line, so the two points and then the seconds must
    // be read in this order.
    const Vec2 from = arguments.ScreenPoint();
    const Vec2 to = arguments.ScreenPoint();
    return [from, to, seconds = arguments.Seconds()](Playthrough& game) {
        game.Start();
        Finger::Drag(game, Finger::ToPixels(from), Finger::ToPixels(to), seconds);
    };
});

const StepWord TypeWord("type TEXT", [](Arguments& arguments) -> Step {
    return [text = arguments.Word()](Playthrough& game) {
        game.Start();
        InputQueue::Type(text);
        game.StepFrame();
    };
});

const StepWord KeyWord("key backspace|delete|left|right|home|end|enter|escape", [](Arguments& arguments) -> Step {
    const std::optional<EKey> key = ParseEnum<EKey>(arguments.Word());
    // An unknown name ends the reading here, so the step can dereference `key` without a check.
    if (!key) throw DataError("there is no such key");
    return [key](Playthrough& game) {
        game.Start();
        InputQueue::Key(*key);
        game.StepFrame();
    };
});

}

}
