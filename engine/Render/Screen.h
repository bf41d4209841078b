#pragma once

#include "engine/Core/Math/Rect.h"
#include "engine/Core/Objects/Event.h"

namespace Engine {

/// The pixels that lie under a notch or a system bar, from each edge.
struct ScreenInsets {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool operator==(const ScreenInsets&) const = default;
};

struct ScreenShape {
    int width = 540;
    int height = 960;
    float dpi = 160; ///< At 160, one pixel is one density-independent point.
    ScreenInsets insets;

    bool operator==(const ScreenShape&) const = default;
};

/// What the game is shown on, in pixels from the bottom left. It has a shape even when there is no window.
class Screen {
public:
    /// Raised after the size, the density or the safe area has changed.
    static inline GlobalEvent<> OnResized;

    static int Width() { return Shape().width; }
    static int Height() { return Shape().height; }
    static Vec2 Size() { return Vec2(Width(), Height()); }
    /// Width over height.
    static float Aspect() { return Size().x / Size().y; }
    static float Dpi() { return Shape().dpi; }
    /// The part that nothing covers.
    static Rect SafeArea();

    static const ScreenShape& Shape();
    /// For the window, and for tests. The size is kept at one pixel or more.
    static void SetShape(ScreenShape shape);
};

}
