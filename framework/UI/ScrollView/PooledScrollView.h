/*
 * Scrolls through a long list with a small, fixed set of cells. OnCreate makes the pool and reads
 * the row height from the prefab, so SetData must come later, as it sizes the content by that
 * height. Scrolling, new data and clicks all lead to UpdateVisibleCells, which works out the
 * visible rows and places, fills or hides every cell in the pool.
 */
#pragma once

#include "engine/Ui/Controls/ScrollView.h"
#include "framework/Core/Data/IndexRange.h"
#include "framework/UI/CellView/ACellView.h"

namespace Velmor::UI {

/// A column of equal rows, of any length, shown by a fixed pool of cells: one more than fit into the view.
template <class TCell> class PooledScrollView : public Engine::Component {
public:
    using Item = typename TCell::Item;

    static void Describe(Engine::TypeBuilder<PooledScrollView>& type) {
        using Self = PooledScrollView;
        type.template Base<Engine::Component>()
            .Field("scrollRect", &Self::scrollRect)
            .Field("cellPrefab", &Self::cellPrefab)
            .Field("padding", &Self::padding)
            .Field("poolSize", &Self::poolSize)
            .Field("allowDeselect", &Self::allowDeselect)
            .Field("invertOrder", &Self::invertOrder);
    }

    Engine::Event<const Item&> OnCellSelected;

    int DataCount() const { return static_cast<int>(_data.size()); }

    /// The selection stays at its index.
    void SetData(std::vector<Item> data) {
        _data = std::move(data);
        // From here on, row indices, the selection included, refer to the reversed order.
        if (invertOrder) std::ranges::reverse(_data);
        Engine::UiRect& content = scrollRect->GetContent();
        // With rows of 100 and a padding of 30, five rows end at 530 and the content is 560 high.
        content.SetSizeDelta({content.SizeDelta().x, RowTop(DataCount()) + padding});
        UpdateVisibleCells();
    }

    void UpdateVisibleCells() {
        const int count = static_cast<int>(_cellPool.size());
        const Core::IndexRange rows = VisibleRange();
        for (int row = rows.Start; row < rows.Start + count; ++row) {
            // The remainder keeps a row in the same cell while it stays in view. In a pool of 10,
            // row 12 takes cell 2 once row 2 has left.
            TCell& cell = *_cellPool[row % count];
            if (!rows.Contains(row)) {
                cell.Hide(true);
                continue;
            }
            Engine::UiRect::Of(cell.GetEntity()).SetAnchoredPosition({0, -RowTop(row)});
            cell.SetData(_data[row], row);
            cell.SetSelected(row == _selectedCellIndex);
            cell.Show(false);
        }
    }

private:
    void OnCreate() override {
        for (int made = 0; made < poolSize; ++made) {
            TCell& cell = Instantiate(*cellPrefab, scrollRect->GetContent().GetEntity());
            Engine::UiRect& rect = Engine::UiRect::Of(cell.GetEntity());
            _cellHeight = rect.SizeDelta().y;
            rect.SetAnchor(Engine::EAnchor::TopEdge);
            cell.Hide(true);
            cell.OnCellClicked.Subscribe(this, &PooledScrollView::HandleCellClicked);
            _cellPool.emplace_back(cell);
        }
        scrollRect->OnValueChanged.Subscribe(this, &PooledScrollView::UpdateVisibleCells);
    }

    float RowTop(int row) const { return _cellHeight * static_cast<float>(row) + padding; }

    Core::IndexRange VisibleRange() const {
        // Clamped at zero for the top padding and for pulling past the top. Scrolled by 250, with
        // padding 30 and rows of 100, the first row is 2.
        const int first =
            static_cast<int>(std::max(scrollRect->GetContent().AnchoredPosition().y - padding, 0.0f) / _cellHeight);
        // The extra slot covers rows cut off at both edges: a view of 450 gives 5 + 1 = 6.
        const int slots = static_cast<int>(std::ceil(scrollRect->Viewport().Size().y / _cellHeight)) + 1;
        return {first, std::min(first + slots, DataCount())};
    }

    void HandleCellClicked(ACellView& cell) {
        const int row = cell.CellIndex();
        if (row == _selectedCellIndex && !allowDeselect) return;
        _selectedCellIndex = row == _selectedCellIndex ? -1 : row;
        UpdateVisibleCells();
        // Also raised when a click deselects the row, with that row's item.
        OnCellSelected(_data[row]);
    }

    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<TCell> cellPrefab;
    float padding = 30;
    // Must be no less than the slots in VisibleRange, or the lowest visible rows get no cell.
    int poolSize = 10;
    bool allowDeselect = false;
    bool invertOrder = false;
    std::vector<Item> _data;
    std::vector<Engine::Ref<TCell>> _cellPool;
    float _cellHeight = 1;
    int _selectedCellIndex = -1;
};

}
