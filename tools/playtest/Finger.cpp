/*
 * Plays a finger by queueing input and then stepping a frame, so that the game handles each action
 * before the next; taps and drags are built from press, move and release.
 */
#include "tools/playtest/Finger.h"

#include "engine/Input/InputQueue.h"
#include "engine/Render/Screen.h"

namespace Playtest::Finger {

using namespace Engine;

Vec2 ToPixels(Vec2 fractions) {
    // The far edges belong to the last pixel, as they do for a real finger.
    return glm::min(Vec2(fractions.x, 1 - fractions.y) * Screen::Size(), Screen::Size() - 0.5f);
}

Vec2 ToFractions(Vec2 pixels) {
    return Vec2(pixels.x, Screen::Size().y - pixels.y) / Screen::Size();
}

void Press(Playthrough& game, Vec2 pixels) {
    // Start comes first, so that the pause and the pointer are asked of a running game.
    if (game.Start().IsPaused()) throw StepFailure("the game is paused");
    if (Input::IsPressed()) throw StepFailure("the finger is already down");
    InputQueue::Press(pixels);
    game.StepFrame();
}

void Move(Playthrough& game, Vec2 pixels) {
    game.Start();
    InputQueue::Move(pixels);
    game.StepFrame();
}

void Release(Playthrough& game) {
    game.Start();
    InputQueue::Release(Input::PointerPosition());
    game.StepFrame();
}

void Tap(Playthrough& game, Vec2 pixels) {
    Press(game, pixels);
    Release(game);
}

void Drag(Playthrough& game, Vec2 from, Vec2 to, float seconds) {
    Press(game, from);
    // At least one frame, so that a drag of 0 seconds still reaches its end and nothing is divided
    // by zero. With 4 frames the finger goes to 0.25, 0.5, 0.75 and 1 of the way.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame)
        Move(game, Math::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Release(game);
}

}
