/*
 * Shows the club panel with one of two contents, chosen at creation and again when the
 * subscription changes, so a purchase made here swaps them while the panel stays open. Banners are
 * away from enabling to disabling.
 */
#include "game/UI/Subscriptions/VIPClubPanel.h"

#include "game/Systems/Subscriptions/SubscriptionService.h"
#include "sdk/VelmorSDK.h"

namespace Ostrand::Subscriptions {

using namespace Engine;

ENGINE_TYPE(VIPClubPanel, Component);

void VIPClubPanel::Describe(TypeBuilder<VIPClubPanel>& type) {
    type.Field("subscribedContent", &VIPClubPanel::subscribedContent)
        .Field("unsubscribedContent", &VIPClubPanel::unsubscribedContent)
        .Method("OnBackButtonClicked", &VIPClubPanel::OnBackButtonClicked)
        .Method("OnSubscribeButtonClicked", &VIPClubPanel::OnSubscribeButtonClicked);
}

void VIPClubPanel::OnCreate() {
    const Ref<SubscriptionService> club = SubscriptionService::Instance();
    // A missing service counts as not subscribed.
    ShowContent(club && club->IsSubscribed());
    if (club) club->SubscriptionStatusChanged().Subscribe(this, &VIPClubPanel::ShowContent);
}

void VIPClubPanel::OnEnable() {
    Velmor::VelmorSDK::Monetization::HideBanners();
    OnVIPClubPanelOpened();
}

void VIPClubPanel::OnDisable() {
    Velmor::VelmorSDK::Monetization::ShowBanners();
}

void VIPClubPanel::ShowContent(bool isSubscribed) const {
    subscribedContent->SetActive(isSubscribed);
    unsubscribedContent->SetActive(!isSubscribed);
}

void VIPClubPanel::OnBackButtonClicked() {
    // Disabling gives the banners back through `OnDisable`. The closed event is sent here and not
    // there, so hiding the panel by other means restores them without that event.
    GetEntity().SetActive(false);
    OnVIPClubPanelClosed();
}

void VIPClubPanel::OnSubscribeButtonClicked() {
    if (const Ref<SubscriptionService> club = SubscriptionService::Instance()) club->Subscribe();
}

}
