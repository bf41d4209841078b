/*
 * Fits an element to the combined size of its children. Initialize takes the children's size
 * providers and subscribes to them; each change recomputes the total, resizes the rectangle and
 * publishes the result as this element's own size. Row, column and grid handlers differ in how
 * they add up the children.
 */
#include "framework/UI/Layouts/LayoutGroupSizeHandlers.h"

#include "engine/Core/Log.h"
#include "engine/Ui/Layout/GridLayout.h"
#include "engine/Ui/Layout/LinearLayout.h"

namespace Velmor::Layouts {

using namespace Engine;

ENGINE_TYPE(ALayoutGroupSizeHandler, Component);
ENGINE_TYPE(HorizontalLayoutGroupSizeHandler, ALayoutGroupSizeHandler);
ENGINE_TYPE(VerticalLayoutGroupSizeHandler, ALayoutGroupSizeHandler);
ENGINE_TYPE(GridLayoutGroupSizeHandler, ALayoutGroupSizeHandler);

void ALayoutGroupSizeHandler::Describe(TypeBuilder<ALayoutGroupSizeHandler>& type) {
    type.Field("makeZeroIfNoChildren", &ALayoutGroupSizeHandler::makeZeroIfNoChildren)
        .Field("updateWidth", &ALayoutGroupSizeHandler::updateWidth)
        .Field("updateHeight", &ALayoutGroupSizeHandler::updateHeight)
        .Field("useInitialSizeAsAdditional", &ALayoutGroupSizeHandler::useInitialSizeAsAdditional)
        .Field("additionalSize", &ALayoutGroupSizeHandler::additionalSize);
}

void ALayoutGroupSizeHandler::Initialize(Providers sizeProviders) {
    // This must be read before UpdateSize overwrites the rectangle. With this option on, a second
    // call would take the computed size as the extra and grow the element.
    if (useInitialSizeAsAdditional) additionalSize = UiRect::Of(GetEntity()).SizeDelta();
    _sizeProviders = std::move(sizeProviders);
    for (const auto& child : _sizeProviders)
        child->Size().SubscribeToValueChange(this, &ALayoutGroupSizeHandler::UpdateSize, false);
    UpdateSize();
}

// Sizes add up along the axis, 0 for x and 1 for y, and the largest counts across it. For axis 0,
// children of 100 by 40 and 50 by 60 with a spacing of 10 give 160 by 60.
Vec2 ALayoutGroupSizeHandler::LineSize(const Providers& children, int axis) const {
    Vec2 total(0);
    for (const auto& child : children) {
        const Vec2 size = child->Size().Value();
        total[axis] += size[axis];
        total[1 - axis] = std::max(total[1 - axis], size[1 - axis]);
    }
    // The check also protects the subtraction, since size() is unsigned and would wrap around at
    // zero.
    if (!children.empty())
        total[axis] += GetComponent<LinearLayout>()->Spacing() * static_cast<float>(children.size() - 1);
    return total;
}

void ALayoutGroupSizeHandler::UpdateSize() {
    // The zero case drops the additional size too, so an empty group collapses completely.
    const Vec2 needed =
        _sizeProviders.empty() && makeZeroIfNoChildren ? Vec2(0) : GetTotalSize(_sizeProviders) + additionalSize;
    UiRect& rect = UiRect::Of(GetEntity());
    rect.SetSizeDelta({updateWidth ? needed.x : rect.SizeDelta().x, updateHeight ? needed.y : rect.SizeDelta().y});
    // Published last and read from the rectangle, so listeners also get the kept value of an axis
    // that is not updated.
    _size.Set(rect.SizeDelta());
}

Vec2 GridLayoutGroupSizeHandler::GetTotalSize(const Providers& children) const {
    // A column limit takes precedence over a row limit. Seven children in three columns give 6 / 3
    // + 1 = 3 rows; with cells of 100 by 50 and a spacing of 10 both ways that makes 320 by 170.
    const Ref<GridLayout> grid = GetComponent<GridLayout>();
    const int last = static_cast<int>(children.size()) - 1;
    Vec2 cells(0);
    if (grid->Columns() > 0)
        cells = Vec2(grid->Columns(), last / grid->Columns() + 1);
    else if (grid->Rows() > 0)
        cells = Vec2(last / grid->Rows() + 1, grid->Rows());
    else
        Log::Error("Not possible to adjust grid size without constraint");
    // There is one gap fewer than cells; the lower bound of zero keeps a count of zero, as after
    // the logged error, from giving a negative size.
    return grid->CellSize() * cells + grid->Spacing() * glm::max(cells - 1.0f, Vec2(0));
}

}
