/*
 * Works out a rectangle from its anchors, margin, size and slot, and keeps the entity's transform
 * at its pivot. Setters go through Change, which first takes over moves made to the transform,
 * then edits the fields, places the rectangle and tells the parent's layout group. Place stores
 * the result in `_placedAt` and `_placedRect`; the first serves to notice later moves, the second
 * is what children measure against. A changed rectangle places those below it in turn, and only
 * then reports a new size.
 */
#include "engine/Ui/UiRect.h"

#include "engine/Ui/Layout/LayoutGroup.h"
#include "engine/Ui/Projection.h"

namespace Engine {

Rect AnchorArea(EAnchor anchor) {
    switch (anchor) {
    case EAnchor::TopLeft: return {0, 1};
    case EAnchor::Top: return {0.5f, 1};
    case EAnchor::TopRight: return {1, 1};
    case EAnchor::Left: return {0, 0.5f};
    case EAnchor::Center: return {0.5f, 0.5f};
    case EAnchor::Right: return {1, 0.5f};
    case EAnchor::BottomLeft: return {0, 0};
    case EAnchor::Bottom: return {0.5f, 0};
    case EAnchor::BottomRight: return {1, 0};
    case EAnchor::Fill: return {0, 0, 1, 1};
    case EAnchor::TopEdge: return {0, 1, 1, 0};
    case EAnchor::BottomEdge: return {0, 0, 1, 0};
    case EAnchor::LeftEdge: return {0, 0, 0, 1};
    case EAnchor::RightEdge: return {1, 0, 0, 1};
    case EAnchor::FillWidth: return {0, 0.5f, 1, 0};
    case EAnchor::FillHeight: return {0.5f, 0, 0, 1};
    }
    return {};
}

Rect Inset(const Rect& rect, Vec4 margin) {
    // y points up, so the lower corner takes left and bottom. A margin of (10, 20, 30, 40) leaves
    // (10, 40) to (170, 80) of a 200 by 100 rectangle at the origin.
    return Rect::FromMinMax(rect.Min() + Vec2(margin[0], margin[3]), rect.Max() - Vec2(margin[2], margin[1]));
}

Vec2 MarginSize(Vec4 margin) {
    return {margin[0] + margin[2], margin[1] + margin[3]};
}

ENGINE_TYPE(UiRect, Component);

void UiRect::Describe(TypeBuilder<UiRect>& type) {
    type.Field("anchor", &UiRect::anchor)
        .Field("anchorMin", &UiRect::anchorMin)
        .Field("anchorMax", &UiRect::anchorMax)
        .Field("pivot", &UiRect::pivot)
        .Field("position", &UiRect::position)
        .Field("size", &UiRect::size)
        .Field("margin", &UiRect::margin)
        .Field("ignoreLayout", &UiRect::ignoreLayout);
}

UiRect& UiRect::Of(Entity& entity) {
    if (const Ref<UiRect> rect = entity.GetComponent<UiRect>()) return *rect;
    return entity.AddComponent<UiRect>([](UiRect& rect) { rect.SetAnchor(EAnchor::Fill); });
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    Change([&] {
        anchorMin = min;
        anchorMax = max;
    });
}

void UiRect::SetAnchor(EAnchor preset) {
    const Rect area = AnchorArea(preset);
    Change([&] {
        anchorMin = area.Min();
        anchorMax = area.Max();
        pivot = area.Center();
    });
}

Vec2 UiRect::Pivot() const {
    // Until a pivot is given, it is the middle of the anchors: (0.5, 1) for `TopEdge`.
    return pivot == PivotOfAnchor ? (anchorMin + anchorMax) / 2.0f : pivot;
}

void UiRect::SetPivot(Vec2 value) {
    Change([&] { pivot = value; });
}

void UiRect::SetMargin(Vec4 value) {
    Change([&] { margin = value; });
}

Vec2 UiRect::AnchoredPosition() const {
    const Vec2 place(GetTransform().LocalPosition());
    if (!_placedAt || *_placedAt == place || !ParentRect()) return position;
    // Under the same parent only the move is added: position 10, placed at 50 and now at 65, gives
    // 25. The anchor point is no use there, as it may have shifted with the parent's size. Under a
    // new parent, the position is what keeps the entity where it is.
    return _parent == GetEntity().Parent() ? position + place - *_placedAt : place - AnchorPoint();
}

void UiRect::SetAnchoredPosition(Vec2 value) {
    Change([&] { position = value; });
}

void UiRect::SetSizeDelta(Vec2 value) {
    Change([&] { size = value; });
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    Change([&] {
        size = max - min;
        // Reads the field `pivot` directly, which Change has filled in by now.
        position = min + size * pivot;
    });
}

Rect UiRect::LocalRect() const {
    return _placedAt ? _placedRect : Measure();
}

Rect UiRect::ScreenRect() const {
    return Projection::Of(GetEntity()).ToScreen(LocalRect());
}

Vec2 UiRect::LocalToScreen(Vec2 local) const {
    return Projection::Of(GetEntity()).ToScreen(local);
}

Vec2 UiRect::ScreenToLocal(Vec2 screen) const {
    return Projection::Of(GetEntity()).ToLocal(screen).value_or(Vec2(0));
}

void UiRect::SetIgnoresLayout(bool value) {
    Change([&] { ignoreLayout = value; });
}

void UiRect::SetSlot(const Rect& slot) {
    // Comes before the slot is stored, because it drops the slot of a former parent. Change is not
    // used, so the group is not invalidated by its own layout.
    FollowTransform();
    _slot = slot;
    Place();
}

void UiRect::FitLength(int axis, float length) {
    // Without this, fitting the same length again would invalidate the group each time.
    if (!Stretches(axis) && size[axis] == length) return;
    Change([&] {
        // Both anchors meet where the pivot was: 0 and 1 with a pivot of 0.25 become 0.25, so the
        // pivot stays in place.
        anchorMin[axis] = anchorMax[axis] = glm::mix(anchorMin[axis], anchorMax[axis], pivot[axis]);
        size[axis] = length;
    });
}

void UiRect::OnFieldsChanged() {
    if (anchor) {
        // Emptied as it is read, so that a later change of fields does not undo anchors set in
        // between.
        const Rect area = AnchorArea(*std::exchange(anchor, std::nullopt));
        anchorMin = area.Min();
        anchorMax = area.Max();
    }
    // What was written to the fields holds over where the transform is.
    _placedAt.reset();
    Change([] {});
}

void UiRect::OnEnable() {
    FollowTransform();
    Place();
    InvalidateGroup();
}

void UiRect::OnDisable() {
    InvalidateGroup();
}

void UiRect::OnEntityChanged() {
    // `_parent` is still the former parent here, so its group hears of the loss; OnEnable then
    // turns to the new one.
    InvalidateGroup();
    OnEnable();
}

Ref<UiRect> UiRect::ParentRect() const {
    const Ref<Entity> parent = GetEntity().Parent();
    return parent ? parent->GetComponentAbove<UiRect>() : nullptr;
}

Rect UiRect::AnchoredArea() const {
    const Ref<UiRect> parent = ParentRect();
    if (!parent) return {};
    Rect area = parent->LocalRect();
    if (_slot && !ignoreLayout && _parent == GetEntity().Parent())
        area = {area.x + _slot->x, area.Max().y + _slot->y, _slot->width, _slot->height};
    area = Inset(area, margin);
    return Rect::FromMinMax(area.Min() + area.Size() * anchorMin, area.Min() + area.Size() * anchorMax);
}

Vec2 UiRect::AnchorPoint() const {
    const Rect area = AnchoredArea();
    return area.Min() + area.Size() * Pivot();
}

Rect UiRect::Measure() const {
    // Anchors 200 apart with a size of -40 make 160; with a pivot of 0.5 that runs from -80 to 80.
    const Vec2 whole = AnchoredArea().Size() + size;
    return {-whole.x * Pivot().x, -whole.y * Pivot().y, whole.x, whole.y};
}

void UiRect::Change(const std::function<void()>& change) {
    FollowTransform();
    // Settles a pivot that was still derived from the anchors, so that moving them in `change`
    // does not move it too.
    pivot = Pivot();
    change();
    Place();
    InvalidateGroup();
}

void UiRect::FollowTransform() {
    // Must run before `_parent` is updated, since AnchoredPosition tells a move from a new parent
    // by comparing the two.
    position = AnchoredPosition();
    if (_parent != GetEntity().Parent()) _slot.reset();
    _parent = GetEntity().Parent();
}

void UiRect::Place() {
    Transform& transform = GetTransform();
    // Without a rectangle above, the transform is left where it is and only recorded.
    if (ParentRect()) {
        const Vec3 place(AnchorPoint() + position, transform.LocalPosition().z);
        if (place != transform.LocalPosition()) transform.SetLocalPosition(place);
    }
    _placedAt = Vec2(transform.LocalPosition());

    const Rect before = std::exchange(_placedRect, Measure());
    // Children hang on this rectangle, which has the pivot as its origin, so a mere move needs
    // nothing from them.
    if (before == _placedRect) return;
    PlaceChildren(GetEntity());
    if (before.Size() != _placedRect.Size()) OnResized();
}

void UiRect::PlaceChildren(const Entity& parent) {
    for (const Ref<Entity>& child : parent.Children()) {
        if (const Ref<UiRect> rect = child->GetComponent<UiRect>()) {
            rect->FollowTransform();
            rect->Place();
        } else {
            // An entity without a rectangle is passed through, to reach the rectangles below it.
            PlaceChildren(*child);
        }
    }
}

void UiRect::InvalidateGroup() const {
    if (!_parent) return;
    if (const Ref<LayoutGroup> group = _parent->GetComponent<LayoutGroup>()) group->Invalidate();
}

}
