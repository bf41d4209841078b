/*
 * Checks how coins are earned, spent, capped and saved, and how the remote configuration sets the
 * prices and rewards. The wallet holds the amounts, while the economy system decides what a level
 * or a box is worth and pays through the wallet. Configuration comes in two ways: a value stored
 * for the local remote config before the start is fetched by the launch, and an override written
 * to the stored settings takes effect while the game runs.
 */
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "framework/Collectibles/CollectibleEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/SaveGameSystem/SaveUtility.h"
#include "platform/Local/LocalRemoteConfig.h"
#include "tests/app/GameTest.h"

namespace Ostrand::Economy {

using namespace Engine;
using testing::AllOf, testing::Each, testing::EndsWith, testing::HasSubstr, testing::IsEmpty, testing::Not;

namespace {

class EconomyTest : public Mirrowen::GameTest {
protected:
    static InGameCurrencySystem& Wallet() { return System<InGameCurrencySystem>(); }
    static EconomySystem& Rules() { return System<EconomySystem>(); }
    static int Coins() { return Rules().GetCurrentCoinAmount(); }

    // The entry is one JSON object, which becomes the only target group. The doubled braces are
    // how fmt writes single ones, so {"A":1} is stored as {"TargetGroupInfos":[{"A":1}]}.
    static void Override(std::string_view entry) {
        StoredSettings::SetString("EconomyRemoteConfig_Override", fmt::format(R"({{"TargetGroupInfos":[{}]}})", entry));
    }
};

TEST_F(EconomyTest, CoinsOutlastARestart) {
    Launch();
    Wallet().AddCurrency(Currencies::Coins, 250);
    Quit();

    // Read between the two launches, so the coins must already be in the file and not just in a
    // running wallet.
    EXPECT_THAT(Files::Read(folder / "data/Persistent/data.bin").value(),
                AllOf(HasSubstr(R"("currencyIds":[717462808],"currencyAmounts":[250])"), EndsWith("\x0B")));
    Launch();
    EXPECT_EQ(Coins(), 250);
}

TEST_F(EconomyTest, TheWalletPaysOnlyWhatItHasAndNeverWraps) {
    Launch();
    // An empty wallet cannot afford even a price of 0.
    EXPECT_FALSE(Wallet().CanAfford(Currencies::Coins, 0));

    Wallet().AddCurrency(Currencies::Coins, 100);
    EXPECT_FALSE(Wallet().TryPurchase(Currencies::Coins, 101));
    // A negative price is refused, since subtracting it would add coins. The purchase after it
    // spends exactly what is there and leaves 0.
    EXPECT_FALSE(Wallet().TryPurchase(Currencies::Coins, -5));
    EXPECT_TRUE(Wallet().TryPurchase(Currencies::Coins, 100));
    EXPECT_EQ(Coins(), 0);

    // The first addition reaches the maximum exactly; the other two must stay there instead of
    // overflowing.
    for (int i = 0; i < 3; ++i) Wallet().AddCurrency(Currencies::Coins, INT32_MAX);
    EXPECT_EQ(Coins(), INT32_MAX);
    // Nothing takes the wallet below zero.
    for (int i = 0; i < 3; ++i) Wallet().AddCurrency(Currencies::Coins, INT32_MIN);
    // INT32_MAX plus INT32_MIN is -1, so already the first of the three would pass zero, and the
    // amount stops at 0.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_EQ(Core::SaveUtility::GetCurrencyAmount(Core::SaveGameSystem::GetReadOnlyData(), Currencies::Coins.Id()), 0);
}

TEST_F(EconomyTest, APurchasableIsPaidInTheFirstCurrencyThatCanAtItsLastPrice) {
    WriteContent("Definitions/Shells.yaml", "{type: InGameCurrency, id: 7}");
    // Coins are listed twice, at 10 and at 20. The later price is the one that counts, but coins
    // keep their place ahead of the shells.
    WriteContent("Treat.yaml", R"(
        type: InGameConsumable
        costs: [{currency: 717462808, amount: 10}, {currency: 7, amount: 2}, {currency: 717462808, amount: 20}])");
    Launch();
    const auto& treat = Content::Load<InGamePurchasable>("Treat");
    EXPECT_FALSE(Wallet().FindAffordableCurrency(treat).IsValid());

    // Of the two, the wallet credits only the shells.
    Velmor::Collectibles::CollectibleEvents::OnCollectibleCollectedInLevel({7, 2}, 0);
    Velmor::Collectibles::CollectibleEvents::OnCollectibleCollectedInLevel({Currencies::Coins, 50}, 0);
    // 15 coins would meet the price of 10 but not that of 20, so the choice falls to the 2 shells.
    Wallet().AddCurrency(Currencies::Coins, 15);
    EXPECT_EQ(Wallet().FindAffordableCurrency(treat).Id(), 7);

    // With 21 coins both currencies can pay, and coins are listed first. The purchase takes 20 and
    // leaves 1.
    Wallet().AddCurrency(Currencies::Coins, 6);
    EXPECT_EQ(Wallet().FindAffordableCurrency(treat).Id(), Currencies::Coins.Id());
    EXPECT_TRUE(Wallet().TryPurchase(treat, Currencies::Coins));
    EXPECT_EQ(Coins(), 1);
}

TEST_F(EconomyTest, OnlyTheFirstBoxIsDiscountedAndThatIsSaved) {
    Launch();
    // A refused purchase must not use up the discount: the box still costs 240 afterwards.
    EXPECT_FALSE(Rules().TryPurchaseMysteryBox());
    Wallet().AddCurrency(Currencies::Coins, 300);

    EXPECT_EQ(Rules().GetMysteryBoxCost().amount, 240);
    EXPECT_TRUE(Rules().TryPurchaseMysteryBox());
    EXPECT_EQ(Coins(), 60);
    // The full price is 400, so the first box was 160 cheaper. 300 coins less 240 leave 60.
    EXPECT_EQ(Rules().GetMysteryBoxCost().amount, 400);
    EXPECT_EQ(Core::SaveGameSystem::GetReadOnlyData().mysteryBoxPurchaseCount, 1);
}

TEST_F(EconomyTest, AWinPaysItsLevelsCoinsOnceInTheWriteThatNotesTheLevel) {
    Launch();
    // The coins and the marks are compared through this same read, which shows that they were
    // saved together.
    const auto onDisk = [] { return Core::SaveGameSystem::GetReadOnlyData(); };
    const auto coinsOnDisk = [&] { return Core::SaveUtility::GetCurrencyAmount(onDisk(), Currencies::Coins.Id()); };
    // No advert pays before a win has.
    Rules().GrantLevelEndRewardAgain();
    EXPECT_EQ(Coins(), 0);

    // The first level's index is 0, which a new save must not take for paid. The same win again, as after a kill
    // that kept the coins and lost the level's progress, pays nothing; nor does a second advert.
    for (int time = 0; time < 2; ++time) Rules().GrantLevelEndReward(0, false);
    EXPECT_EQ(coinsOnDisk(), 32);
    EXPECT_EQ(onDisk().paidLevelEndRewardIndex, 0);
    for (int time = 0; time < 2; ++time) Rules().GrantLevelEndRewardAgain();
    EXPECT_EQ(coinsOnDisk(), 64);
    EXPECT_TRUE(onDisk().isPaidLevelEndRewardDoubled);

    // A win of another level clears the mark of the doubled reward, so an advert can pay once
    // more: 64 and 32 make 96, then 128.
    Rules().GrantLevelEndReward(1, false);
    EXPECT_EQ(coinsOnDisk(), 96);
    EXPECT_FALSE(onDisk().isPaidLevelEndRewardDoubled);
    Rules().GrantLevelEndRewardAgain();
    EXPECT_EQ(coinsOnDisk(), 128);

    // With the economy off, only the wins that pay whatever the switch says.
    Override(R"({"IsFeatureEnabled":false})");
    Rules().GrantLevelEndReward(2, false);
    EXPECT_EQ(Coins(), 128);
    // The refused win before this one must not have marked level index 2 as paid, or this call
    // would pay nothing. With true it pays its 32 although the economy is off.
    Rules().GrantLevelEndReward(2, true);
    EXPECT_EQ(coinsOnDisk(), 160);
    EXPECT_EQ(Coins(), 160);
}

TEST_F(EconomyTest, LevelsPayByTheBusWhoseNumbersCannotWrap) {
    Launch();
    EXPECT_EQ(Rules().GetLevelEndReward().amount, 32);
    EXPECT_EQ(Rules().GetLevelEndRewardRv().amount, 64);
    EXPECT_EQ(Rules().GetChallengeLevelEndReward().amount, 500);

    Override(R"({"CoinRewardLevel":1000000,"StartingDiscount":401})");
    EXPECT_EQ(Rules().GetLevelEndRewardRv().amount, 2'000'000);
    // A discount greater than the full price of 400 brings the cost down to 0 and not below.
    EXPECT_EQ(Rules().GetMysteryBoxCost().amount, 0);
    // The override reaches the system's answers, while the configuration data read here still
    // gives the default of 32.
    EXPECT_EQ(EconomyRemoteConfig::GetEconomyRemoteConfigData().CoinRewardLevel, 32);
}

TEST_F(EconomyTest, ARemoteValueOutsideItsRangeIsRefusedAndTheDefaultsHold) {
    // One value is out of range in each entry. 2000000000 still fits an int, but twice that, as an
    // advert would pay, does not; 1000000 is accepted in the test above. -7 is refused although -1
    // is the value that switches the double coins off.
    for (const char* entry : {R"({"CoinRewardLevel":-1000})", R"({"CoinRewardLevel":2000000000})",
                              R"({"CoinCostBox":-5})", R"({"StartingDiscount":-1})", R"({"CoinCollectableReward":-50})",
                              R"({"RewardedAdDoubleCoinsStartLevel":-7})"}) {
        SCOPED_TRACE(entry);
        Platform::LocalRemoteConfig::StoreValue("EconomyRemoteConfig",
                                                fmt::format(R"({{"TargetGroupInfos":[{}]}})", entry));
        // Every entry gets a launch of its own, since the stored value is fetched at the start.
        Start();
        EXPECT_EQ(Rules().GetLevelEndReward().amount, 32);
        EXPECT_EQ(Rules().GetMysteryBoxCost().amount, 240);
        EXPECT_EQ(EconomyRemoteConfig::GetEconomyRemoteConfigData().CoinCollectableReward, 50);
        EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("outside"))));
        Quit();
    }
    // As absurd in its size.
    Platform::LocalRemoteConfig::StoreValue(
        "EconomyRemoteConfig",
        fmt::format(R"({{"TargetGroupInfos":[{{"CoinRewardLevel":9}}],"x":"{}"}})", std::string(300'000, 'x')));
    Start();
    // The reward of 9 would be in range, yet the size of the whole text has it refused, and the
    // default of 32 holds.
    EXPECT_EQ(Rules().GetLevelEndReward().amount, 32);
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("bytes long"))));
}

TEST_F(EconomyTest, DoubleCoinsAreOfferedAfterTheStartLevelUnlessSwitchedOff) {
    Launch();
    Mirrowen::AtLevel progress;
    // The provider is shared and not copied: the changes to its level below are seen by the rules
    // at once.
    Core::ProgressProviderUtility::SetMainLevelsProgressProvider(progress);

    // The offer begins after the start level, so 3 is still too early and 4 is enough.
    progress.level = 3;
    EXPECT_FALSE(Rules().IsDoubleCoinRvEnabled());
    progress.level = 4;
    EXPECT_TRUE(Rules().IsDoubleCoinRvEnabled());
    Override(R"({"RewardedAdDoubleCoinsStartLevel":-1})");
    EXPECT_FALSE(Rules().IsDoubleCoinRvEnabled());
}

TEST_F(EconomyTest, AFetchedValueHoldsUnlessItHasAnUnknownMember) {
    Platform::LocalRemoteConfig::StoreValue("EconomyRemoteConfig", R"({"TargetGroupInfos":[{"CoinRewardLevel":9}]})");
    Start();
    EXPECT_EQ(Rules().GetLevelEndReward().amount, 9);

    EconomyRemoteConfig().SetValue(R"({"TargetGroupInfos":[{"CoinRewardLevel":9,"Gems":1}]})");
    // One unknown member refuses the whole value, its valid 9 included. What returns is the
    // default of 32, not the value fetched before.
    EXPECT_EQ(Rules().GetLevelEndReward().amount, 32);
    EXPECT_THAT(TakeErrors(),
                AllOf(Not(IsEmpty()), Each(HasSubstr("EconomyRemoteConfigParameter: Failed to convert"))));
}

}

}
