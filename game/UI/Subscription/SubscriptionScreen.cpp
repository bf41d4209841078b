/*
 * Drives the Cat Pass screen from the state of `SubscriptionSystem`, which it fetches once on
 * creation and reads anew at each refresh. Changes of the subscribed and store-fetched values,
 * enabling and the end of a purchase all lead to `Refresh`, which switches the two sets of
 * objects, fills in the price and passes on to the daily reward cells. A claim goes from a cell to
 * the system and then rewrites only the cells. Showing hides the banners and `HandleClose` asks
 * for them back, so each way out of the screen must pass through it.
 */
#include "game/UI/Subscription/SubscriptionScreen.h"

#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/NoAdsSystem/NoAdsSystem.h"
#include "game/Systems/SubscriptionSystem/SubscriptionEvents.h"
#include "game/Systems/SubscriptionSystem/SubscriptionSystem.h"

namespace Ostrand::Subscription {

using namespace Engine;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(SubscriptionScreen, UI::UIGroup);

namespace {

constexpr const char* ClaimRewardsTriggerPointName = "corvane_screeen";

}

void SubscriptionScreen::Describe(TypeBuilder<SubscriptionScreen>& type) {
    type.Field("subscribeButton", &SubscriptionScreen::subscribeButton)
        .Field("subscribePrice", &SubscriptionScreen::subscribePrice)
        .Field("waiting", &SubscriptionScreen::waiting)
        .Field("manageButton", &SubscriptionScreen::manageButton)
        .Field("closeButton", &SubscriptionScreen::closeButton)
        .Field("playButton", &SubscriptionScreen::playButton)
        .Field("navBar", &SubscriptionScreen::navBar)
        .Field("preSubscriptionObjects", &SubscriptionScreen::preSubscriptionObjects)
        .Field("postSubscriptionObjects", &SubscriptionScreen::postSubscriptionObjects)
        .Field("rewardContainers", &SubscriptionScreen::rewardContainers)
        .Field("buddyView", &SubscriptionScreen::buddyView)
        .Field("waitingKey", &SubscriptionScreen::waitingKey)
        .Field("priceKey", &SubscriptionScreen::priceKey);
}

void SubscriptionScreen::OnCreate() {
    UIGroup::OnCreate();
    _system = SystemProvider::Get<SubscriptionSystem>();
    subscribeButton->OnClick.Subscribe(this, &SubscriptionScreen::HandleSubscribe);
    manageButton->OnClick.Subscribe(this, &SubscriptionScreen::HandleManage);
    closeButton->OnClick.Subscribe(this, &SubscriptionScreen::HandleClose);
    playButton->OnClick.Subscribe(this, &SubscriptionScreen::HandlePlay);
    for (const Ref<UI::TimedClaimableShopOfferRewardCell>& container : rewardContainers)
        container->OnClaim.Subscribe(this, &SubscriptionScreen::HandleClaim);
    // Both values feed the subscribe button in `Refresh`, so a change of either runs the whole
    // refresh; the new value is ignored because `Refresh` reads it from the system.
    _system->IsSubscribed().SubscribeToValueChange(this, [this](bool) { Refresh(); }, false);
    _system->IsStoreFetched().SubscribeToValueChange(this, [this](bool) { Refresh(); }, false);
    // The shop's card asks for the screen through the hub, so it listens from the start and waits hidden.
    SubscriptionEvents::OnOpenSubscriptionScreen.Subscribe(this, &SubscriptionScreen::Show);
    // `Show` sets the flag before it calls the base, so a creation that happens during or after
    // `Show` leaves the screen up instead of hiding it again.
    if (!_isShowing) GetEntity().SetActive(false);
}

// The banner would stand over the screen's buttons, so it goes while the screen shows.
void SubscriptionScreen::Show() {
    _isShowing = true;
    UIGroup::Show();
    SystemProvider::Get<NoAds::NoAdsSystem>()->HideBanners();
}

void SubscriptionScreen::OnEnable() {
    UIGroup::OnEnable();
    Refresh();
}

void SubscriptionScreen::Refresh() {
    // Changes that arrive while the screen is hidden are dropped here, and `OnEnable` catches up
    // on them by refreshing again.
    if (!GetEntity().IsActive()) return;
    const bool isSubscribed = _system->IsSubscribed().Value();
    for (const Ref<Entity>& pre : preSubscriptionObjects) pre->SetActive(!isSubscribed);
    for (const Ref<Entity>& post : postSubscriptionObjects) post->SetActive(isSubscribed);
    // Buying needs both no running pass and a fetched store: with no pass but the store still
    // unfetched, the button shows but cannot be pressed.
    subscribeButton->SetInteractable(!isSubscribed && _system->IsStoreFetched().Value());
    subscribePrice->SetKey(priceKey, {{"price", _system->GetPrice()}});
    waiting->SetKey(waitingKey, {{"cap", _system->Definition().MaxDailyRewards()}});
    if (buddyView) {
        buddyView->Setup();
        buddyView->SetInteractable(isSubscribed);
    }
    UpdateDailyRewards();
}

// A cell shows what its reward holds today, or, while nothing waits, what one day gives.
void SubscriptionScreen::UpdateDailyRewards() {
    const std::vector<Velmor::Rewards::RewardAmount>& dailies = _system->Definition().DailyRewards();
    for (size_t i = 0; i < rewardContainers.size(); ++i) {
        UI::TimedClaimableShopOfferRewardCell& container = *rewardContainers[i];
        // With three rewards and four cells, the cell at index 3 is hidden and skipped before
        // `dailies[3]` could be read. Rewards beyond the last cell get none.
        container.GetEntity().SetActive(i < dailies.size());
        if (i >= dailies.size()) continue;
        int multiplier = 0;
        const Velmor::Rewards::RewardAmount total =
            _system->GetTotalDailyRewardAmount(dailies[i].definition, multiplier);
        // If a day gives 50, a total of 0 shows 50 and a total of 150 shows 150. The multiplier is
        // filled by the call above but not used here.
        container.Initialize(total.amount >= 1 ? total : dailies[i], _system->GetNextClaimDate(dailies[i].definition),
                             static_cast<int>(i));
    }
}

void SubscriptionScreen::HandleSubscribe() {
    // The outcome of the purchase is not looked at: `Refresh` asks the system whether the pass
    // runs, so the screen follows that state alone.
    SystemProvider::Get<Velmor::Purchasing::IIAPSystem>()->Purchase(_system->Definition().Product(), this,
                                                                    [this](auto&) { Refresh(); });
}

void SubscriptionScreen::HandleClaim(Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition> reward) {
    _system->ClaimDailyReward(reward, ClaimRewardsTriggerPointName);
    UpdateDailyRewards();
}

void SubscriptionScreen::HandleManage() {
    _system->OpenSubscriptionManagement();
}

void SubscriptionScreen::HandleClose() {
    // The buddy's panel is confirmed first, before the closing is announced and the screen starts
    // to go.
    if (buddyView) buddyView->Confirm();
    SystemProvider::Get<NoAds::NoAdsSystem>()->UnhideBannersIfPossible();
    SubscriptionEvents::OnCloseSubscriptionScreen();
    CloseWithDefaultDelay();
}

void SubscriptionScreen::HandlePlay() {
    // Leaving for play takes the same steps as closing, so the buddy's confirmation and the
    // banners are not skipped.
    HandleClose();
    Velmor::UI::TabBarEvents::SelectDefaultTab(navBar);
}

}
