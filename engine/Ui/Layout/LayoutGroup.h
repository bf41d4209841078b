#pragma once

#include "engine/Ui/Layout/Layout.h"
#include "engine/Ui/Widget.h"

namespace Engine {

/// Gives each active child a slot, in which the child's own anchors place it. Disabled, it leaves them where they are.
class LayoutGroup : public Widget, public ILayoutClient {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    /// Left, top, right, bottom.
    Vec4 Padding() const { return padding; }
    void SetPadding(Vec4 value);

    /// Has the children arranged anew. A change to them or to the group does so by itself.
    void Invalidate();
    void OnFieldsChanged() override { Invalidate(); }

protected:
    using Items = std::vector<Ref<UiRect>>;

    /// The room that the items need, without the padding.
    virtual Vec2 Measure(const Items& items) const = 0;
    virtual void Arrange(const Items& items, const Rect& area) const = 0;

    /// Within the padding, measured from the top left corner like a slot.
    Rect InnerArea() const;
    /// Where a block of that size goes in `area`.
    Rect Aligned(Vec2 size, const Rect& area) const;

private:
    void OnEnable() override;
    void UpdateLayout() override;

    Vec4 padding{0};
    EAnchor align = EAnchor::Center; ///< Of all the slots together, when there is room to spare.
    EFit fit = EFit::None;
};

}
