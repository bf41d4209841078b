#pragma once

#include "engine/Input/Input.h"

namespace Engine {

/// The one way into `Input`, for the window, tools and tests alike. What is queued takes effect in the next frame.
/// Positions are in pixels from the bottom left.
class InputQueue {
public:
    /// The finger that the mouse stands for. Real ones have higher numbers.
    static constexpr int Mouse = 0;

    static void Press(Vec2 position, int finger = Mouse);
    /// For a finger that is not down, this is the mouse hovering.
    static void Move(Vec2 position, int finger = Mouse);
    static void Release(Vec2 position, int finger = Mouse);
    static void Wheel(Vec2 notches);
    static void Type(std::string_view text);
    static void Key(EKey key);

    /// Cancels every touch at once and drops what is queued: for a pause or a loss of focus.
    static void CancelTouches();
};

}
