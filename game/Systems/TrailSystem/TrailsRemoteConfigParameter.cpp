/*
 * Registers the remote parameter for trail pickups and describes its one field, the on-off switch.
 */
#include "game/Systems/TrailSystem/TrailsRemoteConfigParameter.h"

namespace Ostrand::Game {

using namespace Engine;

REMOTE_PARAMETER(TrailsRemoteConfigParameter);

void TrailsConfigData::Describe(TypeBuilder<TrailsConfigData>& type) {
    type.Field("IsTrailPickUpEnabled", &TrailsConfigData::IsTrailPickUpEnabled);
}

}
