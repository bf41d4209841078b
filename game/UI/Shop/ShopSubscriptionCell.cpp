/*
 * Keeps a subscription's shop cell in step with the subscription state, the store, the player's
 * level and the selected tab. Initialize stores its sources and subscribes one handler for each;
 * the handlers pass most of the work to UpdateDailyRewards, which acts only for subscribers, and
 * UpdateLevelLock, which acts only for everyone else. Calling both is therefore the usual way to
 * refresh. Claiming goes through the subscription system, and opening the subscription screen is
 * only requested by an event.
 */
#include "game/UI/Shop/ShopSubscriptionCell.h"

#include "framework/Systems/SystemProvider.h"
#include "framework/UI/UIUtility.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/SubscriptionSystem/SubscriptionEvents.h"
#include "game/Systems/SubscriptionSystem/SubscriptionSystem.h"

namespace Ostrand::UI {

using namespace Engine;
using Subscription::SubscriptionEvents;
using Velmor::UI::UIUtility::SetActive;
using Velmor::UI::UIUtility::SetVisible;

ENGINE_TYPE(ShopSubscriptionCell, Component);

namespace {

// Goes through UIUtility's SetActive, while ActivateAll switches the entities themselves. The pre-
// and postSubscriptionGroups get both: this one from the subscription state, the other from the
// store's.
void ShowAll(const std::vector<Ref<CanvasGroup>>& groups, bool show) {
    for (const Ref<CanvasGroup>& group : groups) SetActive(group, show);
}

void ActivateAll(const std::vector<Ref<CanvasGroup>>& groups, bool active) {
    for (const Ref<CanvasGroup>& group : groups) group->GetEntity().SetActive(active);
}

}

void ShopSubscriptionCell::Describe(TypeBuilder<ShopSubscriptionCell>& type) {
    type.Field("claimCountDown", &ShopSubscriptionCell::claimCountDown)
        .Field("preSubscriptionOpenButton", &ShopSubscriptionCell::preSubscriptionOpenButton)
        .Field("postSubscriptionOpenButton", &ShopSubscriptionCell::postSubscriptionOpenButton)
        .Field("claimRewardsButton", &ShopSubscriptionCell::claimRewardsButton)
        .Field("subscribingPossibleGroup", &ShopSubscriptionCell::subscribingPossibleGroup)
        .Field("subscribingImpossibleGroup", &ShopSubscriptionCell::subscribingImpossibleGroup)
        .Field("noInternetGroup", &ShopSubscriptionCell::noInternetGroup)
        .Field("preSubscriptionGroups", &ShopSubscriptionCell::preSubscriptionGroups)
        .Field("postSubscriptionGroups", &ShopSubscriptionCell::postSubscriptionGroups)
        .Field("rewardsAvailableGroup", &ShopSubscriptionCell::rewardsAvailableGroup)
        .Field("rewardsUnavailableGroup", &ShopSubscriptionCell::rewardsUnavailableGroup)
        .Field("buddyView", &ShopSubscriptionCell::buddyView)
        .Field("rewardContainers", &ShopSubscriptionCell::rewardContainers)
        .Field("reachLevelText", &ShopSubscriptionCell::reachLevelText)
        .Field("accumulatedText", &ShopSubscriptionCell::accumulatedText)
        .Field("priceText", &ShopSubscriptionCell::priceText)
        .Field("reachLevelString", &ShopSubscriptionCell::reachLevelString)
        .Field("accumulatedString", &ShopSubscriptionCell::accumulatedString)
        .Field("priceString", &ShopSubscriptionCell::priceString);
}

void ShopSubscriptionCell::Initialize(
    Velmor::UI::TabViewRef tabView,
    Velmor::Core::DefinitionRef<Velmor::Subscriptions::SubscriptionDefinition> subscription) {
    // The three members are set before anything is subscribed, because the handlers read them:
    // IsSubscribed needs _system, UpdateLevelLock needs _subscription and OnTabSelected compares
    // with _tabView.
    _tabView = tabView;
    _subscription = subscription;
    _system = Velmor::Systems::SystemProvider::Get<Subscription::SubscriptionSystem>();
    _system->IsSubscribed().SubscribeToValueChange(this, &ShopSubscriptionCell::OnSubscriptionStateChanged);
    _system->IsStoreFetched().SubscribeToValueChange(this, &ShopSubscriptionCell::OnStoreReadyChanged);
    Velmor::UI::TabBarEvents::OnTabSelected.Subscribe(this, &ShopSubscriptionCell::OnTabSelected);
    Core::LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &ShopSubscriptionCell::UpdateLevelLock);
    SubscriptionEvents::OnCloseSubscriptionScreen.Subscribe(this, &ShopSubscriptionCell::OnScreenClosed);
    preSubscriptionOpenButton->OnClick.Subscribe(this, &ShopSubscriptionCell::HandleOpen);
    postSubscriptionOpenButton->OnClick.Subscribe(this, &ShopSubscriptionCell::HandleOpen);
    claimRewardsButton->OnClick.Subscribe(this, &ShopSubscriptionCell::HandleClaim);
    if (buddyView) buddyView->Setup();
    UpdateDailyRewards();
    // Later calls get the index from the level-loaded event; here the current one has to be asked
    // for.
    UpdateLevelLock(Core::ProgressProviderUtility::CurrentProgressionIndex());
}

bool ShopSubscriptionCell::IsSubscribed() const {
    return _system->IsSubscribed().Value();
}

void ShopSubscriptionCell::OnSubscriptionStateChanged(bool isSubscribed) {
    ShowAll(preSubscriptionGroups, !isSubscribed);
    ShowAll(postSubscriptionGroups, isSubscribed);
    if (buddyView) {
        buddyView->Setup();
        buddyView->SetInteractable(isSubscribed);
    }
    // Both updates read the state from _system rather than from the argument, and just one of them
    // gets past its first line.
    UpdateDailyRewards();
    UpdateLevelLock(Core::ProgressProviderUtility::CurrentProgressionIndex());
}

void ShopSubscriptionCell::OnStoreReadyChanged(bool isFetched) {
    noInternetGroup->GetEntity().SetActive(!isFetched);
    // The group needs showing as well as its entity. There is no opposite call, since an inactive
    // entity hides the group anyway.
    if (!isFetched) SetActive(noInternetGroup, true);
    ActivateAll(preSubscriptionGroups, isFetched);
    ActivateAll(postSubscriptionGroups, isFetched);
    // The price is asked for only after the store has been fetched, and again each time that is
    // reported.
    if (isFetched && priceText) priceText->SetKey(priceString, {{"price", _system->GetPrice()}});
}

void ShopSubscriptionCell::UpdateLevelLock(int levelIndex) {
    // Subscribers keep their access whatever their level.
    if (IsSubscribed()) return;
    const int startLevelIndex = _subscription->StartLevelIndex();
    const bool isLocked = levelIndex < startLevelIndex;
    // Indices count from zero and the text from one: with a start index of 9, indices 0 to 8 are
    // locked and the text names level 10.
    if (isLocked) reachLevelText->SetKey(reachLevelString, {{"level", startLevelIndex + 1}});
    preSubscriptionOpenButton->SetInteractable(!isLocked);
    SetVisible(subscribingPossibleGroup, !isLocked);
    SetVisible(subscribingImpossibleGroup, isLocked);
}

void ShopSubscriptionCell::UpdateDailyRewards() {
    // Without a subscription the rewards, the claim button and the countdown are left as they are.
    if (!IsSubscribed()) return;
    const auto& dailies = _system->Definition().DailyRewards();
    bool isClaimable = false;
    int largestMultiplier = 0;
    for (size_t i = 0; i < rewardContainers.size(); ++i) {
        Velmor::UI::OfferRewardCell& container = *rewardContainers[i];
        // Containers beyond the number of daily rewards are hidden. The loop looks only at rewards
        // that have a container, so there should be at least as many containers as rewards.
        container.GetEntity().SetActive(i < dailies.size());
        if (i >= dailies.size()) continue;
        // Filled in by the call below, along with the total it returns.
        int multiplier = 0;
        const Velmor::Rewards::RewardAmount total =
            _system->GetTotalDailyRewardAmount(dailies[i].definition, multiplier);
        const bool holds = total.amount >= 1;
        // With nothing to collect, the container shows the plain daily amount instead of an empty
        // total: a total of 150 appears as 150, a total of 0 as one day's reward.
        container.Initialize(holds ? total : dailies[i], static_cast<int>(i));
        // One reward with a total of at least 1 is enough to make the whole cell claimable.
        isClaimable = isClaimable || holds;
        // The rewards can differ in their multipliers, and the text names the highest: 1, 3 and 2
        // give 3.
        largestMultiplier = std::max(largestMultiplier, multiplier);
    }
    // A multiplier of 0 or 1 means nothing has piled up, so the text is hidden.
    accumulatedText->GetEntity().SetActive(largestMultiplier > 1);
    if (largestMultiplier > 1) accumulatedText->SetKey(accumulatedString, {{"days", largestMultiplier}});

    claimRewardsButton->SetInteractable(isClaimable);
    ShowAll(rewardsAvailableGroup, isClaimable);
    ShowAll(rewardsUnavailableGroup, !isClaimable);
    // With something to claim there is nothing to wait for. Otherwise the countdown is set to the
    // next claim date and started again on each refresh.
    if (isClaimable) return claimCountDown->StopCountDown();
    claimCountDown->SetTimeFinished(_system->GetNextClaimDate(), false);
    claimCountDown->StartCountDown();
}

void ShopSubscriptionCell::HandleClaim() {
    _system->ClaimDailyRewards(std::string(ClaimRewardsTriggerPointName));
    // Reads the totals again right after the claim, so the button, groups and countdown reflect
    // what is left.
    UpdateDailyRewards();
}

void ShopSubscriptionCell::HandleOpen() {
    // Confirm is called on opening the screen or moving to another tab, Setup on closing the
    // screen or coming back to this tab.
    if (buddyView) buddyView->Confirm();
    SubscriptionEvents::OnOpenSubscriptionScreen();
}

void ShopSubscriptionCell::OnScreenClosed() {
    // Covers whatever changed while the subscription screen was open, such as a claim made there.
    UpdateDailyRewards();
    if (buddyView) buddyView->Setup();
}

void ShopSubscriptionCell::OnTabSelected(Velmor::UI::TabBarRef, Velmor::UI::TabViewRef tabView) {
    // The event reports every tab selection, so the cell has to tell its own tab from the others.
    if (tabView == _tabView) {
        UpdateDailyRewards();
        if (buddyView) buddyView->Setup();
        return;
    }
    // The countdown rests while another tab is open; UpdateDailyRewards starts it again on return
    // if it is still needed.
    claimCountDown->StopCountDown();
    if (buddyView) buddyView->Confirm();
}

}
