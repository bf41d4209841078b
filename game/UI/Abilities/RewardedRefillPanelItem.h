#pragma once

#include "game/Systems/AbilitiesSystem/API/ARefillPanelItem.h"

namespace Ostrand::Abilities {

/// Charges after a rewarded advert, which the ability system shows and then grants.
class RewardedRefillPanelItem final : public ARefillPanelItem {
public:
    static void Describe(Engine::TypeBuilder<RewardedRefillPanelItem>& type);

private:
    void HandleClickPurchase() override;
};

}
