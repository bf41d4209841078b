/*
 * Measures and fills a grid of equal cells. `Measure` and `Arrange` both take the column count
 * from `ColumnsFor`, so the block that is aligned matches the slots.
 */
#include "engine/Ui/Layout/GridLayout.h"

namespace Engine {

ENGINE_TYPE(GridLayout, LayoutGroup);

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns)
        .Field("rows", &GridLayout::rows);
}

Vec2 GridLayout::Measure(const Items& items) const {
    const int count = static_cast<int>(items.size());
    // Also guards the division below: with fixed rows, no items would mean 0 columns.
    if (count == 0) return Vec2(0);
    const int across = ColumnsFor(count);
    // Rows are rounded up: 7 items across 3 columns take (7 + 2) / 3 = 3.
    return Vec2(across, (count + across - 1) / across) * (cellSize + spacing) - spacing;
}

void GridLayout::Arrange(const Items& items, const Rect& area) const {
    const int count = static_cast<int>(items.size());
    const int across = ColumnsFor(count);
    const Rect block = Aligned(Measure(items), area);
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = Vec2(i % across, i / across) * (cellSize + spacing);
        // Slots start at their lower edge and y runs up, hence the cell's own height comes off
        // too.
        items[i]->SetSlot({block.x + offset.x, block.Max().y - offset.y - cellSize.y, cellSize.x, cellSize.y});
    }
}

int GridLayout::ColumnsFor(int count) const {
    // Fixed columns win over fixed rows.
    if (columns > 0) return columns;
    if (rows > 0) return (count + rows - 1) / rows;
    // The hundredth keeps a row that fits exactly from losing a cell to rounding.
    return std::max(1, Math::FloorToInt((InnerArea().width + spacing.x + 0.01f) / (cellSize.x + spacing.x)));
}

}
