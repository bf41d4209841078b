/*
 * Runs a `SubscriptionSystem` against a fake store and a clock that the tests set, and compares
 * what waits to be claimed with what `CountedReward` was given. A purchase goes through the store,
 * a claim through the system, and both leave their mark in the save. `Waiting` and `ClaimAll` use
 * `system`, so `Start` must come before them.
 */
#include "game/Systems/SubscriptionSystem/SubscriptionSystem.h"

#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Time/WallClock.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/SaveGameSystem/SaveUtility.h"
#include "game/Systems/SubscriptionSystem/Benefits.h"
#include "tests/game/Systems/SubscriptionTest.h"

namespace Ostrand::Subscription {

using namespace Engine;

namespace {

class SubscriptionSystemTest : public SubscriptionTest {
protected:
    SubscriptionSystemTest()
        : SubscriptionTest(R"(
            assets:
              Coins: {type: CountedReward, id: 11}
              Pass: {type: SubscriptionDefinition, id: 12, product: Products/Subscription, maxDailyRewards: 3,
                     dailyRewards: [{definition: Definitions/Subscription/Coins, amount: 100}]}
              Welcome: {type: GameBenefitRewardAmount, id: 13,
                        rewardAmounts: [{definition: Definitions/Subscription/Coins, amount: 500}]}
        )") {
        Spawn("TimerSystem: {}");
        config.subscription = Velmor::Core::DefinitionId(12);
    }

    // Kept out of the constructor, so that a test can first set the store or the save that the
    // system meets when it is built.
    SubscriptionSystem& Start() {
        system = Velmor::Systems::SystemProvider::Bind(std::make_unique<SubscriptionSystem>(config));
        return *system;
    }
    // Asks for the coins, id 11, alone. The call needs somewhere to put the multiplier, which is
    // not looked at here.
    int Waiting() const {
        int multiplier = 0;
        return system->GetTotalDailyRewardAmount(Velmor::Core::DefinitionId(11), multiplier).amount;
    }
    void ClaimAll() const { system->ClaimDailyRewards("test"); }
    static void PassDays(double days) { WallClock::Set(WallClock::UtcNow().AddDays(days)); }

    SubscriptionConfig config;
    Ref<SubscriptionSystem> system;
};

TEST_F(SubscriptionSystemTest, ADayIsThereAtOnceAndUnclaimedDaysPileUpToTheCap) {
    Start();
    EXPECT_EQ(Waiting(), 0);
    EXPECT_FALSE(system->IsDailyRewardsClaimable());
    EXPECT_EQ(system->GetNextClaimDate(), WallClock::Today().AddDays(1));

    store->Purchase(system->Definition().Product(), {}, {}, {});
    EXPECT_TRUE(system->IsSubscribed().Value());
    EXPECT_EQ(Waiting(), 100);
    ClaimAll();
    EXPECT_EQ(CountedReward::granted, 100);
    EXPECT_EQ(system->GetNextClaimDate(), WallClock::Today().AddDays(1));

    // Claiming with nothing left is no error: it logs nothing and pays nothing.
    ClaimAll();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(CountedReward::granted, 100) << "nothing more that day";

    // Five days have passed since the claim, but `maxDailyRewards` is 3: 3 * 100 wait, and the
    // total goes from 100 to 400.
    PassDays(5);
    EXPECT_EQ(Waiting(), 300);
    ClaimAll();
    EXPECT_EQ(CountedReward::granted, 400);

    // The last claim was on the 15th and the clock now says the 12th, so the days since are
    // negative and must not be paid or taken off.
    PassDays(-3);
    EXPECT_EQ(Waiting(), 0) << "a clock set back gives nothing";
}

// A stop at any write finds the day's reward on disk with the day's claim, so that it is not claimed again.
TEST_F(SubscriptionSystemTest, ADaysRewardReachesTheDiskWithItsClaimInOneWrite) {
    Start();
    store->Purchase(system->Definition().Product(), {}, {}, {});
    // The packed time of the last claim of each daily reward on disk.
    const auto claimsOnDisk = [] {
        std::vector<int64_t> claims;
        for (const Subscriptions::SubscriptionSaveData& saved : Core::SaveGameSystem::GetReadOnlyData().subscriptions)
            for (const Subscriptions::SubscriptionSaveData::DailyRewardData& reward : saved.dailyRewards)
                claims.push_back(reward.lastClaimedTime);
        return claims;
    };
    // Read after the purchase, so that a difference from it comes from the claim alone.
    const std::vector<int64_t> before = claimsOnDisk();
    std::vector<std::vector<int64_t>> onDisk;
    Files::SetWriteWatcher([&](const std::filesystem::path& path) {
        if (path.filename() == Core::SaveGameSystem::FileName().filename()) onDisk.push_back(claimsOnDisk());
    });
    // `CountedReward` saves while it is being granted. A claim time set only after the grant would
    // show up as an earlier write that still holds the old time.
    ClaimAll();
    // The watcher refers to locals of this test, so it is taken off before they go.
    Files::SetWriteWatcher({});
    EXPECT_EQ(CountedReward::granted, 100);
    ASSERT_FALSE(onDisk.empty());
    EXPECT_NE(onDisk.back(), before);
    // The last write differs from `before` and the others equal it, so none went out with the old
    // claim times.
    EXPECT_THAT(onDisk, testing::Each(onDisk.back()));
}

// The welcome's mark is in the save with what it pays, and one that an older game kept in the settings still counts.
TEST_F(SubscriptionSystemTest, TheWelcomeIsGivenOnceAndNotAgainAfterAnOlderGameGaveIt) {
    const Ref<Subscriptions::GameBenefitRewardAmount> welcome =
        Velmor::Core::DefinitionRef<Subscriptions::GameBenefitRewardAmount>(Velmor::Core::DefinitionId(13)).Resolve();
    ASSERT_TRUE(welcome);
    welcome->ActivateBenefit();
    welcome->ActivateBenefit();
    EXPECT_EQ(CountedReward::granted, 500);
    EXPECT_TRUE(Core::SaveGameSystem::GetReadOnlyData().isSubscriptionWelcomeRewardGranted);

    // Clears the new mark and sets the old one, so that the old one alone has to stop a second
    // 500.
    Core::SaveGameSystem::Data().isSubscriptionWelcomeRewardGranted = false;
    StoredSettings::SetInt(Subscriptions::GameBenefitRewardAmount::BenefitGrantedKey, 1);
    welcome->ActivateBenefit();
    EXPECT_EQ(CountedReward::granted, 500);
}

TEST_F(SubscriptionSystemTest, ASubscriptionFoundRunningWithoutClaimTimesStartsCountingThatDay) {
    // Set directly and not by `Purchase`, so no grant has run and the save has no claim time.
    store->isRunning = true; // bought before a reinstall
    Start();
    EXPECT_TRUE(system->IsSubscribed().Value());
    EXPECT_EQ(Waiting(), 0);
    PassDays(1);
    EXPECT_EQ(Waiting(), 100);
}

// Both moments have a UTC date that differs from the local one: 15:30 on the 11th is 00:30 on the
// 12th at +9, and 08:30 on the 12th is 23:30 on the 11th at -9. Counting UTC dates would go wrong
// near such midnights.
TEST_F(SubscriptionSystemTest, ClaimingAllCountsLocalDatesEastAndWestOfUtc) {
    Start();
    for (const double hours : {9.0, -9.0}) {
        // Just after local midnight in the east, just before it in the west.
        const DateTime utc = hours > 0 ? DateTime(2026, 6, 11, 15, 30, 0) : DateTime(2026, 6, 12, 8, 30, 0);
        WallClock::Set(utc.AddDays(-1), TimeSpan::FromHours(hours));
        // The counter is static and would carry the first round's 200 into the second.
        CountedReward::granted = 0;
        store->Purchase(system->Definition().Product(), {}, {}, {});
        ClaimAll();
        WallClock::Set(utc, TimeSpan::FromHours(hours));
        ASSERT_EQ(Waiting(), 100) << hours;
        ClaimAll();
        EXPECT_EQ(CountedReward::granted, 200) << hours;
        ClaimAll();
        EXPECT_EQ(CountedReward::granted, 200) << hours;
        // Ends the subscription, so that the next round buys afresh. That round starts at 08:30
        // UTC on the 11th, seven hours before this one's last claim.
        system->OpenSubscriptionManagement();
    }
}

// A claim after now, from a save from elsewhere or a clock set back, counts as one made today: the next day pays.
TEST_F(SubscriptionSystemTest, AClaimAfterNowCountsAsOneMadeToday) {
    store->isRunning = true;
    // Must be in the save before `Start`. The value lies just under the largest `int64_t`, about
    // 9.22e18; kept as it is, it would hold back the reward on any day the test could reach.
    Core::SaveUtility::GetOrCreateSubscriptionData(Core::SaveGameSystem::Data(), Velmor::Core::DefinitionId(12))
        .data.GetOrCreateDailyRewardData(Velmor::Core::DefinitionId(11))
        .lastClaimedTime = 9'000'000'000'000'000'000;
    Start();
    EXPECT_EQ(Waiting(), 0);
    PassDays(1);
    EXPECT_EQ(Waiting(), 100) << "the day after a start that found a claim far ahead";

    // Claimed on the 11th, then set back to the 8th: the 8th counts as claimed and the 9th pays,
    // though both come before the real claim.
    ClaimAll();
    PassDays(-3);
    EXPECT_EQ(Waiting(), 0);
    PassDays(1);
    EXPECT_EQ(Waiting(), 100) << "the day after the clock was set back";
}

TEST_F(SubscriptionSystemTest, OnceItEndsNothingPilesUpAndABuyAgainStartsAfresh) {
    Start();
    store->Purchase(system->Definition().Product(), {}, {}, {});
    ClaimAll();
    system->OpenSubscriptionManagement();
    EXPECT_FALSE(system->IsSubscribed().Value());
    PassDays(4);
    EXPECT_EQ(Waiting(), 0);
    // Four days have passed since the last claim, yet buying again gives one day's 100 and not the
    // capped 300.
    store->Purchase(system->Definition().Product(), {}, {}, {});
    EXPECT_EQ(Waiting(), 100);
}

}

}
