/*
 * Shows or hides a club card by comparing the subscription with what its subclass answers in
 * `IsShownWhileSubscribed`. Each card decides once at creation and again at each change of status.
 */
#include "game/UI/Subscriptions/VIPClubIAPCard.h"

#include "game/Systems/Subscriptions/SubscriptionService.h"

namespace Ostrand::Subscriptions {

using namespace Engine;

ENGINE_TYPE(VIPClubIAPCard, Component);
ENGINE_TYPE(VIPClubIAPCardSubscriptionClaimed, VIPClubIAPCard);
ENGINE_TYPE(VIPClubIAPCardSubscriptionNotClaimed, VIPClubIAPCard);

void VIPClubIAPCard::Describe(TypeBuilder<VIPClubIAPCard>& type) {
    type.Field("vipPanel", &VIPClubIAPCard::vipPanel);
}

void VIPClubIAPCardSubscriptionClaimed::Describe(TypeBuilder<VIPClubIAPCardSubscriptionClaimed>& type) {
    type.Method("OnMoreDetailsClicked", &VIPClubIAPCardSubscriptionClaimed::OnMoreDetailsClicked);
}

void VIPClubIAPCardSubscriptionNotClaimed::Describe(TypeBuilder<VIPClubIAPCardSubscriptionNotClaimed>& type) {
    type.Method("OnJoinClicked", &VIPClubIAPCardSubscriptionNotClaimed::OnJoinClicked);
}

void VIPClubIAPCard::OnCreate() {
    const Ref<SubscriptionService> club = SubscriptionService::Instance();
    // Without the service the player counts as no member, so the invitation shows.
    SetActiveBasedOnSubscriptionStatus(club && club->IsSubscribed());
    if (club) club->SubscriptionStatusChanged().Subscribe(this, &VIPClubIAPCard::SetActiveBasedOnSubscriptionStatus);
}

void VIPClubIAPCard::SetActiveBasedOnSubscriptionStatus(bool isSubscribed) {
    // For a subscriber, true == true shows the members' card and true == false hides the
    // invitation; without a subscription both turn round.
    GetEntity().SetActive(isSubscribed == IsShownWhileSubscribed());
}

void VIPClubIAPCard::OpenPanel() const {
    vipPanel->SetActive(true);
}

}
