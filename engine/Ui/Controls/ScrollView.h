#pragma once

#include "engine/Ui/Controls/Control.h"

namespace Engine {

/// Moves `content` by drag and wheel within its parent, the viewport, which usually has a `Mask`. A flick carries on;
/// past an end the content gives a little and springs back.
class ScrollView final : public Control, public IDragHandler, public IWheelHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    /// With the normalized position, in any frame in which the content has moved or a size has changed.
    Event<Vec2> OnValueChanged;
    /// When a finger lets go of the content; a flick may still carry it on.
    Event<> OnDragEnded;

    UiRect& GetContent() const { return *content; }
    UiRect& Viewport() const;
    /// From 0 to 1: (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    /// Only on the axis that scrolls. It also stops the movement.
    void SetNormalizedPosition(Vec2 value);
    void StopMovement() { _velocity = 0; }
    bool IsDragging() const { return _isDragging; }

private:
    void OnDisable() override;
    void OnLateFrame() override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    /// How far the content is moved from showing its start (the top, or the left), and how far it can be.
    float Offset() const;
    float Range() const;
    void SetOffset(float offset);
    float FingerAt(Vec2 screenPoint) const;
    void Coast(float seconds);

    Ref<UiRect> content;
    bool horizontal = false;
    bool inertia = true;
    bool _isDragging = false;
    float _grip = 0; ///< The offset less the finger's place, when the drag began.
    float _velocity = 0;
    float _lastOffset = 0;
    float _lastRange = 0;
};

}
