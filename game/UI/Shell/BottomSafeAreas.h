#pragma once

#include "framework/UI/SafeArea/SafeArea.h"
#include "game/Ads/SafeAreaHelper.h"

namespace Ostrand::UI {

/// Keeps its rectangle clear of the bottom of the screen, as the banner comes and goes.
class ABottomSafeArea : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ABottomSafeArea>& type);

private:
    void OnFirstFrame() override;
    void Refresh();
    virtual void Apply(Engine::UiRect& rect, float offset) const = 0;

    bool isNavBarVisible = false;
};

/// Stretches from there to the top of its parent.
class SetBottomSafeAreaRectTransform final : public ABottomSafeArea {
    void Apply(Engine::UiRect& rect, float offset) const override {
        rect.SetOffsets({rect.OffsetMin().x, offset}, {rect.OffsetMax().x, 0});
    }
};

/// Only ever moves up.
class AlignViewWithBottomSafeArea final : public ABottomSafeArea {
    void Apply(Engine::UiRect& rect, float offset) const override {
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, std::max(offset, rect.AnchoredPosition().y)});
    }
};

class NavBarSafeArea final : public ABottomSafeArea {
    void Apply(Engine::UiRect& rect, float offset) const override {
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, offset});
    }
};

class UnsafeAreaWithAdBanner final : public Velmor::UI::UnsafeArea {
    void OnFirstFrame() override;
    Engine::Rect ModifySafeArea(const Engine::Rect& safeArea) const override {
        return SafeAreaHelper::SafeAreaAboveBanner(safeArea, Engine::Canvas::RootOf(GetEntity()));
    }
};

}
