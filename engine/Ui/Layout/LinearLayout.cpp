/*
 * Lays children out along one axis, 0 or 1 as the subclass says. Measure sums the room of the
 * children and the gaps along that axis and takes the largest child across it. Arrange starts from
 * the same sum, so both agree on the length, then shares out what is left.
 */
#include "engine/Ui/Layout/LinearLayout.h"

namespace Engine {

namespace {

/// On an axis on which it stretches, an item asks only for its margins.
Vec2 RoomFor(const UiRect& item) {
    const Vec2 isFixed(!item.Stretches(0), !item.Stretches(1));
    return item.SizeDelta() * isFixed + MarginSize(item.Margin());
}

}

ENGINE_TYPE(LinearLayout, LayoutGroup);
ENGINE_TYPE(RowLayout, LinearLayout);
ENGINE_TYPE(ColumnLayout, LinearLayout);

void LinearLayout::Describe(TypeBuilder<LinearLayout>& type) {
    type.Field("spacing", &LinearLayout::spacing);
}

void LinearLayout::SetSpacing(float value) {
    spacing = value;
    Invalidate();
}

Vec2 LinearLayout::Measure(const Items& items) const {
    if (items.empty()) return Vec2(0);
    const int along = MainAxis();
    const int across = 1 - along;
    Vec2 total(0);
    // The return above keeps the unsigned size() - 1 from wrapping round when there are no items.
    total[along] = spacing * static_cast<float>(items.size() - 1);
    for (const Ref<UiRect>& item : items) {
        total[along] += RoomFor(*item)[along];
        total[across] = std::max(total[across], RoomFor(*item)[across]);
    }
    return total;
}

void LinearLayout::Arrange(const Items& items, const Rect& area) const {
    const int along = MainAxis();
    const float needed = Measure(items)[along];
    const auto stretching =
        std::ranges::count_if(items, [&](const Ref<UiRect>& item) { return item->Stretches(along); });
    // A group that is too short gives no spare, so children overflow rather than shrink. With 300
    // of room, 200 needed and two stretching children, each gets 50 more.
    const float spare = stretching > 0 ? std::max(area.Size()[along] - needed, 0.0f) : 0;

    Vec2 size = area.Size();
    size[along] = needed + spare;
    const Rect block = Aligned(size, area);
    Vec2 topLeft(block.x, block.Max().y);
    for (const Ref<UiRect>& item : items) {
        size[along] = RoomFor(*item)[along] + (item->Stretches(along) ? spare / static_cast<float>(stretching) : 0);
        item->SetSlot({topLeft.x, topLeft.y - size.y, size.x, size.y});
        // Y grows upwards, so a column starts at the top edge and steps down.
        topLeft[along] += (size[along] + spacing) * (along == 0 ? 1.0f : -1.0f);
    }
}

}
