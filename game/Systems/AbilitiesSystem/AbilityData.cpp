/*
 * Lists the fields of an ability's saved record by name, for the type description.
 */
#include "game/Systems/AbilitiesSystem/AbilityData.h"

namespace Ostrand::Abilities {

using namespace Engine;

void AbilityData::Describe(TypeBuilder<AbilityData>& type) {
    type.Field("definitionId", &AbilityData::definitionId)
        .Field("charges", &AbilityData::charges)
        .Field("isUnlocked", &AbilityData::isUnlocked);
}

}
