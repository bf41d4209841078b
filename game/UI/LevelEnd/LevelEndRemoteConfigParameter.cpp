/*
 * Maps the revive settings of the remote level-end record to C++ fields and checks the coin
 * price's range.
 */
#include "game/UI/LevelEnd/LevelEndRemoteConfigParameter.h"

namespace Ostrand::UI {

using namespace Engine;

REMOTE_PARAMETER(LevelEndRemoteConfigParameter);

void ReviveConfigData::Describe(TypeBuilder<ReviveConfigData>& type) {
    type.Field("isReviveWithCoinsButtonEnabled", &ReviveConfigData::isReviveWithCoinsButtonEnabled)
        .Field("reviveCoinCost", &ReviveConfigData::reviveCoinCost);
}

// Only the price has limits, 0 to MostCoins; LevelEndConfigData::OutOfRange forwards here for the
// whole record.
std::string ReviveConfigData::OutOfRange() const {
    return Core::RemoteUtility::Outside("reviveCoinCost", reviveCoinCost, 0, Core::RemoteUtility::MostCoins);
}

void LevelEndConfigData::Describe(TypeBuilder<LevelEndConfigData>& type) {
    type.Field("ReviveConfigData", &LevelEndConfigData::ReviveConfigData);
}

}
