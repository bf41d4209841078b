/*
 * Plays at random for a given time: it makes one move after another, with a short random wait
 * between them. All its choices are drawn from the playthrough's `Chance`, so adding, removing or
 * reordering a draw changes every move that follows.
 */
#include "engine/Core/Time/Time.h"
#include "engine/Input/Input.h"
#include "engine/Render/Screen.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/Targets.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

Vec2 AnyPoint(Playthrough& game, Rect area = Rect::FromMinMax({}, Screen::Size())) {
    // Braces evaluate from left to right, so x is drawn before y.
    return area.Min() + Vec2{game.Chance().Value(), game.Chance().Value()} * area.Size();
}

void TapAnywhere(Playthrough& game) {
    Finger::Tap(game, AnyPoint(game));
}

void TapAnyControl(Playthrough& game) {
    const std::vector<VisibleElement> controls = ReachableControls();
    // Any point of the control will do, though only its centre was found reachable, so the tap may
    // land on something that covers an edge.
    controls.empty() ? TapAnywhere(game) : Finger::Tap(game, AnyPoint(game, game.Chance().Pick(controls).rect));
}

void DragAnywhere(Playthrough& game) {
    const Vec2 from = AnyPoint(game);
    const Vec2 to = AnyPoint(game);
    Finger::Drag(game, from, to, game.Chance().Range(0.05f, 1.0f));
}

void LeaveForAMoment(Playthrough& game) {
    // Half the time a finger goes down just before the game is paused.
    if (game.Chance().Value() < 0.5f) Finger::Press(game, AnyPoint(game));
    game.SetPaused(true);
    game.Wait(game.Chance().Range(0.0f, 1.0f));
    game.SetPaused(false);
}

void MakeAnyMove(Playthrough& game) {
    // One roll picks the move by rising limits: half are taps on a control, 30% drags, 17% taps
    // anywhere and 3% pauses. A roll of 0.85 passes the first two limits and taps anywhere.
    const float roll = game.Chance().Value();
    if (roll < 0.5f) return TapAnyControl(game);
    if (roll < 0.8f) return DragAnywhere(game);
    if (roll < 0.97f) return TapAnywhere(game);
    LeaveForAMoment(game);
}

const StepWord MonkeyWord("monkey SECONDS", [](Arguments& arguments) -> Step {
    return [seconds = arguments.Seconds()](Playthrough& game) {
        // Earlier steps may have left the game paused or the finger down; the moves begin from
        // neither.
        game.SetPaused(false);
        if (Input::IsPressed()) Finger::Release(game);
        // The clock is read only between moves, so the last one may run past the end.
        for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
            MakeAnyMove(game);
            game.Wait(game.Chance().Range(0.0f, 0.4f));
        }
    };
});

}

}
