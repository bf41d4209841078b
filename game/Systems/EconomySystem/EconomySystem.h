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
    /// Pays a won main level's coins, once for that level: the save notes the level in the same write as the coins, so
    /// that the same win played again after a kill pays nothing. With the feature off, only `isPaidWhenOff` pays.
    void GrantLevelEndReward(int levelIndex, bool isPaidWhenOff, Engine::NotFromScreen = {});
    /// The doubling advert's payment of the coins that the last win paid: once more, and only once.
    void GrantLevelEndRewardAgain(Engine::NotFromScreen = {});
    /// The doubling advert of a won main level: once it has been watched, pays the coins once more and then calls
    /// `then`. The system waits for the advert, so that a screen that goes meanwhile loses nothing.
    void GrantLevelEndRewardForAdvert(std::function<void()> then);

    /// A revive for coins is offered while it is switched on and the wallet can pay for it.
    bool IsCoinReviveOffered() const;
    int GetReviveCoinCost() const;
    /// Takes the coins of a revive, and answers whether it did.
    bool TryPayForRevive();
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
    /// Shows the advert that doubles a level's coins, and once it has been watched calls `grant`, then `then`.
    void WatchDoublingAdvert(std::function<void()> grant, std::function<void()> then);

    Engine::Ref<const EconomySystemConfig> _config;
};

}
