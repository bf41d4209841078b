#include "engine/Content/Content.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Time/WallClock.h"
#include "engine/Scene/Scene.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/NoAdsSystem/NoAdsSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/SubscriptionSystem/SubscriptionSystem.h"
#include "game/Systems/Subscriptions/SubscriptionService.h"
#include "platform/Local/LocalDialog.h"
#include "platform/Local/LocalSettings.h"
#include "tests/Support/FolderCopy.h"
#include "tests/app/GameTest.h"

#include <gmock/gmock.h>

#include <set>

namespace Ostrand::Subscriptions {

using namespace Engine;
using Core::SaveGameSystem;

namespace {

/// One of the two subscriptions, as a test sees it.
struct Sold {
    const char* product;
    const char* receipt; ///< What the store's receipts hold once it is bought.
    bool (*isRunning)();
    bool (*canClaim)();
    void (*claim)();
    /// What it gives besides coins: the club's skin and the end of adverts, or the Cat Pass's buddy.
    bool (*hasPerks)();
};

const Sold Club{"Products/CatClub",
                "com.ostrand.mirrowen.catclub",
                [] { return SubscriptionService::Instance()->IsSubscribed(); },
                [] { return SubscriptionService::Instance()->CanClaimDailyRewards(); },
                [] { SubscriptionService::Instance()->ClaimDailyRewards(); },
                [] {
                    return SaveGameSystem::Data().SelectedSkinId == "King" &&
                           Velmor::Systems::SystemProvider::Get<NoAds::NoAdsSystem>()->IsNoAdsUnlocked();
                }};

Subscription::SubscriptionSystem& Pass() {
    return *Velmor::Systems::SystemProvider::Get<Subscription::SubscriptionSystem>();
}

const Sold CatPass{"Products/CatPass",
                   "com.ostrand.mirrowen.catpass",
                   [] { return Pass().IsSubscribed().Value(); },
                   [] { return Pass().IsDailyRewardsClaimable(); },
                   [] { Pass().ClaimDailyRewards("test"); },
                   [] { return !SaveGameSystem::Data().followerData.unlockedFollowers.empty(); }};

class SubscriptionsTest : public Mirrowen::GameTest, public testing::WithParamInterface<const Sold*> {
protected:
    SubscriptionsTest() { playsLevels = false; }

    void StartWithStore() {
        Start();
        ASSERT_TRUE(StepUntil(IsStoreReady));
        StepSeconds(0.5);
    }
    /// Through the store's sheet.
    void Buy() {
        System<Velmor::Purchasing::IIAPSystem>().Purchase(
            Content::Load<Velmor::Purchasing::IAPProduct>(GetParam()->product));
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scenes::FindByName("Sheet")); }));
        Scenes::FindByName("Sheet")->GetComponent<Platform::LocalDialog>()->Accept();
        StepSeconds(1.5);
    }
    static int Coins() { return System<Economy::EconomySystem>().GetCurrentCoinAmount(); }
};

// The store keeps the receipt, what the subscription gives goes to the save with the note of its grant, and whether the
// club runs and whether the Cat Pass's welcome was given went to the settings. Stopped after any write of a purchase,
// the game starts again with all that it gives, once, or with none of it and nothing paid.
TEST_P(SubscriptionsTest, AStopAfterAnyWriteOfThePurchaseStartsAgainWithAllThatItGivesOnceOrWithNothingPaid) {
    const Sold& sold = *GetParam();
    StartWithStore();
    const int before = Coins();
    int welcome = 0;
    const std::vector<FolderCopy> stops = StopsOf([&] {
        Buy();
        welcome = Coins() - before;
    });
    Quit();
    ASSERT_GT(welcome, 0);

    ASSERT_GE(stops.size(), 3u);
    for (size_t stop = 0; stop < stops.size(); ++stop) {
        SCOPED_TRACE("after write " + std::to_string(stop + 1));
        stops[stop].Restore(DataFolder::Path());
        const bool paid = Files::Read(DataFolder::Path() / "services/receipts.json").value_or("").find(sold.receipt) !=
                          std::string::npos;
        StartWithStore();
        EXPECT_EQ(sold.isRunning(), paid);
        EXPECT_EQ(Coins(), before + (paid ? welcome : 0));
        EXPECT_EQ(sold.hasPerks(), paid);
        Quit();
    }
}

// The gift's coins go to the save, and so does the day's claim. Stopped after any write of a claim, the game starts
// again with the coins and the day claimed, or with neither and the gift still there to claim, once.
TEST_P(SubscriptionsTest, AStopAfterAnyWriteOfTheDaysGiftStartsAgainWithItsCoinsAndTheDaysClaimOrWithNeither) {
    const Sold& sold = *GetParam();
    StartWithStore();
    Buy();
    ASSERT_TRUE(sold.canClaim());
    const int before = Coins();
    int gift = 0;
    const std::vector<FolderCopy> stops = StopsOf([&] {
        sold.claim();
        gift = Coins() - before;
        StepSeconds(1);
    });
    Quit();
    ASSERT_GT(gift, 0);

    ASSERT_FALSE(stops.empty());
    std::set<bool> outcomes;
    for (size_t stop = 0; stop < stops.size(); ++stop) {
        SCOPED_TRACE("after write " + std::to_string(stop + 1));
        stops[stop].Restore(DataFolder::Path());
        StartWithStore();
        ASSERT_TRUE(sold.isRunning());
        const bool claimed = !sold.canClaim();
        outcomes.insert(claimed);
        EXPECT_EQ(Coins(), before + (claimed ? gift : 0)) << "the day is " << (claimed ? "" : "not ") << "claimed";
        sold.claim();
        EXPECT_EQ(Coins(), before + gift) << "claimed once more";
        Quit();
    }
    EXPECT_THAT(outcomes, testing::Contains(true)) << "the last write leaves the day claimed";
}

// The paid week ends while the game stays open and the store stays silent: from that moment nothing more is paid, the
// adverts are back, and the screens hear that it has ended.
TEST_P(SubscriptionsTest, AnEndWhileTheGameStaysOpenStopsItsClaimsAndItsNoAdvertsThere) {
    const Sold& sold = *GetParam();
    StartWithStore();
    Buy();
    sold.claim();
    const int coins = Coins();
    Platform::LocalSettings::StoreAnswer("store", Platform::EAnswer::Silent);
    WallClock::Jump(TimeSpan::FromDays(8));
    EXPECT_FALSE(sold.canClaim()) << "at the moment of the claim";
    sold.claim();
    EXPECT_EQ(Coins(), coins);
    StepSeconds(0.5);
    EXPECT_FALSE(sold.isRunning());
    EXPECT_FALSE(System<NoAds::NoAdsSystem>().IsNoAdsUnlocked());
    sold.claim();
    EXPECT_EQ(Coins(), coins);
}

INSTANTIATE_TEST_SUITE_P(Each, SubscriptionsTest, testing::Values(&Club, &CatPass),
                         [](const testing::TestParamInfo<const Sold*>& info) {
                             return info.param == &Club ? "CatClub" : "CatPass";
                         });

}

}
