/*
 * Describes one group's list of level collections and uses the test values as the defaults too, so
 * a change to GetTestValues changes both.
 */
#include "game/Game/LevelManagerRemoteConfigParameter.h"

namespace Ostrand::Game {

using namespace Engine;

REMOTE_PARAMETER(LevelManagerRemoteConfigParameter);

void LevelManagerConfigData::Describe(TypeBuilder<LevelManagerConfigData>& type) {
    type.Field("ActiveLevelCollectionIds", &LevelManagerConfigData::ActiveLevelCollectionIds);
}

AllTGsLevelManagerConfigData LevelManagerRemoteConfigParameter::GetTestValues() {
    AllTGsLevelManagerConfigData values;
    // Taken by reference: filling a copy would leave the returned groups unchanged.
    for (LevelManagerConfigData& group : values.TargetGroupInfos)
        group.ActiveLevelCollectionIds = DefaultLevelCollectionIds;
    return values;
}

AllTGsLevelManagerConfigData LevelManagerRemoteConfigParameter::Defaults() const {
    return GetTestValues();
}

}
