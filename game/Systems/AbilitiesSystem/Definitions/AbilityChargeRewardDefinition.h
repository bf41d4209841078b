#pragma once

#include "framework/Core/Definitions/DefinitionRef.h"
#include "framework/Rewards/AVisualRewardDefinition.h"
#include "game/Systems/AbilitiesSystem/Definitions/AbilityDefinition.h"
#include "game/Systems/Rewards/RewardDefinitions.h"

namespace Ostrand::Abilities {

/// Charges of one ability, as a reward: the amount that it is granted with is the number of charges.
/// Screens that list it show its icon and "×" and the number.
class AbilityChargeRewardDefinition final : public Core::AGameRewardDefinition,
                                            public Velmor::Rewards::IRewardIconProvider,
                                            public Velmor::Rewards::IRewardTitleAssigner {
public:
    static void Describe(Engine::TypeBuilder<AbilityChargeRewardDefinition>& type);

    Engine::Ref<AbilityDefinition> GetAbilityDefinition() const { return abilityDefinitionRef.Resolve(); }
    bool IsRewarded() const override { return true; }
    void ProcessReward(int rewardAmount) override;
    const Engine::AssetReferenceOf<Engine::Sprite>& Icon() const override { return icon; }
    void AssignRewardTitle(int amount, Engine::Label& text) const override;

private:
    Velmor::Core::DefinitionRef<AbilityDefinition> abilityDefinitionRef;
    Engine::AssetReferenceOf<Engine::Sprite> icon;
};

}
