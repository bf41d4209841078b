/*
 * Registers the remote parameter for abilities and lists the fields of its per-group data, the
 * on/off switch and the coin price, by name.
 */
#include "game/Systems/AbilitiesSystem/AbilitiesRemoteConfigParameter.h"

namespace Ostrand::Abilities {

using namespace Engine;

REMOTE_PARAMETER(AbilitiesRemoteConfigParameter);

void AbilitiesConfigData::Describe(TypeBuilder<AbilitiesConfigData>& type) {
    type.Field("IsFeatureEnabled", &AbilitiesConfigData::IsFeatureEnabled)
        .Field("InGameAbilityPurchaseCoinPrice", &AbilitiesConfigData::InGameAbilityPurchaseCoinPrice);
}

}
