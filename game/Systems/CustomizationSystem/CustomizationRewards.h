#pragma once

#include "framework/Core/Definitions/DefinitionRef.h"
#include "framework/Rewards/AVisualRewardDefinition.h"
#include "game/Systems/CustomizationSystem/CustomizationItems.h"

#include <vector>

namespace Ostrand::Customization {

/// Gives one item, whatever the amount.
class APetCareCustomizationRewardDefinition : public Velmor::Rewards::ARewardDefinition {
public:
    static void Describe(Engine::TypeBuilder<APetCareCustomizationRewardDefinition>& type);
    void ProcessReward(int amount) override;

    const Velmor::Core::DefinitionRef<ACustomizationItemData>& Customization() const { return customization; }

private:
    Velmor::Core::DefinitionRef<ACustomizationItemData> customization;
};

class PetCareCustomizationRewardDefinition final : public APetCareCustomizationRewardDefinition {};

/// Gives each of its items in turn, whatever the amount: what an outfit's offer grants. An offer's card shows it by its
/// icon and title.
class CustomizationItemReward final : public Velmor::Rewards::AVisualRewardDefinition {
public:
    static void Describe(Engine::TypeBuilder<CustomizationItemReward>& type);
    void ProcessReward(int amount) override;
    void AssignRewardTitle(int amount, Engine::Label& text) const override;

private:
    Engine::LocalizedString title;
    std::vector<Velmor::Core::DefinitionRef<Velmor::Core::ADefinition>> customizationItems;
};

}
