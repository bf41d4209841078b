#pragma once

#include "tools/playtest/Playthrough.h"

/// The player's finger, in pixels from the bottom left. Each action lets the frames pass that the game needs to see it.
namespace Playtest::Finger {

/// The pixel at a script's point, which is in fractions of the window from its top left.
Engine::Vec2 ToPixels(Engine::Vec2 fractions);
Engine::Vec2 ToFractions(Engine::Vec2 pixels);

void Press(Playthrough& game, Engine::Vec2 pixels);
void Move(Playthrough& game, Engine::Vec2 pixels);
void Release(Playthrough& game);
void Tap(Playthrough& game, Engine::Vec2 pixels);
void Drag(Playthrough& game, Engine::Vec2 from, Engine::Vec2 to, float seconds);

}
