/*
 * Registers the behaviours' common base with the engine and describes its persistence flag by
 * name.
 */
#include "game/Systems/AbilitiesSystem/API/AAbilityBehaviour.h"

namespace Ostrand::Abilities {

using namespace Engine;

ENGINE_TYPE(AAbilityBehaviour, Component);

void AAbilityBehaviour::Describe(TypeBuilder<AAbilityBehaviour>& type) {
    type.Field("isPersistingThroughLevels", &AAbilityBehaviour::isPersistingThroughLevels);
}

}
