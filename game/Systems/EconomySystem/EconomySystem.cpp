/*
 * Works out what levels pay and what the mystery box and a revive cost, then pays or takes the
 * coins. Amounts are read from the config at the time of each call; payouts go through
 * `RewardInstance`, spending through the wallet of `InGameCurrencySystem`. The save keeps which
 * level was last paid, whether that payment was doubled and how many boxes were bought.
 * `GrantLevelEndReward` has to come before `GrantLevelEndRewardAgain`, which goes by the marks
 * that it leaves.
 */
#include "game/Systems/EconomySystem/EconomySystem.h"

#include "framework/Rewards/RewardInstance.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Economy {

using namespace Engine;
using Core::SaveGameSystem;

ENGINE_TYPE(EconomySystemConfig, Velmor::Systems::ASystemConfig);
SYSTEM_CREATOR(EconomySystemCreator, EconomySystem, EconomySystemConfig);

namespace {

// The setting that switches the doubling advert off, and the lowest that
// `EconomyConfigData::OutOfRange` lets through.
constexpr int NoDoubleCoins = -1;

// Looked up on each call and dereferenced at once, so the currency system must be available before
// any method that pays, spends or asks for a balance through it.
InGameCurrencySystem& Wallet() {
    return *Velmor::Systems::SystemProvider::Get<InGameCurrencySystem>();
}

}

void EconomySystemConfig::Describe(TypeBuilder<EconomySystemConfig>& type) {
    type.Field("currency", &EconomySystemConfig::currency)
        .Field("currencyReward", &EconomySystemConfig::currencyReward)
        .Field("remoteConfigBus", &EconomySystemConfig::remoteConfigBus)
        .Field("rvMultiplier", &EconomySystemConfig::rvMultiplier);
}

bool EconomySystem::IsDoubleCoinRvEnabled() const {
    const int startLevel = _config->ConfigData().RewardedAdDoubleCoinsStartLevel;
    // The comparison is strict: with a start level of 3, main level 4 is the first to get the
    // offer. -1 needs its own test, since any level from 0 up is greater than it.
    return startLevel != NoDoubleCoins && Core::ProgressProviderUtility::MainLevel() > startLevel;
}

EconomySystem::RewardAmount EconomySystem::GetLevelEndReward() const {
    return GetNewRewardAmount(_config->ConfigData().CoinRewardLevel);
}

EconomySystem::RewardAmount EconomySystem::GetChallengeLevelEndReward() const {
    return GetNewRewardAmount(_config->ConfigData().CoinRewardChallengeLevel);
}

// Leaves no mark in the save, unlike the main level's grant, so each call pays again while the
// feature is on. The caller must call it once for a win; the doubling advert relies on the second
// payment.
void EconomySystem::GrantChallengeLevelEndReward(NotFromScreen) {
    if (IsFeatureEnabled()) Velmor::Rewards::RewardInstance(GetChallengeLevelEndReward()).ProcessReward();
}

void EconomySystem::GrantLevelEndReward(int levelIndex, bool isPaidWhenOff, NotFromScreen) {
    Core::SaveFileData& save = SaveGameSystem::Data();
    // The index test comes first, so `isPaidWhenOff` cannot make the level that was last paid pay
    // again.
    if (save.paidLevelEndRewardIndex == levelIndex || (!isPaidWhenOff && !IsFeatureEnabled())) return;
    // Stays in scope over the marks, the payout and `Save`, which puts them into one write. Split
    // up, a kill in between could leave coins without their mark, or a mark without its coins.
    const SaveGameSystem::OneSave oneSave;
    save.paidLevelEndRewardIndex = levelIndex;
    // A new win may be doubled again. Left set from an earlier level, the flag would make
    // `GrantLevelEndRewardAgain` refuse this one.
    save.isPaidLevelEndRewardDoubled = false;
    Velmor::Rewards::RewardInstance(GetLevelEndReward()).ProcessReward();
    SaveGameSystem::Save();
}

void EconomySystem::GrantLevelEndRewardAgain(NotFromScreen) {
    Core::SaveFileData& save = SaveGameSystem::Data();
    // A negative index means that there is no paid win to double. The feature switch is not asked
    // here, because a win may have been paid with the feature off.
    if (save.paidLevelEndRewardIndex < 0 || save.isPaidLevelEndRewardDoubled) return;
    const SaveGameSystem::OneSave oneSave;
    save.isPaidLevelEndRewardDoubled = true;
    Velmor::Rewards::RewardInstance(GetLevelEndReward()).ProcessReward();
    SaveGameSystem::Save();
}

// `TryPayForRevive` does not look at the switch, so ask here before showing the offer. The coins
// are not set aside meanwhile, and the answer of the payment still counts.
bool EconomySystem::IsCoinReviveOffered() const {
    return LevelEndRemoteConfigParameter::ReviveConfig().isReviveWithCoinsButtonEnabled &&
           Wallet().CanAfford(Currencies::Coins, GetReviveCoinCost());
}

int EconomySystem::GetReviveCoinCost() const {
    return LevelEndRemoteConfigParameter::ReviveConfig().reviveCoinCost;
}

bool EconomySystem::TryPayForRevive() {
    return Wallet().TryPurchase(Currencies::Coins, GetReviveCoinCost());
}

void EconomySystem::GrantLevelEndRewardForAdvert(std::function<void()> then) {
    WatchDoublingAdvert([this] { GrantLevelEndRewardAgain(); }, std::move(then));
}

void EconomySystem::GrantChallengeLevelEndRewardForAdvert(std::function<void()> then) {
    // Goes through the ordinary grant, which asks the feature switch again when the advert is
    // over. If it is off by then, nothing is paid, but `then` still runs.
    WatchDoublingAdvert([this] { GrantChallengeLevelEndReward(); }, std::move(then));
}

void EconomySystem::WatchDoublingAdvert(std::function<void()> grant, std::function<void()> then) {
    // Both callbacks are moved into the closure, as they have to last until the advert ends.
    // `grant` runs first, so `then` already finds the coins paid. `then` may be empty; `grant` may
    // not.
    Ads::AdsHelper::ShowRewardedVideo(this, "double_coin_reward", [grant = std::move(grant), then = std::move(then)] {
        grant();
        if (then) then();
    });
}

EconomySystem::CurrencyAmount EconomySystem::GetMysteryBoxCost() const {
    const EconomyConfigData data = _config->ConfigData();
    if (SaveGameSystem::Data().mysteryBoxPurchaseCount != 0) return {_config->currency, data.CoinCostBox};
    // The first box costs 400 - 160 = 240 with the default numbers. A discount above the price
    // gives 0, not a negative cost: 100 - 160 ends as 0. The subtraction is done in 64 bits so
    // that it cannot overflow.
    return {_config->currency, std::max(0, Math::Saturate(int64_t{data.CoinCostBox} - data.StartingDiscount))};
}

bool EconomySystem::CanAffordMysteryBox() const {
    return Wallet().CanAfford(GetMysteryBoxCost());
}

bool EconomySystem::TryPurchaseMysteryBox(NotFromScreen) {
    if (!Wallet().TryPurchase(GetMysteryBoxCost())) return false;
    int& count = SaveGameSystem::Data().mysteryBoxPurchaseCount;
    // Counted only after the wallet has paid, since any count but 0 ends the starting discount:
    // the next box costs the full 400. The sum is widened so that adding one to the largest `int`
    // cannot overflow.
    count = Math::Saturate(int64_t{count} + 1);
    SaveGameSystem::Save();
    return true;
}

int EconomySystem::GetCurrentCoinAmount() const {
    return Wallet().GetCurrencyObservable(_config->currency).Value();
}

bool EconomySystem::TryPurchaseItemWithCurrency(const CurrencyAmount& cost, NotFromScreen) {
    return Wallet().TryPurchase(cost);
}

bool EconomySystem::CanPurchaseWithoutCurrency(int cost) const {
    return Wallet().CanAfford(_config->currency.Resolve(), cost);
}

bool EconomySystem::TryPurchaseItemWithoutCurrency(int cost, NotFromScreen) {
    return Wallet().TryPurchase(_config->currency.Resolve(), cost);
}

EconomySystem::RewardAmount EconomySystem::Multiplied(const RewardAmount& reward) const {
    // Only the amount of `reward` is used; the result is always in the config's `currencyReward`.
    // With the defaults, 32 becomes 64 and 500 becomes 1000.
    return GetNewRewardAmount(Math::Saturate(int64_t{reward.amount} * _config->rvMultiplier));
}

}
