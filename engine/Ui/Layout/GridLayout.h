#pragma once

#include "engine/Ui/Layout/LayoutGroup.h"

namespace Engine {

/// Puts its children in equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    Vec2 CellSize() const { return cellSize; }
    Vec2 Spacing() const { return spacing; }
    /// The fixed count, or 0. With neither fixed, there are as many columns as fit.
    int Columns() const { return columns; }
    int Rows() const { return rows; }

private:
    Vec2 Measure(const Items& items) const override;
    void Arrange(const Items& items, const Rect& area) const override;
    int ColumnsFor(int count) const;

    Vec2 cellSize{200};
    Vec2 spacing{0};
    int columns = 0;
    int rows = 0;
};

}
