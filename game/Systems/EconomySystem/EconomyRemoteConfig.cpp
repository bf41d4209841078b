/*
 * Registers the remote economy and level-end parameters, names their fields and checks their
 * numbers. Each `Describe` ties a field name to a member, and each `OutOfRange` answers with the
 * text of a problem, or with an empty string when the numbers fit. The level-end record has no
 * numbers of its own, so its check is that of the revive settings nested in it.
 */
#include "game/Systems/EconomySystem/EconomyRemoteConfig.h"

namespace Ostrand::Economy {

using namespace Engine;

REMOTE_PARAMETER(EconomyRemoteConfig);
REMOTE_PARAMETER(LevelEndRemoteConfigParameter);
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

std::string EconomyConfigData::OutOfRange() const {
    using Core::RemoteUtility::MostCoins, Core::RemoteUtility::Outside;
    // These five share one range, and the loop stops at the first that breaks it: with
    // `CoinCostBox` at -5 and `StartingDiscount` at -1, only `CoinCostBox` is reported. The first
    // entry spells out `std::pair` to fix the element type for the braces after it.
    for (const auto& [name, value] : {std::pair{"CoinRewardLevel", CoinRewardLevel},
                                      {"CoinRewardChallengeLevel", CoinRewardChallengeLevel},
                                      {"CoinCostBox", CoinCostBox},
                                      {"StartingDiscount", StartingDiscount},
                                      {"CoinCollectableReward", CoinCollectableReward}})
        if (std::string problem = Outside(name, value, 0, MostCoins); !problem.empty()) return problem;
    // Checked apart from the coins because -1 is a legal value here: it switches the advert off.
    // So -1 and 3 pass, and -2 is reported.
    return Outside("RewardedAdDoubleCoinsStartLevel", RewardedAdDoubleCoinsStartLevel, -1, 1'000'000);
}

Core::RemoteRules EconomyRemoteConfig::Rules() const {
    // Log lines and errors carry this name, not the class's. `LevelEndRemoteConfigParameter`
    // overrides no rules and keeps those of its base.
    return {.logName = "EconomyRemoteConfigParameter",
            .errorPrefix = "EconomyRemoteConfigParameter: ",
            .mode = EJsonMode::Strict,
            .logsStoredText = true};
}

void ReviveConfigData::Describe(TypeBuilder<ReviveConfigData>& type) {
    type.Field("isReviveWithCoinsButtonEnabled", &ReviveConfigData::isReviveWithCoinsButtonEnabled)
        .Field("reviveCoinCost", &ReviveConfigData::reviveCoinCost);
}

std::string ReviveConfigData::OutOfRange() const {
    return Core::RemoteUtility::Outside("reviveCoinCost", reviveCoinCost, 0, Core::RemoteUtility::MostCoins);
}

void LevelEndConfigData::Describe(TypeBuilder<LevelEndConfigData>& type) {
    // Inside this struct the member hides the type of the same name, so the header has to write
    // the type as `Economy::ReviveConfigData`.
    type.Field("ReviveConfigData", &LevelEndConfigData::ReviveConfigData);
}

}
