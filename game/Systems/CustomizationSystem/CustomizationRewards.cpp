/*
 * Turns rewards into wardrobe items by handing each definition to the customization system, which
 * finds its own copy by id and unlocks, wears and saves it. The amount is ignored, as an item is
 * either owned or not.
 */
#include "game/Systems/CustomizationSystem/CustomizationRewards.h"

#include "engine/Ui/Text/Label.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"

namespace Ostrand::Customization {

using namespace Engine;

ENGINE_TYPE(APetCareCustomizationRewardDefinition, Velmor::Rewards::ARewardDefinition);
ENGINE_TYPE(PetCareCustomizationRewardDefinition, APetCareCustomizationRewardDefinition);
ENGINE_TYPE(CustomizationItemReward, Velmor::Rewards::AVisualRewardDefinition);

namespace {

// Does nothing when no customization system is registered. A null or already owned item is passed
// on all the same: UnlockItemFree logs it and returns.
void Unlock(const ACustomizationItemData* item) {
    if (const Ref<CustomizationSystem> system = Velmor::Systems::SystemProvider::Get<CustomizationSystem>())
        system->UnlockItemFree(item);
}

}

void APetCareCustomizationRewardDefinition::Describe(TypeBuilder<APetCareCustomizationRewardDefinition>& type) {
    type.Field("customization", &APetCareCustomizationRewardDefinition::customization);
}

void APetCareCustomizationRewardDefinition::ProcessReward(int) {
    Unlock(customization.Resolve().Get());
}

void CustomizationItemReward::Describe(TypeBuilder<CustomizationItemReward>& type) {
    type.Field("customizationItems", &CustomizationItemReward::customizationItems)
        .Field("title", &CustomizationItemReward::title);
}

void CustomizationItemReward::ProcessReward(int) {
    for (const auto& reference : customizationItems)
        if (const Ref<ACustomizationItemData> item = reference.Resolve().As<ACustomizationItemData>())
            Unlock(item.Get());
}

void CustomizationItemReward::AssignRewardTitle(int, Label& text) const {
    text.SetKey(title);
}

}
