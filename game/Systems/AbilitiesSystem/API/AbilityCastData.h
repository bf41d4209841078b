#pragma once

#include "framework/Core/Definitions/DefinitionRef.h"
#include "game/Systems/AbilitiesSystem/Definitions/AbilityDefinition.h"

namespace Ostrand::Abilities {

/// Who fires an ability.
enum class EAbilitySourceType { Player = 0 };

/// One request to fire an ability. A player's tap uses a charge; recasts, the onboarding and the debug console do not.
struct AbilityCastData {
    Velmor::Core::DefinitionRef<AbilityDefinition> abilityDefinitionRef;
    EAbilitySourceType sourceType = EAbilitySourceType::Player;
    bool isConsumingCharges = false;
};

/// How many charges of one ability a claim brought.
struct AbilityRefillInfo {
    Engine::Ref<AbilityDefinition> abilityDefinition;
    int refillAmount = 0;
};

}
