/*
 * Keeps a strip as tall as the banner advert. The height is worked out on the first frame and
 * again at each screen resize, from the mediation service's figures and the canvas's scale. The
 * handler created last is held in a global, through which the static switch reaches it.
 */
#include "sdk/UI/BannerWhiteSpaceHandler.h"

#include "engine/Render/Screen.h"
#include "platform/Services.h"
#include "sdk/Settings.h"

namespace Velmor {

using namespace Engine;

namespace {

Global<Ref<BannerWhiteSpaceHandler>> whiteSpaceHandler;

}

ENGINE_TYPE(BannerWhiteSpaceHandler, Component);

void BannerWhiteSpaceHandler::Describe(TypeBuilder<BannerWhiteSpaceHandler>& type) {
    type.Field("myCanvas", &BannerWhiteSpaceHandler::myCanvas)
        .Field("whiteSpaceTransform", &BannerWhiteSpaceHandler::whiteSpaceTransform);
}

void BannerWhiteSpaceHandler::OnCreate() {
    *whiteSpaceHandler = this;
    GetEntity().MakePersistent();
    Screen::OnResized.Subscribe(this, &BannerWhiteSpaceHandler::Fit);
}

void BannerWhiteSpaceHandler::Fit() const {
    // With the white background off, the strip stays in place at height 0. Its width is left alone
    // in both cases.
    const float height = Settings::Instance().isBannerWhiteBackgroundEnabled ? GetBannerHeightBasedOnDP(myCanvas) : 0;
    whiteSpaceTransform->SetSizeDelta({whiteSpaceTransform->SizeDelta().x, height});
}

float BannerWhiteSpaceHandler::GetBannerHeightBasedOnDP(Ref<Canvas> canvas) {
    if (!canvas) {
        Log::Warning("GetBannerHeight: No canvas provided and 'myCanvas' is null. Returning 0.");
        return 0;
    }
    const auto& mediation = Platform::Services::Get<Platform::IMediation>();
    // Height times density gives pixels, and the canvas's scale factor turns those into canvas
    // units: 50 at density 3 on a canvas scaled by 2 is 75.
    return mediation.BannerHeight() * mediation.Density() / canvas->ScaleFactor();
}

void BannerWhiteSpaceHandler::SetWhiteSpaceActive(bool value) {
    // Without a handler the call does nothing.
    if (const auto handler = *whiteSpaceHandler) handler->whiteSpaceTransform->GetEntity().SetActive(value);
}

}
