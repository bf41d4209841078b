#include "game/UI/Subscriptions/SubscriptionPopup.h"

#include "framework/Purchasing/IAPCurrencyFormatter.h"
#include "game/Systems/Subscriptions/SubscriptionService.h"

namespace Ostrand::Subscriptions {

using namespace Engine;

ENGINE_TYPE(SubscriptionPopup, Velmor::Core::SingletonBehaviour<SubscriptionPopup>);

void SubscriptionPopup::Describe(TypeBuilder<SubscriptionPopup>& type) {
    type.Field("popupView", &SubscriptionPopup::popupView)
        .Field("successPurchase", &SubscriptionPopup::successPurchase)
        .Field("priceText", &SubscriptionPopup::priceText)
        .Field("priceKey", &SubscriptionPopup::priceKey)
        .Method("OpenPopup", &SubscriptionPopup::OpenPopup)
        .Method("OnSubscribeClicked", &SubscriptionPopup::OnSubscribeClicked);
}

void SubscriptionPopup::OnCreate() {
    SingletonBehaviour::OnCreate();
    if (!IsInstance()) return;
    popupView->SetActive(false);
    successPurchase->SetActive(false);
    if (const Ref<SubscriptionService> club = SubscriptionService::Instance())
        club->SubscriptionStatusChanged().Subscribe(this, &SubscriptionPopup::OnStatusChanged);
}

void SubscriptionPopup::OpenPopup() {
    ShowPrice();
    popupView->SetActive(true);
}

void SubscriptionPopup::ShowPrice() const {
    const Ref<SubscriptionService> club = SubscriptionService::Instance();
    if (!club) return;
    const std::string price =
        Velmor::Purchasing::IAPCurrencyFormatter::GetLocalizedProductPrice(club->SubscriptionProduct());
    priceText->SetKey(priceKey, {{"price", price}});
}

void SubscriptionPopup::OnSubscribeClicked() {
    if (const Ref<SubscriptionService> club = SubscriptionService::Instance()) club->Subscribe();
}

void SubscriptionPopup::OnStatusChanged(bool isSubscribed) {
    popupView->SetActive(false);
    successPurchase->SetActive(isSubscribed);
}

}
