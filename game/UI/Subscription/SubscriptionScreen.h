#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "game/UI/Base/UIGroup.h"
#include "game/UI/Subscription/BuddyView.h"

namespace Ostrand::Subscription {

class SubscriptionSystem;

/// The Cat Pass: what it gives and its price before, and while it runs the coins that wait, the claim and the way to
/// the store's page where it can be ended, and the buddy's panel.
class SubscriptionScreen final : public UI::UIGroup {
public:
    static void Describe(Engine::TypeBuilder<SubscriptionScreen>& type);

    void Show() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Refresh();
    void HandleSubscribe();
    void HandleClaim();
    void HandleManage();
    void HandleClose();

    Engine::Ref<Engine::Button> subscribeButton;
    Engine::Ref<Engine::Label> subscribePrice;
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<Engine::Label> claimCaption;
    Engine::Ref<Engine::Label> waiting;
    Engine::Ref<Engine::Button> manageButton;
    Engine::Ref<Engine::Button> closeButton;
    /// The buddy's switch and name, which a subscriber may change.
    Engine::Ref<BuddyView> buddyView;
    Engine::LocalizedString claimKey;
    Engine::LocalizedString waitingKey;
    Engine::LocalizedString claimedKey;
    Engine::LocalizedString priceKey;

    Engine::Ref<SubscriptionSystem> _system;
    bool _isShowing = false;
};

}
