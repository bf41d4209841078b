/*
 * Registers the remote parameter of the challenge levels and names the fields of its record.
 */
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelRemoteConfigParameter.h"

namespace Ostrand::ChallengeLevels {

using namespace Engine;

REMOTE_PARAMETER(ChallengeLevelRemoteConfigParameter);

void ChallengeLevelConfigData::Describe(TypeBuilder<ChallengeLevelConfigData>& type) {
    // The strings are the names by which the fields are described, apart from the C++ members;
    // renaming a member alone leaves its described name as it was, and a changed string no longer
    // matches data written under the old one.
    type.Field("IsFeatureEnabled", &ChallengeLevelConfigData::IsFeatureEnabled)
        .Field("IsIntersitialEnabled", &ChallengeLevelConfigData::IsIntersitialEnabled)
        .Field("FeatureEnableLevel", &ChallengeLevelConfigData::FeatureEnableLevel)
        .Field("IsEarlyAccessEnabled", &ChallengeLevelConfigData::IsEarlyAccessEnabled)
        .Field("EarlyAccessEnableLevel", &ChallengeLevelConfigData::EarlyAccessEnableLevel)
        .Field("IsBackButtonEnabled", &ChallengeLevelConfigData::IsBackButtonEnabled)
        .Field("IsIterativeSuperChallengeEnabled", &ChallengeLevelConfigData::IsIterativeSuperChallengeEnabled);
}

}
