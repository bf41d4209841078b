#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "framework/UI/TabView/TabBar.h"
#include "game/UI/Base/UIGroup.h"
#include "game/UI/Shop/ShopRewardCells.h"
#include "game/UI/Subscription/BuddyView.h"

namespace Ostrand::Subscription {

class SubscriptionSystem;

/// The Cat Pass: what it gives and its price before, and while it runs a cell for each daily reward, with its claim
/// or the time until it can be claimed again, the way to the store's page where it can be ended, the buddy's panel,
/// and the way back to play.
class SubscriptionScreen final : public UI::UIGroup {
public:
    static void Describe(Engine::TypeBuilder<SubscriptionScreen>& type);

    void Show() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Refresh();
    void UpdateDailyRewards();
    void HandleSubscribe();
    void HandleClaim(Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition> reward);
    void HandleManage();
    void HandleClose();
    void HandlePlay();

    Engine::Ref<Engine::Button> subscribeButton;
    Engine::Ref<Engine::Label> subscribePrice;
    Engine::Ref<Engine::Label> waiting;
    Engine::Ref<Engine::Button> manageButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> playButton;
    Velmor::UI::TabBarRef navBar;
    std::vector<Engine::Ref<Engine::Entity>> preSubscriptionObjects;
    std::vector<Engine::Ref<Engine::Entity>> postSubscriptionObjects;
    /// One for each daily reward, in order; those beyond them are hidden.
    std::vector<Engine::Ref<UI::TimedClaimableShopOfferRewardCell>> rewardContainers;
    /// The buddy's switch and name, which a subscriber may change.
    Engine::Ref<BuddyView> buddyView;
    Engine::LocalizedString waitingKey;
    Engine::LocalizedString priceKey;

    Engine::Ref<SubscriptionSystem> _system;
    bool _isShowing = false;
};

}
