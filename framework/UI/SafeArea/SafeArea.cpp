/*
 * Fits a rectangle's anchors to the screen's safe area, on the first frame and after each resize.
 */
#include "framework/UI/SafeArea/SafeArea.h"

#include "engine/Render/Screen.h"

namespace Velmor::UI {

using namespace Engine;

ENGINE_TYPE(SafeArea, Component);
ENGINE_TYPE(UnsafeArea, SafeArea);

Rect SafeAreaUtility::ModifySafeAreaWithAdBanner(const Rect& safeArea, bool isNoAdsUnlocked, float adBannerHeight) {
    if (isNoAdsUnlocked) return safeArea;
    // The larger bottom edge counts, not the sum: 40 with a banner of 100 gives 100.
    return Rect::FromMinMax({safeArea.x, std::max(safeArea.y, adBannerHeight)}, safeArea.Max());
}

void SafeArea::OnFirstFrame() {
    Screen::OnResized.Subscribe(this, &SafeArea::Apply);
    Apply();
}

void SafeArea::Apply() {
    const Rect safe = ModifySafeArea(Screen::SafeArea());
    // Pixels become fractions: 100 to 1900 of 2000 gives 0.05 to 0.95, which UnsafeArea turns into
    // -0.05 to 1.05.
    const Rect anchors = AnchorsFor(Rect::FromMinMax(safe.Min() / Screen::Size(), safe.Max() / Screen::Size()));
    UiRect& rect = UiRect::Of(GetEntity());
    rect.SetAnchors(anchors.Min(), anchors.Max());
    rect.SetSizeDelta(Vec2(0));
}

}
