/*
 * Turns granted rewards into pet care items: a reward passes its amount to the pet care system and
 * writes "×" and a count for the screens that show it. The food bag reward can fall back on an
 * amount of its own, while the other three take the granted amount as it is.
 */
#include "game/Systems/PetCareSystem/Rewards/PetCareRewardDefinitions.h"

#include "engine/Ui/Text/Label.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"

namespace Ostrand::PetCare {

using namespace Engine;
using Velmor::Rewards::ARewardDefinition;

ENGINE_TYPE(KittyFoodRewardDefinition, ARewardDefinition, Velmor::Rewards::IRewardIconProvider,
            Velmor::Rewards::IRewardTitleAssigner);
ENGINE_TYPE(APetCareItemRewardDefinition, Velmor::Rewards::AVisualRewardDefinition);
ENGINE_TYPE(PetCareFoodRewardDefinition, APetCareItemRewardDefinition);
ENGINE_TYPE(PetCareBrushRewardDefinition, APetCareItemRewardDefinition);
ENGINE_TYPE(PetCareLaserRewardDefinition, APetCareItemRewardDefinition);

namespace {

PetCareSystem& Pets() {
    // Looked up at each call rather than kept, so the system has to exist by the time a reward is
    // processed.
    return *Velmor::Systems::SystemProvider::Get<PetCareSystem>();
}

}

void KittyFoodRewardDefinition::Describe(TypeBuilder<KittyFoodRewardDefinition>& type) {
    type.Field("amount", &KittyFoodRewardDefinition::amount).Field("icon", &KittyFoodRewardDefinition::icon);
}

void KittyFoodRewardDefinition::AssignRewardTitle(int rewardAmount, Label& text) const {
    // With an own amount of 5, a grant of 0 shows "×5" and a grant of 3 shows "×3". ProcessReward
    // chooses by the same test, so change both together.
    text.SetText(fmt::format("\u00D7{}", rewardAmount > 0 ? rewardAmount : amount));
}

void KittyFoodRewardDefinition::ProcessReward(int rewardAmount) {
    Pets().GainFoodWithoutCollecting(rewardAmount > 0 ? rewardAmount : amount);
}

void APetCareItemRewardDefinition::AssignRewardTitle(int amount, Label& text) const {
    text.SetText(fmt::format("\u00D7{}", amount));
}

void PetCareFoodRewardDefinition::ProcessReward(int rewardAmount) {
    Pets().GainFoodWithoutCollecting(rewardAmount);
}

void PetCareBrushRewardDefinition::ProcessReward(int rewardAmount) {
    Pets().GainBrushWithoutCollecting(rewardAmount);
}

void PetCareLaserRewardDefinition::ProcessReward(int rewardAmount) {
    Pets().GainKittyLaserWithoutCollecting(rewardAmount);
}

}
