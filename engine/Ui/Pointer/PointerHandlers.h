#pragma once

#include "engine/Scene/Entity.h"

/// What a component implements to hear of fingers on a canvas. An event goes to the nearest entity, from the graphic
/// that was hit upwards, that has a running handler for it; there, to every such component.
namespace Engine {

/// One finger, from its press to its release. Places are pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0}; ///< Since the last event.
    Vec2 pressPosition{0};
    Ref<Entity> hit;     ///< What the press landed on.
    Ref<Entity> dragged; ///< The entity whose handlers get the drag.
    bool isDragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the entity that took the press: when the finger lifts, wherever, or when another entity's drag takes over.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// After the release, if the finger is still over the entity and no other entity's drag took over.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Whether a drag begins only once the finger has moved a little way, so that a shaky tap is still a tap.
    virtual bool UsesDragThreshold() const { return true; }
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;
};

}
