#include "engine/Content/Content.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Scene/Scene.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/Subscriptions/SubscriptionService.h"
#include "platform/Local/LocalDialog.h"
#include "tests/Support/FolderCopy.h"
#include "tests/app/GameTest.h"

#include <gmock/gmock.h>

#include <set>

namespace Ostrand::Subscriptions {

using namespace Engine;

namespace {

class ClubTest : public Mirrowen::GameTest {
protected:
    ClubTest() { playsLevels = false; }

    void StartWithStore() {
        Start();
        ASSERT_TRUE(StepUntil(IsStoreReady));
    }
    /// Through the store's sheet.
    void Join() {
        System<Velmor::Purchasing::IIAPSystem>().Purchase(
            Content::Load<Velmor::Purchasing::IAPProduct>("Products/CatClub"));
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scenes::FindByName("Sheet")); }));
        Scenes::FindByName("Sheet")->GetComponent<Platform::LocalDialog>()->Accept();
        StepSeconds(1.5);
    }
    static SubscriptionService& Club() { return *SubscriptionService::Instance(); }
    static int Coins() { return System<Economy::EconomySystem>().GetCurrentCoinAmount(); }
};

// The store keeps the receipt, the club's benefits go to the save with the note of their grant, and whether the club
// runs to the settings. Stopped after any write of a purchase, the game starts again with all that the club gives,
// once, or with none of it and nothing paid.
TEST_F(ClubTest, AStopAfterAnyWriteOfThePurchaseStartsAgainWithAllThatTheClubGivesOnceOrWithNothingPaid) {
    StartWithStore();
    const int before = Coins();
    std::vector<FolderCopy> stops;
    Files::SetWriteWatcher([&](const std::filesystem::path&) { stops.emplace_back(DataFolder::Path()); });
    Join();
    const int welcome = Coins() - before;
    StoredSettings::Flush();
    Files::SetWriteWatcher({});
    Quit();
    ASSERT_GT(welcome, 0);

    ASSERT_GE(stops.size(), 3u);
    for (size_t stop = 0; stop < stops.size(); ++stop) {
        SCOPED_TRACE("after write " + std::to_string(stop + 1));
        stops[stop].Restore(DataFolder::Path());
        const bool paid = Files::Read(DataFolder::Path() / "services/receipts.json")
                              .value_or("")
                              .find("com.ostrand.mirrowen.catclub") != std::string::npos;
        StartWithStore();
        StepSeconds(0.5);
        EXPECT_EQ(Club().IsSubscribed(), paid);
        EXPECT_EQ(Coins(), before + (paid ? welcome : 0));
        EXPECT_EQ(Core::SaveGameSystem::Data().NoAdsUnlocked, paid);
        EXPECT_EQ(Core::SaveGameSystem::Data().SelectedSkinId == "King", paid);
        Quit();
    }
}

// The gift's coins go to the save, and so does the day's claim. Stopped after any write of a claim, the game starts
// again with the coins and the day claimed, or with neither and the gift still there to claim.
TEST_F(ClubTest, AStopAfterAnyWriteOfTheDaysGiftStartsAgainWithItsCoinsAndTheDaysClaimOrWithNeither) {
    StartWithStore();
    Join();
    ASSERT_TRUE(Club().CanClaimDailyRewards());
    const int before = Coins();

    std::vector<FolderCopy> stops;
    Files::SetWriteWatcher([&](const std::filesystem::path&) { stops.emplace_back(DataFolder::Path()); });
    Club().ClaimDailyRewards();
    const int gift = Coins() - before;
    StepSeconds(1);
    // The stored settings, as the game writes them within a second of real time.
    StoredSettings::Flush();
    Files::SetWriteWatcher({});
    Quit();
    ASSERT_GT(gift, 0);

    ASSERT_FALSE(stops.empty());
    std::set<bool> outcomes;
    for (size_t stop = 0; stop < stops.size(); ++stop) {
        stops[stop].Restore(DataFolder::Path());
        StartWithStore();
        ASSERT_TRUE(Club().IsSubscribed());
        const bool claimed = !Club().CanClaimDailyRewards();
        outcomes.insert(claimed);
        EXPECT_EQ(Coins(), before + (claimed ? gift : 0))
            << "after write " << stop + 1 << " the day is " << (claimed ? "" : "not ") << "claimed";
        Club().ClaimDailyRewards();
        EXPECT_EQ(Coins(), before + gift) << "after write " << stop + 1 << ", claimed once more";
        Quit();
    }
    EXPECT_THAT(outcomes, testing::Contains(true)) << "the last write leaves the day claimed";
}

}

}
