/*
 * Lifts the bottom of the safe area over the banner, using the canvas's scale to go between its
 * units and pixels. The canvas and both provided values are used unchecked, so they must exist
 * before a call.
 */
#include "game/Ads/SafeAreaHelper.h"

#include "engine/Render/Screen.h"
#include "framework/UI/SafeArea/SafeArea.h"
#include "game/Ads/AdProviders.h"

namespace Ostrand::UI {

using namespace Engine;

Rect SafeAreaHelper::SafeAreaAboveBanner(const Rect& safeArea, Ref<Canvas> canvas) {
    const float banner = Core::AdBannerProvider::Instance().ProvidedValue()->GetBannerHeight(canvas);
    const bool isNoAdsUnlocked = Core::NoAdsProvider::Instance().ProvidedValue()->IsNoAdsUnlocked();
    return Velmor::UI::SafeAreaUtility::ModifySafeAreaWithAdBanner(safeArea, isNoAdsUnlocked,
                                                                   banner * canvas->ScaleFactor());
}

float SafeAreaHelper::GetBottomSafeAreaOffset(bool isNavBarActive, Ref<Canvas> currentCanvas) {
    // With the area starting at 120 pixels and a scale of 2, this gives 60, or 304 with the nav
    // bar.
    return SafeAreaAboveBanner(Screen::SafeArea(), currentCanvas).y / currentCanvas->ScaleFactor() +
           (isNavBarActive ? NavBarHeight : 0);
}

}
