#pragma once

#include "framework/Core/Definitions/DefinitionRef.h"
#include "game/Systems/AbilitiesSystem/Definitions/AbilityDefinition.h"
#include "game/Systems/Rewards/RewardDefinitions.h"

namespace Ostrand::Abilities {

/// Charges of one ability, as a reward: the amount that it is granted with is the number of charges.
class AbilityChargeRewardDefinition final : public Core::AGameRewardDefinition {
public:
    static void Describe(Engine::TypeBuilder<AbilityChargeRewardDefinition>& type);

    Engine::Ref<AbilityDefinition> GetAbilityDefinition() const { return abilityDefinitionRef.Resolve(); }
    bool IsRewarded() const override { return true; }
    void ProcessReward(int rewardAmount) override;

private:
    Velmor::Core::DefinitionRef<AbilityDefinition> abilityDefinitionRef;
};

}
