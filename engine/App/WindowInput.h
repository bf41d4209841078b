#pragma once

#include "engine/Core/Math/Math.h"

union SDL_Event;

namespace Engine {

/// Puts what the mouse, a touch screen or the keyboard did into the `InputQueue`; ignores every other event.
/// `windowPoints` is the window's size in the mouse's units, which on a dense screen are larger than pixels.
void QueueWindowInput(const SDL_Event& event, Vec2 windowPoints);

}
