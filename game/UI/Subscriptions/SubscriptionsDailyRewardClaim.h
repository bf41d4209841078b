#pragma once

#include "engine/Ui/Text/Label.h"

namespace Ostrand::Subscriptions {

/// The club's gift of the day: the claim while it waits, else a tick and the time until the next.
class SubscriptionsDailyRewardClaim final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SubscriptionsDailyRewardClaim>& type);

    void OnClaimButtonClicked();

private:
    void OnLateFrame() override { Refresh(); }
    void Refresh() const;

    Engine::Ref<Engine::Entity> claimButton;
    Engine::Ref<Engine::Entity> claimedIndicator;
    Engine::Ref<Engine::Label> nextDailyRewardTimeText;
    Engine::LocalizedString nextDailyRewardKey;
};

}
