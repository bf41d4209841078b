#pragma once

#include "engine/Ui/Canvas.h"
#include "engine/Ui/UiRect.h"

namespace Velmor::UI {

namespace SafeAreaUtility {

/// Raises the bottom edge above the banner, whose height is in pixels.
Engine::Rect ModifySafeAreaWithAdBanner(const Engine::Rect& safeArea, bool isNoAdsUnlocked, float adBannerHeight);

}

/// Anchors its rectangle to the part of the screen that nothing covers, whenever that changes.
class SafeArea : public Engine::Component {
protected:
    void OnFirstFrame() override;
    void Apply();
    virtual Engine::Rect ModifySafeArea(const Engine::Rect& safeArea) const { return safeArea; }

private:
    /// `safe` is in fractions of the screen.
    virtual Engine::Rect AnchorsFor(const Engine::Rect& safe) const { return safe; }
};

/// Each inset of the screen moves the rectangle's opposite edge outwards.
class UnsafeArea : public SafeArea {
    Engine::Rect AnchorsFor(const Engine::Rect& safe) const override {
        return Engine::Rect::FromMinMax(safe.Max() - 1.0f, safe.Min() + 1.0f);
    }
};

}
