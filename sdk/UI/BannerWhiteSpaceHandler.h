#pragma once

#include "engine/Ui/Canvas.h"
#include "engine/Ui/UiRect.h"

namespace Velmor {

/// The white strip under the banner.
class BannerWhiteSpaceHandler final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BannerWhiteSpaceHandler>& type);

    /// In that canvas's units: what a screen must keep clear while the banner shows.
    static float GetBannerHeightBasedOnDP(Engine::Ref<Engine::Canvas> canvas);
    static void SetWhiteSpaceActive(bool value);

private:
    void OnCreate() override;
    void OnFirstFrame() override { Fit(); }
    void Fit() const;

    Engine::Ref<Engine::Canvas> myCanvas;
    Engine::Ref<Engine::UiRect> whiteSpaceTransform;
};

}
