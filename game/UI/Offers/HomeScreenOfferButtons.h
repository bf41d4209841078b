#pragma once

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Button.h"
#include "framework/AssetHandles/AsyncImage.h"
#include "framework/DynamicOffers/AOfferDefinition.h"
#include "game/UI/Offers/UITimer.h"

namespace Ostrand::UI {

/// The home screen's button of the first store offer that runs and has a pop-up: its icon, its discount and, for an
/// event's offer, the time left. A tap opens the offer's pop-up.
class IAPOffersHomeScreenButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<IAPOffersHomeScreenButton>& type);

    void OnButtonClick();

private:
    void OnCreate() override;
    void RefreshOffer();
    void UnloadOffer();

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Velmor::AssetHandles::AsyncImage> offerIcon;
    Engine::Ref<UITimer> uiTimer;
    Engine::Ref<Engine::Label> discountText;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Velmor::DynamicOffers::AOfferDefinition> _currentOffer;
};

/// Shown while adverts run; a tap offers no-ads.
class NoAdsButtonView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NoAdsButtonView>& type);

private:
    void OnCreate() override;
    void UpdateNoAds();

    Velmor::DynamicOffers::Offer noAdsOffer;
    Engine::Ref<Engine::Button> buttonUI;
};

}
