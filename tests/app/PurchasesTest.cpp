#include "engine/Content/Content.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Text/Json.h"
#include "engine/Scene/Scene.h"
#include "framework/Purchasing/IAPEvents.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/SaveGameSystem/SaveStream.h"
#include "platform/Local/LocalDialog.h"
#include "platform/Local/LocalSettings.h"
#include "platform/Services.h"
#include "tests/app/GameTest.h"

#include <array>
#include <filesystem>

namespace Velmor::Purchasing {

using namespace Engine;
using Ostrand::Core::SaveGameSystem;
using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::UnorderedElementsAre;

namespace {

constexpr std::string_view NoAds = "com.ostrand.mirrowen.noads";

class PurchasesTest : public Mirrowen::GameTest {
protected:
    PurchasesTest() {
        WriteContent("Test/Gems.yaml", "{type: IAPProduct, productType: Consumable, productId: {android: gems}}");
        WriteContent("Test/Club.yaml", "{type: IAPProduct, productType: Subscription, productId: {android: club}}");
        WriteContent("Test/Hat.yaml", "{type: IAPProduct, productType: NonConsumable, productId: {android: hat}}");
        WriteContent("Services/Store/Catalogue.yaml", R"({type: LocalStoreCatalogue, products: {
            com.ostrand.mirrowen.noads: {productType: NonConsumable, price: 2.99},
            hat: {productType: NonConsumable, price: 1.99},
            gems: {productType: Consumable, price: 0.99},
            club: {productType: Subscription, price: 4.99, days: 7}}})");
    }

    /// Starts the game with a grant of gems that counts in `gemsGranted`.
    void StartCountingGems() {
        Launch();
        System<IIAPSystem>().RegisterGrant(Content::Load<IAPProduct>("Test/Gems"), &counter, [this] { ++gemsGranted; });
        ASSERT_TRUE(StepUntil(IsInBaseScene));
        ASSERT_TRUE(StepUntil(IsStoreReady));
    }

    /// Through the store's sheet, and on until the store has had the acknowledgement.
    void Buy(const char* path) {
        System<IIAPSystem>().Purchase(Content::Load<IAPProduct>(path));
        ASSERT_TRUE(StepUntil(IsSheetOpen));
        PaySheet();
        StepSeconds(0.5);
    }

    /// Until the store has answered, and the start has granted what it holds.
    static void AwaitGrants() {
        ASSERT_TRUE(StepUntil(IsStoreReady));
        StepSeconds(0.5);
    }

    static bool IsSheetOpen() { return static_cast<bool>(Scenes::FindByName("Sheet")); }
    static void PaySheet() { Scenes::FindByName("Sheet")->GetComponent<Platform::LocalDialog>()->Accept(); }

    std::filesystem::path Receipts() const { return folder / "data/services/receipts.json"; }
    Json ReadReceipts() const { return Json::Parse(Files::Read(Receipts()).value_or("{}")); }
    void WriteReceipts(std::string_view json) const { Files::Replace(Receipts(), json); }
    /// A purchase of gems that the store holds unacknowledged, as a kill before the grant's save leaves it.
    void WriteWaitingGems() const {
        WriteReceipts(R"({"gems": {"receipt": "gems.1", "acknowledged": false, "count": 1}})");
    }
    void WriteSave(std::string_view json) const {
        Files::Replace(folder / "data/Persistent/data.bin", Ostrand::Core::SaveStream::Wrap(json));
    }
    bool IsAcknowledged(std::string_view product) const {
        return ReadReceipts().Find(product)->Find("acknowledged")->AsBool();
    }

    Object counter;
    int gemsGranted = 0;
};

TEST_F(PurchasesTest, NoAdsThatTheStoreHoldsAndTheSaveLacksIsGrantedAtTheStartAndThenAcknowledged) {
    struct Case {
        const char* receipts;
        const char* save;
        bool isGranted;
    };
    for (const Case& each : {
             // Killed after the receipt, before the save; also as the store kept receipts before acknowledgements.
             Case{R"({"com.ostrand.mirrowen.noads": "2026-06-14T10:00:00.0000000Z"})", "{}", true},
             Case{R"({"com.ostrand.mirrowen.noads": {"receipt": "r1", "acknowledged": false}})", "{}", true},
             // The save was lost, and the store still knows what is owned.
             Case{R"({"com.ostrand.mirrowen.noads": {"receipt": "r1", "acknowledged": true}})", "{}", true},
             // Killed after the save, before the acknowledgement: granted once already.
             Case{R"({"com.ostrand.mirrowen.noads": {"receipt": "r1", "acknowledged": false}})",
                  R"({"storePurchases": {"grantedProducts": ["com.ostrand.mirrowen.noads"]}})", false},
         }) {
        SCOPED_TRACE(each.receipts + std::string(" ") + each.save);
        WriteReceipts(each.receipts);
        WriteSave(each.save);
        Start();
        AwaitGrants();
        EXPECT_EQ(SaveGameSystem::GetReadOnlyData().NoAdsUnlocked, each.isGranted);
        EXPECT_THAT(SaveGameSystem::GetReadOnlyData().storePurchases.grantedProducts, ElementsAre(NoAds));
        EXPECT_TRUE(IsAcknowledged(NoAds));
        Quit();
    }
}

TEST_F(PurchasesTest, EachReceiptOfAConsumableIsGrantedOnceWhereverTheGameWasKilled) {
    StartCountingGems();
    Buy("Test/Gems");
    Buy("Test/Gems");
    EXPECT_EQ(gemsGranted, 2);
    EXPECT_EQ(ReadReceipts().Find("gems")->Find("receipt")->AsString(), "gems.2");
    EXPECT_TRUE(IsAcknowledged("gems"));
    Quit();

    // Killed after the save and before the acknowledgement: the save notes the receipt, which is not granted again.
    WriteReceipts(R"({"gems": {"receipt": "gems.2", "acknowledged": false, "count": 2}})");
    StartCountingGems();
    StepSeconds(0.5);
    EXPECT_EQ(gemsGranted, 2);
    EXPECT_TRUE(IsAcknowledged("gems"));
    Quit();

    // Killed after the receipt and before the save.
    WriteReceipts(R"({"gems": {"receipt": "gems.3", "acknowledged": false, "count": 3}})");
    StartCountingGems();
    StepSeconds(0.5);
    EXPECT_EQ(gemsGranted, 3);
    EXPECT_TRUE(IsAcknowledged("gems"));
    Buy("Test/Gems");
    EXPECT_EQ(gemsGranted, 4);
    // Notes of acknowledged receipts are let go.
    EXPECT_THAT(SaveGameSystem::Data().storePurchases.grantedReceipts, ElementsAre("gems.4"));
}

TEST_F(PurchasesTest, AGrantThatFailsLeavesThePurchaseWaitingForTheNextStart) {
    WriteWaitingGems();
    Launch();
    System<IIAPSystem>().RegisterGrant(Content::Load<IAPProduct>("Test/Gems"), &counter,
                                       [] { throw std::runtime_error("no room"); });
    AwaitGrants();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("could not be granted")));
    EXPECT_FALSE(IsAcknowledged("gems"));
    EXPECT_THAT(SaveGameSystem::Data().storePurchases.grantedReceipts, IsEmpty());
    Quit();

    StartCountingGems();
    StepSeconds(0.5);
    EXPECT_EQ(gemsGranted, 1);
    EXPECT_TRUE(IsAcknowledged("gems"));
}

// What a scene sells may register its grant after the store has answered: a receipt that waits since a kill is granted
// then, once, and not only at the next purchase.
TEST_F(PurchasesTest, AReceiptWhoseGrantIsRegisteredAfterTheStoreAnsweredIsGrantedThenOnce) {
    WriteWaitingGems();
    Start();
    AwaitGrants();
    System<IIAPSystem>().RegisterGrant(Content::Load<IAPProduct>("Test/Gems"), &counter, [this] { ++gemsGranted; });
    StepSeconds(0.5);
    EXPECT_EQ(gemsGranted, 1);
    EXPECT_TRUE(IsAcknowledged("gems"));
    EXPECT_THAT(SaveGameSystem::GetReadOnlyData().storePurchases.grantedReceipts, ElementsAre("gems.1"));
}

// Two grants of one product would each be noted as the whole of it: a kill between them would lose the other's part.
TEST_F(PurchasesTest, AProductHasOneGrantAndASecondOwnerIsRefusedByName) {
    struct Owner final : Object {
        explicit Owner(std::string name) : name(std::move(name)) {}
        std::string DebugName() const override { return name; }
        std::string name;
    };
    Owner first("PackSeller"), second("PopUpItem");
    WriteWaitingGems();
    Launch();
    const IAPProduct& gems = Content::Load<IAPProduct>("Test/Gems");
    System<IIAPSystem>().RegisterGrant(gems, &first, [this] { ++gemsGranted; });
    System<IIAPSystem>().RegisterGrant(gems, &second, [this] { gemsGranted += 10; });
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr("Test/Gems"), HasSubstr("PackSeller"), HasSubstr("PopUpItem"))));
    AwaitGrants();
    EXPECT_EQ(gemsGranted, 1);
    EXPECT_TRUE(IsAcknowledged("gems"));
}

// A stop at any write finds the grant on disk whole with its note, or none of it, whatever the grant saves on its way.
TEST_F(PurchasesTest, AGrantThatSavesInStepsReachesTheDiskWholeWithItsNoteInOneWrite) {
    WriteWaitingGems();
    Launch();
    System<IIAPSystem>().RegisterGrant(Content::Load<IAPProduct>("Test/Gems"), &counter, [] {
        SaveGameSystem::Data().NoAdsUnlocked = true;
        SaveGameSystem::Save();
        SaveGameSystem::Data().UnlockedSkins.push_back("Ninja");
        SaveGameSystem::Save();
    });
    std::vector<std::array<bool, 3>> onDisk;
    Files::SetWriteWatcher([&](const std::filesystem::path& path) {
        if (path.filename() != SaveGameSystem::FileName().filename()) return;
        const Ostrand::Core::SaveFileData data = SaveGameSystem::GetReadOnlyData();
        onDisk.push_back({data.NoAdsUnlocked, std::ranges::count(data.UnlockedSkins, "Ninja") == 1,
                          std::ranges::count(data.storePurchases.grantedReceipts, "gems.1") == 1});
    });
    AwaitGrants();
    Files::SetWriteWatcher({});
    EXPECT_EQ(std::ranges::count(onDisk, std::array{true, true, true}), 1);
    EXPECT_EQ(std::ranges::count(onDisk, std::array{false, false, false}), std::ssize(onDisk) - 1);
    EXPECT_TRUE(IsAcknowledged("gems"));
}

// The purchase overlay steps aside after as long as the store has to answer, and with it the purchase: the next one
// goes. A payment that the store takes after that time is granted from its receipt, without a second resolution.
TEST_F(PurchasesTest, AStoreThatAnswersTooLateFailsThePurchaseAndItsPaymentIsStillGranted) {
    StartCountingGems();
    Platform::LocalSettings::Current().slowSeconds = 20;
    Platform::LocalSettings::StoreAnswer("store", Platform::EAnswer::Slow);
    std::vector<std::string> failures;
    int resolutions = 0;
    IAPEvents::OnPurchaseRequestResolved.Subscribe(&counter, [&](const StoreProduct&, bool) { ++resolutions; });
    const IAPProduct& gems = Content::Load<IAPProduct>("Test/Gems");
    System<IIAPSystem>().Purchase(gems, &counter, {}, [&](const std::string& reason) { failures.push_back(reason); });
    StepSeconds(14);
    EXPECT_THAT(failures, IsEmpty());
    StepSeconds(1.5);
    EXPECT_THAT(failures, ElementsAre("StoreUnavailable"));
    EXPECT_EQ(resolutions, 1);

    // The store's late answer asks the player, who pays.
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scenes::FindByName("Sheet")); }));
    Scenes::FindByName("Sheet")->GetComponent<Platform::LocalDialog>()->Accept();
    StepSeconds(0.5);
    EXPECT_EQ(gemsGranted, 1);
    EXPECT_EQ(resolutions, 1) << "the purchase was over";
    EXPECT_TRUE(StepUntil([this] { return IsAcknowledged("gems"); }, 30));

    Platform::LocalSettings::StoreAnswer("store", Platform::EAnswer::Ok);
    Buy("Test/Gems");
    EXPECT_EQ(gemsGranted, 2);
    EXPECT_THAT(failures, ElementsAre("StoreUnavailable"));
}

// What can be owned once is paid for once, also when the store answers after the game has given up on it: the game
// starts no second purchase of it while the store holds the first, and the store takes no second payment for it.
TEST_F(PurchasesTest, WhatCanBeOwnedOnceIsNotBoughtAgainWhileTheStoreStillHoldsItsFirstPurchase) {
    Platform::LocalSettings::Current().slowSeconds = 20;
    for (const auto& [path, id] : {std::pair{"Test/Hat", "hat"}, std::pair{"Test/Club", "club"}}) {
        SCOPED_TRACE(path);
        int granted = 0;
        Launch();
        const IAPProduct& product = Content::Load<IAPProduct>(path);
        System<IIAPSystem>().RegisterGrant(product, &counter, [&] { ++granted; });
        ASSERT_TRUE(StepUntil(IsStoreReady));
        Platform::LocalSettings::StoreAnswer("store", Platform::EAnswer::Slow);

        std::vector<std::string> failures;
        const auto buy = [&] {
            System<IIAPSystem>().Purchase(product, &counter, {},
                                          [&](const std::string& reason) { failures.push_back(reason); });
        };
        buy();
        StepSeconds(16);
        buy();
        EXPECT_THAT(failures, ElementsAre("StoreUnavailable", "Busy"));
        // The player takes a while, and pays every sheet that is open.
        ASSERT_TRUE(StepUntil(IsSheetOpen));
        StepSeconds(25);
        EXPECT_EQ(Scenes::FindAll<Platform::LocalDialog>().size(), 1);
        while (IsSheetOpen()) {
            PaySheet();
            StepSeconds(0.5);
        }
        // The store's acknowledgement is 20 s away.
        EXPECT_FALSE(StepUntil(IsSheetOpen, 25)) << "a second sheet";
        EXPECT_EQ(granted, 1);
        EXPECT_EQ(ReadReceipts().Find(id)->Find("count")->AsInt(), 1);
        EXPECT_TRUE(IsAcknowledged(id));

        // Once the store has answered, it says what the player has.
        Platform::LocalSettings::StoreAnswer("store", Platform::EAnswer::Ok);
        buy();
        ASSERT_TRUE(StepUntil([&] { return failures.size() == 3; }));
        EXPECT_EQ(failures.back(), "AlreadyOwned");
        Quit();
    }
}

// Two sheets of one product open at once: the store takes the first payment, and refuses the second when it is paid.
TEST_F(PurchasesTest, TheStoreRefusesASecondPaymentForWhatWasPaidForWhileItsSheetWasOpen) {
    for (const char* id : {"hat", "club", "gems"}) {
        SCOPED_TRACE(id);
        Launch();
        ASSERT_TRUE(StepUntil(IsStoreReady));
        Platform::IStore& store = Platform::Services::Get<Platform::IStore>();
        const Task<std::optional<EPurchaseFailure>> first = store.Buy(id);
        const Task<std::optional<EPurchaseFailure>> second = store.Buy(id);
        ASSERT_TRUE(StepUntil([] { return Scenes::FindAll<Platform::LocalDialog>().size() == 2; }));
        PaySheet();
        StepSeconds(0.5);
        PaySheet();
        ASSERT_TRUE(StepUntil([&] { return !first.IsPending() && !second.IsPending(); }));
        EXPECT_THAT((std::array{first.Result(), second.Result()}),
                    UnorderedElementsAre(std::nullopt, EPurchaseFailure::AlreadyOwned));
        EXPECT_EQ(ReadReceipts().Find(id)->Find("count")->AsInt(), 1);
        Quit();
        std::filesystem::remove(Receipts());
    }
}

// The store's word on a subscription holds until the end of the period that it said was paid for, also when the store
// cannot be asked at the next start; a renewal counts once the store has said so.
TEST_F(PurchasesTest, WhileTheStoreCannotBeAskedASubscriptionRunsToTheEndOfThePeriodItLastConfirmed) {
    const auto isOwnedOnDay = [this](double day, Platform::EAnswer store) {
        Platform::LocalSettings::Current().answers["store"] = store;
        options.utcStart = DateTime(2026, 6, 15, 12, 0, 0, EDateTimeKind::Utc).AddDays(day);
        Start();
        StepSeconds(1);
        EXPECT_EQ(IsStoreReady(), store == Platform::EAnswer::Ok);
        const bool isOwned = System<IIAPSystem>().IsOwned(Content::Load<IAPProduct>("Test/Club"));
        Quit();
        return isOwned;
    };
    WriteReceipts(R"({"club": {"bought": "06/15/2026 12:00:00", "receipt": "club.1", "acknowledged": true}})");
    EXPECT_FALSE(isOwnedOnDay(0, Platform::EAnswer::Fail)) << "the store has not said yet";
    EXPECT_TRUE(isOwnedOnDay(0, Platform::EAnswer::Ok));
    EXPECT_TRUE(isOwnedOnDay(6.9, Platform::EAnswer::Fail));
    EXPECT_FALSE(isOwnedOnDay(7.1, Platform::EAnswer::Fail));

    // Renewed for another week.
    WriteReceipts(R"({"club": {"bought": "06/22/2026 12:00:00", "receipt": "club.2", "acknowledged": true}})");
    EXPECT_FALSE(isOwnedOnDay(7.1, Platform::EAnswer::Fail)) << "the store has not said yet";
    EXPECT_TRUE(isOwnedOnDay(7.1, Platform::EAnswer::Ok));
    EXPECT_TRUE(isOwnedOnDay(13.9, Platform::EAnswer::Fail));
    EXPECT_FALSE(isOwnedOnDay(14.1, Platform::EAnswer::Fail));

    // Ended on the store's page.
    WriteReceipts(R"({"club": {"bought": "06/22/2026 12:00:00", "receipt": "club.2", "acknowledged": true,
                               "ended": true}})");
    EXPECT_FALSE(isOwnedOnDay(8, Platform::EAnswer::Ok));
    EXPECT_FALSE(isOwnedOnDay(8, Platform::EAnswer::Fail));
}

}

}
