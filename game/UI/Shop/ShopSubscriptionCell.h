/*
 * Declares the component behind a subscription's card, which SubscriptionCategoryView sets up
 * through Initialize once the shelf hands it the finished cell. Its private handlers take the
 * subscription flag, the store flag and the level index as separate inputs, so each can change the
 * card without the others. The widget references and texts come first; the members with a leading
 * underscore hold the tab, the definition and the system.
 */
#pragma once

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "framework/Subscriptions/SubscriptionDefinition.h"
#include "framework/UI/OfferPopup/OfferRewards.h"
#include "framework/UI/TabView/TabBar.h"
#include "game/UI/Base/CountDownLabel.h"
#include "game/UI/Subscription/BuddyView.h"

namespace Ostrand::Subscription {
// A forward declaration is enough for the Ref below; a source file that calls into the system
// needs its full header.
class SubscriptionSystem;
}

namespace Ostrand::UI {

/// The store subscription's card in the shop: its price before the purchase, and after it the rewards that wait with
/// their claim, the buddy's panel and the time until the next. Before its level it says which level opens it, and
/// without the store it says so.
class ShopSubscriptionCell final : public Engine::Component {
public:
    // SubscriptionShopDisplayView.cpp has its own constant with the same text, so a change here
    // does not reach that one.
    static constexpr std::string_view ClaimRewardsTriggerPointName = "shop_screen";

    static void Describe(Engine::TypeBuilder<ShopSubscriptionCell>& type);

    void Initialize(Velmor::UI::TabViewRef tabView,
                    Velmor::Core::DefinitionRef<Velmor::Subscriptions::SubscriptionDefinition> subscription);

private:
    using Groups = std::vector<Engine::Ref<Engine::CanvasGroup>>;

    void OnSubscriptionStateChanged(bool isSubscribed);
    void OnStoreReadyChanged(bool isFetched);
    void UpdateDailyRewards();
    void UpdateLevelLock(int levelIndex);
    void HandleOpen();
    void HandleClaim();
    void OnScreenClosed();
    void OnTabSelected(Velmor::UI::TabBarRef tabBar, Velmor::UI::TabViewRef tabView);
    bool IsSubscribed() const;

    Engine::Ref<CountDownLabel> claimCountDown;
    Engine::Ref<Engine::Button> preSubscriptionOpenButton;
    Engine::Ref<Engine::Button> postSubscriptionOpenButton;
    Engine::Ref<Engine::Button> claimRewardsButton;
    Engine::Ref<Engine::CanvasGroup> subscribingPossibleGroup;
    Engine::Ref<Engine::CanvasGroup> subscribingImpossibleGroup;
    Engine::Ref<Engine::CanvasGroup> noInternetGroup;
    // These are lists, so several separate canvas groups can stand for one state of the card.
    Groups preSubscriptionGroups;
    Groups postSubscriptionGroups;
    Groups rewardsAvailableGroup;
    Groups rewardsUnavailableGroup;
    Engine::Ref<Subscription::BuddyView> buddyView;
    std::vector<Engine::Ref<Velmor::UI::OfferRewardCell>> rewardContainers;
    Engine::Ref<Engine::Label> reachLevelText;
    Engine::Ref<Engine::Label> accumulatedText;
    Engine::Ref<Engine::Label> priceText;
    Engine::LocalizedString reachLevelString;
    Engine::LocalizedString accumulatedString;
    Engine::LocalizedString priceString;

    Velmor::UI::TabViewRef _tabView;
    Velmor::Core::DefinitionRef<Velmor::Subscriptions::SubscriptionDefinition> _subscription;
    Engine::Ref<Subscription::SubscriptionSystem> _system;
};

}
