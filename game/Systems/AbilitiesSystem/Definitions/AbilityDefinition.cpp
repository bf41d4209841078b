/*
 * Registers the ability type and the names under which its fields are described.
 */
#include "game/Systems/AbilitiesSystem/Definitions/AbilityDefinition.h"

#include "game/Systems/AbilitiesSystem/API/AAbilityBehaviour.h"

namespace Ostrand::Abilities {

using namespace Engine;

ENGINE_TYPE(AbilityDefinition, Velmor::Core::ADefinition);

void AbilityDefinition::Describe(TypeBuilder<AbilityDefinition>& type) {
    // The strings are independent of the members: renaming a member leaves its described name as
    // it was. "abilityBehaviour" is only forward-declared in the header, so its full type is
    // included above.
    type.Field("abilityName", &AbilityDefinition::abilityName)
        .Field("icon", &AbilityDefinition::icon)
        .Field("freeCharges", &AbilityDefinition::freeCharges)
        .Field("abilityBehaviour", &AbilityDefinition::abilityBehaviour)
        .Field("castFailMessage", &AbilityDefinition::castFailMessage)
        .Field("unlockLevel", &AbilityDefinition::unlockLevel)
        .Field("trackingDisplayName", &AbilityDefinition::trackingDisplayName);
}

}
