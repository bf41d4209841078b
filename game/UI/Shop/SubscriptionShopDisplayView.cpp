/*
 * Shows or hides the shop's subscription block as the subscribed flag changes, and asks the popup
 * system for the offer when its button is pressed. ShopView starts it through the virtual
 * Initialize, like its other display panels.
 */
#include "game/UI/Shop/SubscriptionShopDisplayView.h"

#include "framework/Systems/SystemProvider.h"
#include "game/Systems/OfferSystem/System/AutomaticDisplayOfferPopupSystem.h"
#include "game/Systems/SubscriptionSystem/SubscriptionSystem.h"

namespace Ostrand::UI {

using namespace Engine;
using Subscription::SubscriptionSystem;

ENGINE_TYPE(SubscriptionShopDisplayView, AShopDisplayView);

namespace {

constexpr const char* ShopLocation = "shop_screen";

}

void SubscriptionShopDisplayView::Describe(TypeBuilder<SubscriptionShopDisplayView>& type) {
    type.Field("openButton", &SubscriptionShopDisplayView::openButton);
}

void SubscriptionShopDisplayView::Initialize() {
    const Ref<SubscriptionSystem> system = Velmor::Systems::SystemProvider::Get<SubscriptionSystem>();
    if (openButton) openButton->OnClick.Subscribe(this, &SubscriptionShopDisplayView::HandleOpen);
    // The lambda holds the system, so it reads IsEnabled afresh at each change of the flag. The
    // block is visible only when enabled and not subscribed; either one failing hides it.
    system->IsSubscribed().SubscribeToValueChange(this, [this, system](bool isSubscribed) {
        SetDisplayVisible(system->Definition().IsEnabled() && !isSubscribed);
    });
}

void SubscriptionShopDisplayView::HandleOpen() {
    const auto& definition = Velmor::Systems::SystemProvider::Get<SubscriptionSystem>()->Definition();
    // The location goes along with the definition, telling the popup system where the request came
    // from.
    Velmor::Systems::SystemProvider::Get<AutomaticDisplayOfferPopupSystem>()->RequestShowPopup(definition,
                                                                                               ShopLocation);
}

}
