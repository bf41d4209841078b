#include "game/UI/LevelEnd/LevelEndRemoteConfigParameter.h"

namespace Ostrand::UI {

using namespace Engine;

REMOTE_PARAMETER(LevelEndRemoteConfigParameter);

void ReviveConfigData::Describe(TypeBuilder<ReviveConfigData>& type) {
    type.Field("isReviveWithCoinsButtonEnabled", &ReviveConfigData::isReviveWithCoinsButtonEnabled)
        .Field("reviveCoinCost", &ReviveConfigData::reviveCoinCost);
}

void LevelEndConfigData::Describe(TypeBuilder<LevelEndConfigData>& type) {
    type.Field("ReviveConfigData", &LevelEndConfigData::ReviveConfigData);
}

}
