#include "game/Systems/SubscriptionSystem/SubscriptionSystem.h"

#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Time/WallClock.h"
#include "framework/Core/Database/DatabaseModule.h"
#include "framework/Core/Definitions/DefinitionModule.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/SubscriptionSystem/SubscriptionEvents.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Subscription {

using namespace Engine;
using Velmor::Purchasing::IAPProduct;
using Velmor::Purchasing::StoreProduct;

namespace {

int granted = 0;

/// Counts what it is given, and saves, as coins do.
class CountedReward final : public Velmor::Rewards::ARewardDefinition {
public:
    void ProcessReward(int amount) override {
        granted += amount;
        Core::SaveGameSystem::Save();
    }
};

ENGINE_TYPE(CountedReward, Velmor::Rewards::ARewardDefinition);

/// A store that sells the subscription at once, and says whether it runs as the test decides.
class SubscriptionStore final : public Object, public Velmor::Purchasing::IIAPSystem {
public:
    const Velmor::Core::IObservable<bool>& IsSystemReady() const override { return _isReady; }
    const std::vector<StoreProduct>& Products() const override { return _products; }
    const StoreProduct* TryGetProduct(const IAPProduct&) const override { return nullptr; }
    bool IsOwned(const IAPProduct&) const override { return isRunning; }
    void Purchase(const IAPProduct&, Ref<Object>, CompleteCallback, FailCallback) override {
        isRunning = true;
        _grant();
        Core::SaveGameSystem::Save();
        _complete(StoreProduct{});
    }
    void RegisterPurchaseCallback(const IAPProduct&, Object* listener, CompleteCallback onComplete) override {
        _complete.Subscribe(listener, std::move(onComplete));
    }
    void RegisterFailCallback(const IAPProduct&, Object*, FailCallback) override {}
    void RegisterGrant(const IAPProduct&, Object* owner, GrantCallback grant) override {
        _grant.Subscribe(owner, std::move(grant));
    }
    void ManageSubscription(const IAPProduct&, Ref<Object>, std::function<void()> onClosed) override {
        isRunning = false;
        onClosed();
    }

    bool isRunning = false;

private:
    Velmor::Core::Observable<bool> _isReady{true};
    std::vector<StoreProduct> _products;
    Event<> _grant;
    Event<const StoreProduct&> _complete;
};

class SubscriptionSystemTest : public EngineTest {
protected:
    SubscriptionSystemTest() {
        granted = 0;
        WallClock::Set(DateTime(2026, 6, 10, 12, 0, 0));
        WriteContent("Products/Pass.yaml", "{type: IAPProduct, productType: Subscription, productId: {android: pass}}");
        WriteContent("Definitions/Pass.yaml", R"(
            assets:
              Coins: {type: CountedReward, id: 11}
              Pass: {type: SubscriptionDefinition, id: 12, product: Products/Pass, maxDailyRewards: 3,
                     dailyRewards: [{definition: Definitions/Pass/Coins, amount: 100}]}
        )");
        WriteContent("Databases.yaml",
                     "{type: DatabaseModule, databases: [{type: DefinitionDatabase, folders: [Definitions]}]}");
        Content::Load<Velmor::Core::DatabaseModule>("Databases").Activate();
        Velmor::Core::DefinitionModule().Activate();
        DataFolder::Open(folder.Path());
        Core::SaveGameSystemModule().Activate();
        Spawn("TimerSystem: {}");
        store = Velmor::Systems::SystemProvider::Bind(std::make_unique<SubscriptionStore>());
        config.subscription = Velmor::Core::DefinitionId(12);
    }

    SubscriptionSystem& Start() {
        system = Velmor::Systems::SystemProvider::Bind(std::make_unique<SubscriptionSystem>(config));
        return *system;
    }
    int Waiting() const {
        int multiplier = 0;
        return system->GetTotalDailyRewardAmount(Velmor::Core::DefinitionId(11), multiplier).amount;
    }
    void ClaimAll() const { system->ClaimDailyRewards("test"); }
    static void PassDays(double days) { WallClock::Set(WallClock::UtcNow().AddDays(days)); }

    SubscriptionConfig config;
    Ref<SubscriptionStore> store;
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
    EXPECT_EQ(granted, 100);
    EXPECT_EQ(system->GetNextClaimDate(), WallClock::Today().AddDays(1));

    ClaimAll();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(granted, 100) << "nothing more that day";

    PassDays(5);
    EXPECT_EQ(Waiting(), 300);
    ClaimAll();
    EXPECT_EQ(granted, 400);

    PassDays(-3);
    EXPECT_EQ(Waiting(), 0) << "a clock set back gives nothing";
}

// A stop at any write finds the day's reward on disk with the day's claim, so that it is not claimed again.
TEST_F(SubscriptionSystemTest, ADaysRewardReachesTheDiskWithItsClaimInOneWrite) {
    Start();
    store->Purchase(system->Definition().Product(), {}, {}, {});
    Core::SaveGameSystem::Save();
    // The packed time of the last claim of each daily reward on disk.
    const auto claimsOnDisk = [] {
        std::vector<int64_t> claims;
        for (const Subscriptions::SubscriptionSaveData& saved : Core::SaveGameSystem::GetReadOnlyData().subscriptions)
            for (const Subscriptions::SubscriptionSaveData::DailyRewardData& reward : saved.dailyRewards)
                claims.push_back(reward.lastClaimedTime);
        return claims;
    };
    const std::vector<int64_t> before = claimsOnDisk();
    std::vector<std::vector<int64_t>> onDisk;
    Files::SetWriteWatcher([&](const std::filesystem::path& path) {
        if (path.filename() == Core::SaveGameSystem::FileName().filename()) onDisk.push_back(claimsOnDisk());
    });
    ClaimAll();
    Files::SetWriteWatcher({});
    EXPECT_EQ(granted, 100);
    ASSERT_FALSE(onDisk.empty());
    EXPECT_NE(onDisk.back(), before);
    EXPECT_THAT(onDisk, testing::Each(onDisk.back()));
}

TEST_F(SubscriptionSystemTest, ASubscriptionFoundRunningWithoutClaimTimesStartsCountingThatDay) {
    store->isRunning = true; // bought before a reinstall
    Start();
    EXPECT_TRUE(system->IsSubscribed().Value());
    EXPECT_EQ(Waiting(), 0);
    PassDays(1);
    EXPECT_EQ(Waiting(), 100);
}

TEST_F(SubscriptionSystemTest, ClaimingAllCountsLocalDatesEastAndWestOfUtc) {
    Start();
    for (const double hours : {9.0, -9.0}) {
        // Just after local midnight in the east, just before it in the west.
        const DateTime utc = hours > 0 ? DateTime(2026, 6, 11, 15, 30, 0) : DateTime(2026, 6, 12, 8, 30, 0);
        WallClock::Set(utc.AddDays(-1), TimeSpan::FromHours(hours));
        granted = 0;
        store->Purchase(system->Definition().Product(), {}, {}, {});
        ClaimAll();
        WallClock::Set(utc, TimeSpan::FromHours(hours));
        ASSERT_EQ(Waiting(), 100) << hours;
        ClaimAll();
        EXPECT_EQ(granted, 200) << hours;
        ClaimAll();
        EXPECT_EQ(granted, 200) << hours;
        system->OpenSubscriptionManagement();
    }
}

TEST_F(SubscriptionSystemTest, OnceItEndsNothingPilesUpAndABuyAgainStartsAfresh) {
    Start();
    store->Purchase(system->Definition().Product(), {}, {}, {});
    ClaimAll();
    system->OpenSubscriptionManagement();
    EXPECT_FALSE(system->IsSubscribed().Value());
    PassDays(4);
    EXPECT_EQ(Waiting(), 0);
    store->Purchase(system->Definition().Product(), {}, {}, {});
    EXPECT_EQ(Waiting(), 100);
}

}

}
