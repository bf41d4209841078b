/*
 * Gives charges of one ability as a reward and writes the reward's title. A grant goes straight to
 * the ability system, with nothing stored here.
 */
#include "game/Systems/AbilitiesSystem/Definitions/AbilityChargeRewardDefinition.h"

#include "engine/Core/Log.h"
#include "engine/Ui/Text/Label.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/AbilitiesSystem/API/AbilitySystem.h"

namespace Ostrand::Abilities {

using namespace Engine;

ENGINE_TYPE(AbilityChargeRewardDefinition, Core::AGameRewardDefinition, Velmor::Rewards::IRewardIconProvider,
            Velmor::Rewards::IRewardTitleAssigner);

void AbilityChargeRewardDefinition::Describe(TypeBuilder<AbilityChargeRewardDefinition>& type) {
    type.Field("abilityDefinitionRef", &AbilityChargeRewardDefinition::abilityDefinitionRef)
        .Field("icon", &AbilityChargeRewardDefinition::icon);
}

void AbilityChargeRewardDefinition::AssignRewardTitle(int amount, Label& text) const {
    // An amount of 5 reads "×5"; the sign is the multiplication character, not the letter x.
    text.SetText(fmt::format("\u00D7{}", amount));
}

void AbilityChargeRewardDefinition::ProcessReward(int rewardAmount) {
    const Ref<AbilitySystem> system = AbilitySystem::Find();
    if (!system) return Log::Error("AbilitySystem not found in the system provider.");
    // The system is handed the reference's id, so the ability definition is not resolved here.
    system->AddAbilityCharges(abilityDefinitionRef.Id(), rewardAmount);
}

}
