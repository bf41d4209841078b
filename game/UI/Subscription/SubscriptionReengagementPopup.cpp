/*
 * Offers the subscription again between levels, at most once a day. Level events update a win
 * count and the current level; when a loaded level makes the popup due, it joins the action queue.
 * The queue starts it through StartAction, and Close gives the turn back. Whether it was shown is
 * kept both in a member and through ReengagementDays.
 */
#include "game/UI/Subscription/SubscriptionReengagementPopup.h"

#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"
#include "game/Systems/SubscriptionSystem/ReengagementDays.h"
#include "game/Systems/SubscriptionSystem/SubscriptionEvents.h"
#include "game/Systems/SubscriptionSystem/SubscriptionSystem.h"

namespace Ostrand::Subscription {

using namespace Engine;
using Core::LevelEvents;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(SubscriptionReengagementPopup, Component);

void SubscriptionReengagementPopup::Describe(TypeBuilder<SubscriptionReengagementPopup>& type) {
    type.Field("popupView", &SubscriptionReengagementPopup::popupView)
        .Field("subscribeButton", &SubscriptionReengagementPopup::subscribeButton)
        .Field("closePopupButton", &SubscriptionReengagementPopup::closePopupButton)
        .Field("priceText", &SubscriptionReengagementPopup::priceText)
        .Field("priceKey", &SubscriptionReengagementPopup::priceKey)
        .Field("rewardAmounts", &SubscriptionReengagementPopup::rewardAmounts);
}

void SubscriptionReengagementPopup::OnCreate() {
    _system = SystemProvider::Get<SubscriptionSystem>();
    popupView->SetActive(false);
    subscribeButton->OnClick.Subscribe(this, &SubscriptionReengagementPopup::HandleSubscribe);
    closePopupButton->OnClick.Subscribe(this, &SubscriptionReengagementPopup::HandleClose);
    LevelEvents::OnLevelSuccess.Subscribe(this, &SubscriptionReengagementPopup::OnLevelSuccess);
    LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &SubscriptionReengagementPopup::OnLevelLoaded);

    const auto& dailies = _system->Definition().DailyRewards();
    for (size_t i = 0; i < std::min(dailies.size(), rewardAmounts.size()); ++i)
        rewardAmounts[i]->SetText(std::to_string(dailies[i].amount));

    // Read once at creation; from then on the member answers for the day, and StartAction sets it.
    _hasShownToday = ReengagementDays::BeginDay();
}

void SubscriptionReengagementPopup::OnLevelSuccess(Core::ELevelType, int) {
    // Wins of every level type count, as the type is ignored.
    ++_levelsCompleted;
}

void SubscriptionReengagementPopup::OnLevelLoaded(int levelIndex) {
    // Stored before the check, because IsDue reads it here and again when the queue reaches the
    // popup.
    _levelIndex = levelIndex;
    if (!IsDue()) return;
    if (const Ref<Core::ActionQueueSystem> queues = SystemProvider::Get<Core::ActionQueueSystem>())
        queues->AddAction(*this);
}

// From the second level on: a win has to come first.
bool SubscriptionReengagementPopup::IsDue() const {
    // All four must hold: level index 0 is never due, while index 1 after one win is, if the
    // player is not subscribed and has not seen the popup today.
    return _levelIndex > 0 && !_system->IsSubscribed().Value() && !_hasShownToday && _levelsCompleted > 0;
}

// What stood before it in the queue may have sold the pass already.
void SubscriptionReengagementPopup::StartAction() {
    // Finishing at once passes the turn on without showing anything, and the day is not marked as
    // used.
    if (!IsDue()) return OnActionFinished();
    popupView->SetActive(true);
    priceText->SetKey(priceKey, {{"price", _system->GetPrice()}});
    // Marked when the popup really opens, not when it is queued. The member stops a repeat in this
    // component; NoteShown records it for the next BeginDay.
    _hasShownToday = true;
    ReengagementDays::NoteShown();
}

void SubscriptionReengagementPopup::Close() {
    popupView->SetActive(false);
    // The action is finished only if it is running, so a close outside the queue's turn does not
    // end one.
    if (IsActionRunning()) OnActionFinished();
}

void SubscriptionReengagementPopup::HandleSubscribe() {
    // The popup closes right after the purchase is started and does not wait for its outcome.
    SystemProvider::Get<Velmor::Purchasing::IIAPSystem>()->Purchase(_system->Definition().Product());
    Close();
}

void SubscriptionReengagementPopup::HandleClose() {
    Close();
    // Raised only when the player declines, and after Close, so the popup is hidden and its turn
    // over before listeners react.
    SubscriptionEvents::OnDailyRewardsClaimable();
}

}
