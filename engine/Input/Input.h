#pragma once

#include "engine/Core/Math/Math.h"
#include "engine/Core/Objects/Event.h"
#include "engine/Core/Types/Enum.h"

#include <span>
#include <string>

namespace Engine {

enum class ETouchPhase {
    Began,
    Moved,
    Ended,
    Cancelled, ///< The game lost the finger, to a pause or another window: it ends a drag but is no click.
};

/// A finger, or the mouse while its left button is down.
struct Touch {
    int finger = 0; ///< The same from `Began` until `Ended` or `Cancelled`.
    ETouchPhase phase = ETouchPhase::Began;
    Vec2 position{0}; ///< In pixels from the bottom left, like `Screen`.
};

/// The keys that edit a text.
enum class EKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };
ENGINE_ENUM(EKey, Backspace, Delete, Left, Right, Home, End, Enter, Escape);

/// What the player does. It changes only at the start of a frame, when the events below are raised in the order in
/// which things happened. Every touch lasts a frame at least, however quick, so those who poll see it too.
class Input {
public:
    static inline GlobalEvent<const Touch&> OnTouch;
    /// After `PointerPosition` has changed, also for a mouse that only hovers.
    static inline GlobalEvent<Vec2> OnPointerMoved;
    /// In notches, at `PointerPosition`: y is positive away from the player, x to the right.
    static inline GlobalEvent<Vec2> OnWheel;
    /// Typed or pasted characters, without control characters.
    static inline GlobalEvent<const std::string&> OnText;
    /// Raised again and again while the key is held.
    static inline GlobalEvent<EKey> OnKey;

    /// The fingers that are down, the oldest first.
    static std::span<const Touch> Touches();
    static bool IsPressed() { return !Touches().empty(); }
    /// Where the oldest finger is; without one, where the last one was or the mouse hovers.
    static Vec2 PointerPosition();

    static bool IsMultiTouch();
    /// On at first. While off, a finger that lands while another is down is ignored until it lifts.
    static void SetMultiTouch(bool isOn);

    /// Whether a text field takes typing, for which a phone shows its keyboard.
    static bool IsTyping();
    static void SetTyping(bool isTyping);
};

}
