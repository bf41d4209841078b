/*
 * Works out a bottom offset on the first frame, and again when the no-ads state, ad availability
 * or the screen size changes. Refresh gets the offset and leaves it to the subclass's Apply to
 * place the rectangle by it.
 */
#include "game/UI/Shell/BottomSafeAreas.h"

#include "engine/Render/Screen.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/NavBarSystem/NavBarSystem.h"
#include "game/Systems/NoAdsSystem/NoAdsSystem.h"
#include "sdk/VelmorSDKBehaviour.h"

namespace Ostrand::UI {

using namespace Engine;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(ABottomSafeArea, Component);
ENGINE_TYPE(SetBottomSafeAreaRectTransform, ABottomSafeArea);
ENGINE_TYPE(AlignViewWithBottomSafeArea, ABottomSafeArea);
ENGINE_TYPE(NavBarSafeArea, ABottomSafeArea);
ENGINE_TYPE(UnsafeAreaWithAdBanner, Velmor::UI::UnsafeArea);

void ABottomSafeArea::Describe(TypeBuilder<ABottomSafeArea>& type) {
    type.Field("isNavBarVisible", &ABottomSafeArea::isNavBarVisible);
}

void ABottomSafeArea::OnFirstFrame() {
    SystemProvider::Get<NoAds::NoAdsSystem>()->OnNoAdsChanged.Subscribe(this, &ABottomSafeArea::Refresh);
    Velmor::VelmorSDKBehaviour::OnAdAvailable.Subscribe(this, &ABottomSafeArea::Refresh);
    Screen::OnResized.Subscribe(this, &ABottomSafeArea::Refresh);
    Refresh();
}

void ABottomSafeArea::Refresh() {
    // The nav bar counts only if this view expects it and the system has it enabled, which is
    // asked anew at each refresh.
    const bool isAboveNavBar = isNavBarVisible && SystemProvider::Get<NavBar::NavBarSystem>()->IsEnabled();
    Apply(UiRect::Of(GetEntity()), SafeAreaHelper::GetBottomSafeAreaOffset(isAboveNavBar, Canvas::RootOf(GetEntity())));
}

void UnsafeAreaWithAdBanner::OnFirstFrame() {
    UnsafeArea::OnFirstFrame();
    // Adds the no-ads state as a further reason to apply the area again, on top of what the base
    // class does.
    SystemProvider::Get<NoAds::NoAdsSystem>()->OnNoAdsChanged.Subscribe(this, [this] { Apply(); });
}

}
