#pragma once

#include "engine/Core/Math/Rect.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// A place in a rectangle. The last seven stretch: all over it, along one edge, or across its middle.
enum class EAnchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Fill,
    TopEdge,
    BottomEdge,
    LeftEdge,
    RightEdge,
    FillWidth,
    FillHeight
};
ENGINE_ENUM(EAnchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill, TopEdge,
            BottomEdge, LeftEdge, RightEdge, FillWidth, FillHeight);

/// The anchor as fractions of a rectangle, from its bottom left.
Rect AnchorArea(EAnchor anchor);
/// `margin` is left, top, right, bottom.
Rect Inset(const Rect& rect, Vec4 margin);
/// What a margin takes from the width and the height.
Vec2 MarginSize(Vec4 margin);

/// An entity's rectangle on a canvas, in canvas units with y up:
///
///     UiRect: {anchor: TopRight, margin: 40, size: 140}
///     UiRect: {anchor: BottomEdge, size: [0, 244], position: [0, 20]}
///
/// The anchors are fractions of the parent's rectangle less the margin; in a layout group, of the slot that the group
/// gives. The rectangle keeps the entity's `Transform` at its pivot, and follows when code moves that. Scale and
/// rotation are the transform's, about the pivot.
class UiRect final : public Component {
public:
    static void Describe(TypeBuilder<UiRect>& type);

    /// The entity's rectangle. One that has none gets one that fills its parent.
    static UiRect& Of(Entity& entity);

    Event<> OnResized;

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// Sets the anchors and the pivot.
    void SetAnchor(EAnchor preset);
    /// As a fraction of the rectangle. Unless content gives it, it matches the anchor: (0, 1) for `TopLeft`.
    Vec2 Pivot() const;
    void SetPivot(Vec2 value);
    /// Left, top, right, bottom.
    Vec4 Margin() const { return margin; }
    void SetMargin(Vec4 value);

    /// From the anchors to the pivot: the field `position`.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    /// What it measures beyond the span of its anchors, so its whole size where they meet: the field `size`.
    Vec2 SizeDelta() const { return size; }
    void SetSizeDelta(Vec2 value);
    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - size * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + size; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return LocalRect().Size(); }
    /// In the entity's own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// The upright box around it, in pixels of the screen.
    Rect ScreenRect() const;
    Vec2 LocalToScreen(Vec2 local) const;
    Vec2 ScreenToLocal(Vec2 screen) const;

    /// Whether the parent's layout group leaves it alone.
    bool IgnoresLayout() const { return ignoreLayout; }
    void SetIgnoresLayout(bool value);
    /// Whether the anchors are apart on that axis: 0 is x, 1 is y.
    bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }
    /// For layout groups: the part of the parent to anchor in, measured from the parent's top left corner.
    void SetSlot(const Rect& slot);
    /// For what sizes itself: makes it exactly that long on one axis, which then no longer stretches.
    void FitLength(int axis, float length);

    void OnFieldsChanged() override;

private:
    static constexpr Vec2 PivotOfAnchor{-1000};

    void OnEnable() override;
    void OnDisable() override;
    void OnEntityChanged() override;

    Ref<UiRect> ParentRect() const;
    Rect AnchoredArea() const;
    Vec2 AnchorPoint() const;
    Rect Measure() const;
    void Change(const std::function<void()>& change);
    /// Takes over what has happened to the entity since it was last placed: a move, or another parent.
    void FollowTransform();
    void Place();
    static void PlaceChildren(const Entity& parent);
    void InvalidateGroup() const;

    std::optional<EAnchor> anchor; ///< Shorthand in content, which is spent on the next three.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot = PivotOfAnchor;
    Vec2 position{0};
    Vec2 size{0};
    Vec4 margin{0};
    bool ignoreLayout = false;
    std::optional<Rect> _slot;
    Ref<Entity> _parent;           ///< Whose slot that is.
    std::optional<Vec2> _placedAt; ///< Where it last put the transform.
    Rect _placedRect;
};

}
