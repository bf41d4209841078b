#pragma once

#include "game/Core/Remote/ARemoteConfigBus.h"

namespace Ostrand::Economy {

struct EconomyConfigData {
    static void Describe(Engine::TypeBuilder<EconomyConfigData>& type);
    /// Rewards and prices are never negative, nor absurdly high.
    std::string OutOfRange() const;

    bool IsFeatureEnabled = true; ///< Coins are paid and shown.
    int CoinRewardLevel = 32;
    int CoinRewardChallengeLevel = 500;
    int CoinCostBox = 400;
    int StartingDiscount = 160; ///< Off the price of the first box.
    /// The advert that multiplies a level's coins is offered after this main level; never with -1.
    int RewardedAdDoubleCoinsStartLevel = 3;
    bool isCoinCollectableEnabled = true; ///< Levels have coins to pick up.
    int CoinCollectableReward = 50;
};

struct AllTGsEconomyConfigData : Core::AllTGsOf<EconomyConfigData> {};

class EconomyRemoteConfig final : public Core::RemoteParameter<EconomyRemoteConfig, AllTGsEconomyConfigData> {
public:
    /// Not through the bus, so a tester's override does not count here.
    static EconomyConfigData GetEconomyRemoteConfigData() { return Selected(); }

private:
    Core::RemoteRules Rules() const override;
};

class EconomyRemoteConfigBus final : public Core::ARemoteConfigBusOf<EconomyRemoteConfig> {};

/// How a caught cat may be brought back at its checkpoint.
struct ReviveConfigData {
    static void Describe(Engine::TypeBuilder<ReviveConfigData>& type);
    std::string OutOfRange() const;

    ReviveConfigData() = default;
    ReviveConfigData(bool isCoinsEnabled, int cost)
        : isReviveWithCoinsButtonEnabled(isCoinsEnabled), reviveCoinCost(cost) {}

    bool isReviveWithCoinsButtonEnabled = false;
    int reviveCoinCost = 200;
};

struct LevelEndConfigData {
    static void Describe(Engine::TypeBuilder<LevelEndConfigData>& type);
    std::string OutOfRange() const { return ReviveConfigData.OutOfRange(); }

    LevelEndConfigData() = default;
    explicit LevelEndConfigData(Economy::ReviveConfigData revive) : ReviveConfigData(revive) {}

    Economy::ReviveConfigData ReviveConfigData;
};

struct AllTGsLevelEndConfigData : Core::AllTGsOf<LevelEndConfigData> {};

class LevelEndRemoteConfigParameter final
    : public Core::RemoteParameter<LevelEndRemoteConfigParameter, AllTGsLevelEndConfigData> {
public:
    /// The selected test group's; the defaults' when the fetched record has no entry for it.
    static Economy::ReviveConfigData ReviveConfig() { return Selected().ReviveConfigData; }
};

}
