#include "game/UI/Subscription/SubscriptionScreen.h"

#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/SubscriptionSystem/SubscriptionEvents.h"
#include "game/Systems/SubscriptionSystem/SubscriptionSystem.h"

namespace Ostrand::Subscription {

using namespace Engine;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(SubscriptionScreen, UI::UIGroup);

namespace {

constexpr const char* TriggerPoint = "corvane_screeen";

}

void SubscriptionScreen::Describe(TypeBuilder<SubscriptionScreen>& type) {
    type.Field("subscribeButton", &SubscriptionScreen::subscribeButton)
        .Field("subscribePrice", &SubscriptionScreen::subscribePrice)
        .Field("claimButton", &SubscriptionScreen::claimButton)
        .Field("claimCaption", &SubscriptionScreen::claimCaption)
        .Field("waiting", &SubscriptionScreen::waiting)
        .Field("manageButton", &SubscriptionScreen::manageButton)
        .Field("closeButton", &SubscriptionScreen::closeButton)
        .Field("buddyView", &SubscriptionScreen::buddyView)
        .Field("claimKey", &SubscriptionScreen::claimKey)
        .Field("waitingKey", &SubscriptionScreen::waitingKey)
        .Field("claimedKey", &SubscriptionScreen::claimedKey)
        .Field("priceKey", &SubscriptionScreen::priceKey);
}

void SubscriptionScreen::OnCreate() {
    UIGroup::OnCreate();
    _system = SystemProvider::Get<SubscriptionSystem>();
    subscribeButton->OnClick.Subscribe(this, &SubscriptionScreen::HandleSubscribe);
    claimButton->OnClick.Subscribe(this, &SubscriptionScreen::HandleClaim);
    manageButton->OnClick.Subscribe(this, &SubscriptionScreen::HandleManage);
    closeButton->OnClick.Subscribe(this, &SubscriptionScreen::HandleClose);
    _system->IsSubscribed().SubscribeToValueChange(this, [this](bool) { Refresh(); }, false);
    _system->IsStoreFetched().SubscribeToValueChange(this, [this](bool) { Refresh(); }, false);
    // The shop's card asks for the screen through the hub, so it listens from the start and waits hidden.
    SubscriptionEvents::OnOpenSubscriptionScreen.Subscribe(this, &SubscriptionScreen::Show);
    if (!_isShowing) GetEntity().SetActive(false);
}

void SubscriptionScreen::Show() {
    _isShowing = true;
    UIGroup::Show();
}

void SubscriptionScreen::OnEnable() {
    UIGroup::OnEnable();
    Refresh();
}

void SubscriptionScreen::Refresh() {
    if (!GetEntity().IsActive()) return;
    const bool isSubscribed = _system->IsSubscribed().Value();
    subscribeButton->GetEntity().SetActive(!isSubscribed);
    subscribePrice->GetEntity().SetActive(!isSubscribed);
    subscribeButton->SetInteractable(_system->IsStoreFetched().Value());
    subscribePrice->SetKey(priceKey, {{"price", _system->GetPrice()}});
    claimButton->GetEntity().SetActive(isSubscribed);
    manageButton->GetEntity().SetActive(isSubscribed);
    waiting->GetEntity().SetActive(isSubscribed);
    if (buddyView) {
        buddyView->GetEntity().SetActive(isSubscribed);
        buddyView->Setup();
        buddyView->SetInteractable(isSubscribed);
    }

    int coins = 0;
    for (const auto& reward : _system->GetAvailableDailyRewards()) coins += reward.amount;
    claimButton->SetInteractable(coins > 0);
    claimCaption->SetKey(coins > 0 ? claimKey : claimedKey, {{"amount", coins}});
    waiting->SetKey(waitingKey, {{"cap", _system->Definition().MaxDailyRewards()}});
}

void SubscriptionScreen::HandleSubscribe() {
    SystemProvider::Get<Velmor::Purchasing::IIAPSystem>()->Purchase(_system->Definition().Product(), this,
                                                                    [this](auto&) { Refresh(); });
}

void SubscriptionScreen::HandleClaim() {
    _system->ClaimDailyRewards(TriggerPoint);
    Refresh();
}

void SubscriptionScreen::HandleManage() {
    _system->OpenSubscriptionManagement();
}

void SubscriptionScreen::HandleClose() {
    if (buddyView) buddyView->Confirm();
    SubscriptionEvents::OnCloseSubscriptionScreen();
    CloseWithDefaultDelay();
}

}
