#pragma once

#include "engine/Ui/Projection.h"
#include "engine/Ui/UiRect.h"

namespace Engine {

/// A rectangle of a canvas, with all that it inherits from those above it. It is good until the tree changes.
struct CanvasElement {
    /// Those that may be seen, and those that may be tapped, from the back to the front. What a group hides, or lets
    /// taps through, is not even visited.
    static std::vector<CanvasElement> Seen();
    static std::vector<CanvasElement> Tappable();
    /// Those of a screen that is not shown yet, as they would be seen if it were: its own switch, its components' state
    /// and its groups' fading aside. Empty if it is in no canvas.
    static std::vector<CanvasElement> Within(const Entity& screen);

    bool Contains(Vec2 screenPoint) const;
    Rect ScreenRect() const { return projection.ToScreen(rect->LocalRect()).Intersection(clip); }

    UiRect* rect;
    Projection projection;
    Rect clip; ///< In pixels.
    float alpha = 1;
    bool isGreyed = false;
    float restScale; ///< Pixels to a unit where nothing is scaled; 0 in the world.
    int depth;       ///< Its canvas's place in `Canvas::All`.
};

}
