/*
 * Registers the remote parameter that lists the review levels and names its one key.
 */
#include "game/Systems/ReviewSystem/ReviewRemoteConfigParameter.h"

namespace Ostrand::Review {

using namespace Engine;

REMOTE_PARAMETER(ReviewRemoteConfigParameter);

void ReviewConfigData::Describe(TypeBuilder<ReviewConfigData>& type) {
    type.Field("reviewLevels", &ReviewConfigData::reviewLevels);
}

}
