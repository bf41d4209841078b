/*
 * Lays the pages side by side through their anchors, so that a fractional position slides the
 * whole strip at once.
 */
#include "framework/UI/TabView/TabViewList.h"

#include "framework/UI/UIUtility.h"

namespace Velmor::UI {

using namespace Engine;

ENGINE_TYPE(TabView, Component);
ENGINE_TYPE(TabViewList, Component);
ENGINE_TYPE(ATabViewAnimation, Component);

void TabView::Describe(TypeBuilder<TabView>& type) {
    type.Field("canvasGroup", &TabView::canvasGroup);
}

void TabView::SetVisible(bool isVisible) {
    _isVisible.Set(isVisible);
    UIUtility::SetActive(canvasGroup, isVisible);
}

void TabViewList::Describe(TypeBuilder<TabViewList>& type) {
    type.Field("tabViews", &TabViewList::tabViews);
}

void TabViewList::SetContentPosition(float contentIndexPosition) {
    float left = -contentIndexPosition;
    for (const Ref<TabView>& page : tabViews) {
        UiRect::Of(page->GetEntity()).SetAnchors({left, 0}, {left + 1, 1});
        // At position 1.25 the pages start at -1.25, -0.25, 0.75 and so on, and those with index 1
        // and 2 show. At exactly 1 the neighbours sit at -1 and 1, and are hidden.
        page->SetVisible(std::abs(left) < 1);
        ++left;
    }
}

void ATabViewAnimation::Describe(TypeBuilder<ATabViewAnimation>& type) {
    type.Field("tabViewList", &ATabViewAnimation::tabViewList);
}

}
