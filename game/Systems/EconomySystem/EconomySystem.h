#pragma once

#include "engine/Core/Storage/NotFromScreen.h"
#include "framework/Rewards/RewardAmount.h"
#include "framework/Systems/ASystemCreator.h"
#include "game/Systems/EconomySystem/EconomyRemoteConfig.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrency.h"

#include <functional>

namespace Ostrand::Economy {

struct EconomySystemConfig final : Velmor::Systems::ASystemConfig {
    static void Describe(Engine::TypeBuilder<EconomySystemConfig>& type);

    /// The selected test group's numbers, as they are now.
    EconomyConfigData ConfigData() const { return remoteConfigBus->GetConfigData().Selected(); }

    Velmor::Core::DefinitionRef<InGameCurrency> currency;                           ///< What prices are counted in.
    Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition> currencyReward; ///< What pays that currency out.
    Engine::Ref<EconomyRemoteConfigBus> remoteConfigBus;
    int rvMultiplier = 2; ///< For a level's coins, after a rewarded advert.
};

/// The rules of coins: what a level pays and what the mystery box costs. Whoever is handed a reward grants it. What
/// pays or spends is for the systems alone.
class EconomySystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    using CurrencyAmount = Velmor::Currencies::CurrencyAmount;
    using RewardAmount = Velmor::Rewards::RewardAmount;

    explicit EconomySystem(const EconomySystemConfig& config) : _config(config) {}

    bool IsFeatureEnabled() const { return _config->ConfigData().IsFeatureEnabled; }
    /// Whether the player is far enough to be offered the advert that multiplies a level's coins.
    bool IsDoubleCoinRvEnabled() const;

    RewardAmount GetNewRewardAmount(int amount) const { return {_config->currencyReward, amount}; }
    RewardAmount GetLevelEndReward() const;
    RewardAmount GetLevelEndRewardRv() const { return Multiplied(GetLevelEndReward()); }
    RewardAmount GetChallengeLevelEndReward() const;
    RewardAmount GetChallengeLevelEndRewardRv() const { return Multiplied(GetChallengeLevelEndReward()); }
    /// Pays a won challenge's coins, while the feature is on; the doubling advert pays them once more.
    void GrantChallengeLevelEndReward(Engine::NotFromScreen = {});
    /// The doubling advert of a won challenge: once it has been watched, pays the coins once more and then calls
    /// `then`. The system waits for the advert, so that a screen that goes meanwhile loses nothing.
    void GrantChallengeLevelEndRewardForAdvert(std::function<void()> then);

    /// Discounted until the player has bought one with coins.
    CurrencyAmount GetMysteryBoxCost() const;
    bool CanAffordMysteryBox() const;
    bool TryPurchaseMysteryBox(Engine::NotFromScreen = {});

    int GetCurrentCoinAmount() const;
    bool TryPurchaseItemWithCurrency(const CurrencyAmount& cost, Engine::NotFromScreen = {});
    // A price that names no currency is in the config's.
    bool CanPurchaseWithoutCurrency(int cost) const;
    bool TryPurchaseItemWithoutCurrency(int cost, Engine::NotFromScreen = {});

private:
    RewardAmount Multiplied(const RewardAmount& reward) const;

    Engine::Ref<const EconomySystemConfig> _config;
};

}
