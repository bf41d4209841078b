#pragma once

#include "engine/Ui/Layout/LayoutGroup.h"

namespace Engine {

/// Lines its children up. A slot is as long as the child with its margins, and as broad as the group; children that
/// stretch along the line share the room that is left.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LinearLayout>& type);

    float Spacing() const { return spacing; }
    void SetSpacing(float value);

private:
    virtual int MainAxis() const = 0;

    Vec2 Measure(const Items& items) const override;
    void Arrange(const Items& items, const Rect& area) const override;

    float spacing = 0;
};

/// From left to right.
class RowLayout final : public LinearLayout {
    int MainAxis() const override { return 0; }
};

/// From top to bottom.
class ColumnLayout final : public LinearLayout {
    int MainAxis() const override { return 1; }
};

}
