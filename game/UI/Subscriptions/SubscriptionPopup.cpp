/*
 * Opens the club's question on request and leaves it open after the subscribe click, until the
 * service reports a change of status. That report, not the click, closes the question and decides
 * whether the welcome shows.
 */
#include "game/UI/Subscriptions/SubscriptionPopup.h"

#include "game/Systems/Subscriptions/SubscriptionService.h"

namespace Ostrand::Subscriptions {

using namespace Engine;

ENGINE_TYPE(SubscriptionPopup, Velmor::Core::SingletonBehaviour<SubscriptionPopup>);

void SubscriptionPopup::Describe(TypeBuilder<SubscriptionPopup>& type) {
    type.Field("popupView", &SubscriptionPopup::popupView)
        .Field("successPurchase", &SubscriptionPopup::successPurchase)
        .Method("OpenPopup", &SubscriptionPopup::OpenPopup)
        .Method("OnSubscribeClicked", &SubscriptionPopup::OnSubscribeClicked);
}

void SubscriptionPopup::OnCreate() {
    SingletonBehaviour::OnCreate();
    // A copy that is not the instance stops here, so it neither hides the views nor listens to the
    // club.
    if (!IsInstance()) return;
    popupView->SetActive(false);
    successPurchase->SetActive(false);
    if (const Ref<SubscriptionService> club = SubscriptionService::Instance())
        club->SubscriptionStatusChanged().Subscribe(this, &SubscriptionPopup::OnStatusChanged);
}

void SubscriptionPopup::OpenPopup() {
    popupView->SetActive(true);
}

void SubscriptionPopup::OnSubscribeClicked() {
    if (const Ref<SubscriptionService> club = SubscriptionService::Instance()) club->Subscribe();
}

void SubscriptionPopup::OnStatusChanged(bool isSubscribed) {
    // The question goes on either change; when the club ends, the welcome goes too.
    popupView->SetActive(false);
    successPurchase->SetActive(isSubscribed);
}

}
