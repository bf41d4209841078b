#pragma once

#include "engine/Ui/Controls/Button.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "framework/Rewards/ARewardDefinition.h"

namespace Ostrand::Abilities {

/// One way to refill ability charges from the refill pop-up. Each of its rewards is granted `amount`.
class ARefillPanelItem : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ARefillPanelItem>& type);

    const std::vector<Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition>>& RewardDefinitions() const {
        return rewardDefinitions;
    }

    virtual void Show();
    virtual void Hide();

protected:
    void OnCreate() override;
    virtual void HandleClickPurchase() {}

    int amount = 1;

private:
    std::vector<Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition>> rewardDefinitions;
    Engine::Ref<Engine::Button> purchaseButton;
};

}
