/*
 * Presents the club's offer with its price and hands the join button and the legal links on to the
 * service and the SDK. The join button only starts the purchase; the view closes when the service
 * reports a change of status. Banners are hidden on enabling and given back on disabling.
 */
#include "game/UI/Subscriptions/SubscriptionView.h"

#include "framework/Purchasing/IAPCurrencyFormatter.h"
#include "game/Ads/AdsHelper.h"
#include "game/Systems/Subscriptions/SubscriptionEvents.h"
#include "game/Systems/Subscriptions/SubscriptionService.h"
#include "sdk/UI/BannerWhiteSpaceHandler.h"
#include "sdk/VelmorSDK.h"

namespace Ostrand::Subscriptions {

using namespace Engine;

ENGINE_TYPE(SubscriptionView, Component);

void SubscriptionView::Describe(TypeBuilder<SubscriptionView>& type) {
    type.Field("product", &SubscriptionView::product)
        .Field("subscriptionInfoText", &SubscriptionView::subscriptionInfoText)
        .Field("localizedString", &SubscriptionView::localizedString)
        .Method("OnSaveButtonClicked", &SubscriptionView::OnSaveButtonClicked)
        .Method("CloseSubscriptionView", &SubscriptionView::CloseSubscriptionView)
        .Method("OnPrivacyPolicyButtonClicked", &SubscriptionView::OnPrivacyPolicyButtonClicked)
        .Method("OnTermsOfServiceButtonClicked", &SubscriptionView::OnTermsOfServiceButtonClicked);
}

void SubscriptionView::OnFirstFrame() {
    // Written once, at the first frame, so `product` must be set by then and a later change of
    // price does not reach the text.
    subscriptionInfoText->SetKey(localizedString,
                                 {{"X", Velmor::Purchasing::IAPCurrencyFormatter::GetLocalizedProductPrice(*product)}});
    if (const Ref<SubscriptionService> club = SubscriptionService::Instance())
        club->SubscriptionStatusChanged().Subscribe(this, [this](bool) { CloseSubscriptionView(); });
}

// The banner would stand over the legal links.
void SubscriptionView::OnEnable() {
    Ads::AdsHelper::HideBanners();
}

void SubscriptionView::OnDisable() {
    Ads::AdsHelper::DisplayBanners();
}

void SubscriptionView::OnSaveButtonClicked() {
    // Without the service the button does nothing.
    if (const Ref<SubscriptionService> club = SubscriptionService::Instance()) club->Subscribe();
}

void SubscriptionView::CloseSubscriptionView() {
    // Does not disable this entity itself: it brings back the banners and their white space, then
    // announces the closing to those who listen.
    Velmor::VelmorSDK::Monetization::ShowBanners();
    Velmor::BannerWhiteSpaceHandler::SetWhiteSpaceActive(true);
    SubscriptionEvents::OnSubscriptionPanelClosed();
}

void SubscriptionView::OnPrivacyPolicyButtonClicked() {
    Velmor::VelmorSDK::Compliance::OpenPrivacyPolicyURL();
}

void SubscriptionView::OnTermsOfServiceButtonClicked() {
    Velmor::VelmorSDK::Compliance::OpenTermsOfServiceURL();
}

}
