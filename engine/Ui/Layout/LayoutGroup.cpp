/*
 * Collects the active children that take part in layout, fits the group's own rectangle to them
 * and has the subclass place them.
 */
#include "engine/Ui/Layout/LayoutGroup.h"

namespace Engine {

ENGINE_TYPE(LayoutGroup, Widget);

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("align", &LayoutGroup::align).Field("fit", &LayoutGroup::fit);
}

void LayoutGroup::SetPadding(Vec4 value) {
    padding = value;
    Invalidate();
}

void LayoutGroup::Invalidate() {
    if (IsRunning()) Layout::Invalidate(*this);
}

Rect LayoutGroup::InnerArea() const {
    const Vec2 size = GetRect().Size();
    // The origin is the top left corner, so y runs from 0 down to minus the height.
    return Inset({0, -size.y, size.x, size.y}, padding);
}

Rect LayoutGroup::Aligned(Vec2 size, const Rect& area) const {
    // The anchor gives the share of spare room that goes before the block: 0.5 of 100 spare units
    // shifts it by 50.
    const Vec2 min = area.Min() + (area.Size() - size) * AnchorArea(align).Center();
    return {min.x, min.y, size.x, size.y};
}

void LayoutGroup::OnEnable() {
    GetRect().OnResized.SubscribeWhileEnabled(this, &LayoutGroup::Invalidate);
    Invalidate();
}

void LayoutGroup::UpdateLayout() {
    // The group may have stopped running since it was queued.
    if (!IsRunning()) return;
    Items items;
    for (const Ref<Entity>& child : GetEntity().Children()) {
        const Ref<UiRect> rect = child->GetComponent<UiRect>();
        if (rect && child->IsActive() && !rect->IgnoresLayout()) items.push_back(rect);
    }
    // Width comes first and `Measure` runs anew for the height, because a grid's columns can
    // depend on the width.
    for (int axis = 0; axis < 2; ++axis)
        if (FitsAxis(fit, axis)) GetRect().FitLength(axis, (Measure(items) + MarginSize(padding))[axis]);
    Arrange(items, InnerArea());
}

}
