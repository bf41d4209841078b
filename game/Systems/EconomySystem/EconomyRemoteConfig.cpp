#include "game/Systems/EconomySystem/EconomyRemoteConfig.h"

namespace Ostrand::Economy {

using namespace Engine;

REMOTE_PARAMETER(EconomyRemoteConfig);
ENGINE_TYPE(EconomyRemoteConfigBus, Core::ARemoteConfigBusOf<EconomyRemoteConfig>);

void EconomyConfigData::Describe(TypeBuilder<EconomyConfigData>& type) {
    type.Field("IsFeatureEnabled", &EconomyConfigData::IsFeatureEnabled)
        .Field("CoinRewardLevel", &EconomyConfigData::CoinRewardLevel)
        .Field("CoinRewardChallengeLevel", &EconomyConfigData::CoinRewardChallengeLevel)
        .Field("CoinCostBox", &EconomyConfigData::CoinCostBox)
        .Field("StartingDiscount", &EconomyConfigData::StartingDiscount)
        .Field("RewardedAdDoubleCoinsStartLevel", &EconomyConfigData::RewardedAdDoubleCoinsStartLevel)
        .Field("isCoinCollectableEnabled", &EconomyConfigData::isCoinCollectableEnabled)
        .Field("CoinCollectableReward", &EconomyConfigData::CoinCollectableReward);
}

Core::RemoteRules EconomyRemoteConfig::Rules() const {
    return {.logName = "EconomyRemoteConfigParameter",
            .errorPrefix = "EconomyRemoteConfigParameter: ",
            .mode = EJsonMode::Strict,
            .logsStoredText = true};
}

}
