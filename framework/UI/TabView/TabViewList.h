#pragma once

#include "engine/Ui/CanvasGroup.h"
#include "framework/Core/Observables/Observable.h"

namespace Velmor::UI {

/// A page of a `TabViewList`.
class TabView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TabView>& type);

    const Core::IObservable<bool>& IsVisible() const { return _isVisible; }
    void SetVisible(bool isVisible);

private:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Core::Observable<bool> _isVisible;
};

/// A strip of pages, each as large as the list itself.
class TabViewList final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TabViewList>& type);

    /// Between two whole numbers, part of both pages shows.
    void SetContentPosition(float contentIndexPosition);

private:
    std::vector<Engine::Ref<TabView>> tabViews;
};

/// Slides a list to a page, for a `TabBar` that should not jump.
class ATabViewAnimation : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ATabViewAnimation>& type);

    virtual void AnimateTabSelection(int targetTabIndex, std::function<void()> onComplete) = 0;

protected:
    Engine::Ref<TabViewList> tabViewList;
};

}
