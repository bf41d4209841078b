/*
 * Provides the base for list cells and a typed version that holds the item. The base handles
 * visibility, selection and clicks, and calls Redraw when a hidden cell is shown. The typed class
 * turns that into UpdateView, which runs just while there is an item.
 */
#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/UiRect.h"

namespace Velmor::UI {

/// A cell of a list: it shows one item, grows and shrinks as it comes and goes, and can be selected.
class ACellView : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ACellView>& type);

    Engine::Event<ACellView&> OnCellClicked;

    int CellIndex() const { return _cellIndex; }
    bool IsVisible() const { return _isVisible; }
    bool IsSelected() const { return _isSelected; }

    void Show(bool instant);
    void Hide(bool instant);
    // Shows with the animation but hides at once.
    void SetVisible(bool visible) { visible ? Show(false) : Hide(true); }
    void SetSelected(bool selected);
    /// Forgets its item and hides.
    virtual void Clear();

protected:
    void OnCreate() override;
    /// Redraws it from its item, if it has one.
    virtual void Redraw() = 0;
    virtual void OnShow() {}
    virtual void OnHide() {}

    // -1 while the cell has no item.
    int _cellIndex = -1;

private:
    void Animate(bool instant, float from, bool isShown);

    Engine::Ref<Engine::Button> clickArea;
    float scaleTime = 0.1f;
    float hideStartScale = 0.3f;
    float showStartScale = 0.7f;
    Engine::Ref<Engine::Entity> selectedVisuals;
    Engine::Tween _scaling;
    // The wanted state, not what is on screen: it is already false while the cell still shrinks.
    bool _isVisible = false;
    bool _isSelected = false;
};

// Derived cells draw in UpdateView and may rely on Data there.
template <class T> class ACellViewOf : public ACellView {
public:
    using Item = T;

    static void Describe(Engine::TypeBuilder<ACellViewOf>& type) { type.template Base<ACellView>(); }

    // Throws std::bad_optional_access when no item is set.
    const T& Data() const { return _data.value(); }
    void SetData(T data, int cellIndex) {
        _data = std::move(data);
        _cellIndex = cellIndex;
        OnDataUpdated();
        // A hidden cell puts off drawing until Show; OnDataUpdated runs either way.
        if (IsVisible()) UpdateView();
    }
    void Clear() override {
        // The item goes first, so an OnHide called from the base finds none.
        _data.reset();
        ACellView::Clear();
    }

protected:
    virtual void UpdateView() = 0;
    virtual void OnDataUpdated() {}

private:
    void Redraw() final {
        if (_data) UpdateView();
    }

    std::optional<T> _data;
};

}
