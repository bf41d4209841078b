#pragma once

#include "engine/Core/Math/Rect.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// An entity of a canvas that the player can see: it, or something below it, is drawn on the screen.
struct VisibleElement {
    Ref<Entity> entity;
    Rect rect;              ///< In pixels from the bottom left, cut to its masks and the screen.
    std::string text;       ///< What its label reads, without tags.
    bool isControl = false; ///< It answers to a press or a click now.
};

/// Questions about what the canvases show. Each brings the layout up to date first; none needs a GL context.
class UiQuery {
public:
    /// The entity of the foremost graphic that blocks taps at that pixel.
    static Ref<Entity> HitTest(Vec2 screenPoint);
    /// From the back to the front. A control that draws nothing, such as a tap area, is among them.
    static std::vector<VisibleElement> Visible();
    /// Whether a tap at that pixel lands on `target`: on it, on something inside it, or on the control that it is in.
    static bool Reaches(Vec2 screenPoint, const Entity& target);
};

}
