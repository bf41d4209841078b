/*
 * Keeps one tab of a bar selected and its page in view. The bar initializes its buttons on its
 * first frame and gives each its index; a click comes back through SelectTab with that index.
 * Requests by global event take the same path, after a check that they are meant for this bar.
 * SelectTab updates the buttons, moves the page and then announces the selection.
 */
#include "framework/UI/TabView/TabBar.h"

namespace Velmor::UI {

using namespace Engine;

ENGINE_TYPE(TabBarDefinition, Core::ADefinition);
ENGINE_TYPE(TabViewDefinition, Core::ADefinition);
ENGINE_TYPE(TabButton, Component);
ENGINE_TYPE(TabBar, Component);

void TabViewDefinition::Describe(TypeBuilder<TabViewDefinition>& type) {
    type.Field("trackingCategory", &TabViewDefinition::trackingCategory);
}

void TabButton::Describe(TypeBuilder<TabButton>& type) {
    type.Field("tabView", &TabButton::tabView).Field("button", &TabButton::button);
}

void TabButton::Initialize(TabBar& tabBar, int tabIndex, bool isSelected) {
    _tabBar = tabBar;
    _tabIndex = tabIndex;
    _isSelected.Set(isSelected);
    button->OnClick.Subscribe(this, &TabButton::HandleClick);
    OnInitialized();
}

void TabButton::SetSelected(bool selected) {
    button->SetInteractable(!selected);
    _isSelected.Set(selected);
}

void TabButton::OnButtonClickedEnabled() {
    _tabBar->SelectTab(_tabIndex);
}

void TabButton::HandleClick() {
    // Raised before the selection changes, so that SelectedTab still gives the previous tab.
    TabBarEvents::OnTabButtonClicked({_tabBar->Definition(), tabView, _tabBar->SelectedTab()});
    IsButtonEnabled() ? OnButtonClickedEnabled() : OnButtonClickedDisabled();
}

void TabBar::Describe(TypeBuilder<TabBar>& type) {
    type.Field("tabBarDefinition", &TabBar::tabBarDefinition)
        .Field("tabViewList", &TabBar::tabViewList)
        .Field("tabButtons", &TabBar::tabButtons)
        .Field("defaultTabIndex", &TabBar::defaultTabIndex)
        .Field("tabViewAnimation", &TabBar::tabViewAnimation);
}

void TabBar::SelectTab(int tabIndex, bool playAnimation, std::function<void()> onAnimationComplete) {
    if (tabIndex < 0 || tabIndex >= std::ssize(tabButtons) || tabIndex == _selectedTabIndex) return;
    // The index is -1 until the first frame, when there is no button to deselect.
    if (_selectedTabIndex >= 0) tabButtons[_selectedTabIndex]->SetSelected(false);
    _selectedTabIndex = tabIndex;
    tabButtons[tabIndex]->SetSelected(true);

    if (tabViewAnimation && playAnimation) {
        tabViewAnimation->AnimateTabSelection(tabIndex, std::move(onAnimationComplete));
    } else {
        tabViewList->SetContentPosition(static_cast<float>(tabIndex));
        if (onAnimationComplete) onAnimationComplete();
    }
    // With an animation, this is raised once it has been started, without waiting for its end.
    TabBarEvents::OnTabSelected(tabBarDefinition, SelectedTab());
}

void TabBar::OnFirstFrame() {
    // Set directly, not through SelectTab, so the opening tab is neither animated nor announced.
    // The default must be a valid index, because SelectedTab looks it up with a range check.
    _selectedTabIndex = defaultTabIndex;
    tabViewList->SetContentPosition(static_cast<float>(defaultTabIndex));
    for (int index = 0; index < std::ssize(tabButtons); ++index)
        tabButtons[index]->Initialize(*this, index, index == _selectedTabIndex);

    // Subscribed last, so that a request finds the buttons initialized.
    TabBarEvents::SelectTab.Subscribe(this, &TabBar::HandleSelectRequest);
    TabBarEvents::SelectDefaultTab.Subscribe(this, [this](TabBarRef bar) {
        if (bar == tabBarDefinition) SelectDefaultTab();
    });
}

void TabBar::HandleSelectRequest(TabBarRef bar, TabViewRef view) {
    if (bar != tabBarDefinition) return;
    const auto found = std::ranges::find_if(tabButtons, [&](const auto& button) { return button->TabView() == view; });
    // For a view without a button this is the number of buttons, such as 4 for tabs 0 to 3, which
    // SelectTab ignores as out of range.
    SelectTab(static_cast<int>(found - tabButtons.begin()));
}

}
