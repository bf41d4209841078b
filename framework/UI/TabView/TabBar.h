#pragma once

#include "engine/Ui/Controls/Button.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "framework/UI/TabView/TabViewList.h"

namespace Velmor::UI {

class TabBarDefinition final : public Core::ADefinition {};

class TabViewDefinition final : public Core::ADefinition {
public:
    static void Describe(Engine::TypeBuilder<TabViewDefinition>& type);

    const std::string& TrackingCategory() const { return trackingCategory; }

private:
    std::string trackingCategory;
};

using TabBarRef = Core::DefinitionRef<TabBarDefinition>;
using TabViewRef = Core::DefinitionRef<TabViewDefinition>;

struct TabBarEvents {
    struct ButtonClickedArgs {
        TabBarRef TabBar;
        TabViewRef ClickedTabView;
        TabViewRef PreviousTabView;
    };

    // Requests, which a bar hears from its first frame on.
    static inline Engine::GlobalEvent<TabBarRef, TabViewRef> SelectTab;
    static inline Engine::GlobalEvent<TabBarRef> SelectDefaultTab;

    static inline Engine::GlobalEvent<TabBarRef, TabViewRef> OnTabSelected;
    /// Before any selection, and also for a button that is not enabled.
    static inline Engine::GlobalEvent<ButtonClickedArgs> OnTabButtonClicked;
};

class TabBar;

class TabButton : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TabButton>& type);

    TabViewRef TabView() const { return tabView; }
    const Core::IObservable<bool>& IsSelected() const { return _isSelected; }

    // For its bar.
    void Initialize(TabBar& tabBar, int tabIndex, bool isSelected);
    void SetSelected(bool selected);

protected:
    virtual bool IsButtonEnabled() const { return true; }
    /// Selects its tab.
    virtual void OnButtonClickedEnabled();
    virtual void OnButtonClickedDisabled() {}
    virtual void OnInitialized() {}

private:
    void HandleClick();

    TabViewRef tabView;
    Engine::Ref<Engine::Button> button;
    Core::Observable<bool> _isSelected;
    Engine::Ref<TabBar> _tabBar;
    int _tabIndex = 0;
};

/// A row of buttons of which one is selected, with its page.
class TabBar final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TabBar>& type);

    TabBarRef Definition() const { return tabBarDefinition; }
    TabViewRef SelectedTab() const { return tabButtons.at(_selectedTabIndex)->TabView(); }

    /// Does nothing, and does not call back, for the selected tab or an index that has none.
    void SelectTab(int tabIndex, bool playAnimation = true, std::function<void()> onAnimationComplete = {});
    void SelectDefaultTab(bool playAnimation = true, std::function<void()> onAnimationComplete = {}) {
        SelectTab(defaultTabIndex, playAnimation, std::move(onAnimationComplete));
    }

private:
    void OnFirstFrame() override;
    void HandleSelectRequest(TabBarRef bar, TabViewRef view);

    TabBarRef tabBarDefinition;
    Engine::Ref<TabViewList> tabViewList;
    std::vector<Engine::Ref<TabButton>> tabButtons;
    int defaultTabIndex = 0;
    Engine::Ref<ATabViewAnimation> tabViewAnimation;
    int _selectedTabIndex = -1;
};

}
