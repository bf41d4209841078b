/*
 * Buys items in a launched game and follows them through restarts, by the items' flags, the
 * wardrobe's own file, the coins and the store's receipts. Two tests collect copies of the data
 * folder while a purchase runs, then restore each copy and launch from it, which stands for a game
 * that was stopped at that write. The remaining tests cover the shipped items, a purchase without
 * enough coins, a piece that belongs to an offer, and a damaged file.
 */
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Text/Json.h"
#include "engine/Scene/Scene.h"
#include "framework/Core/Signals/API/ISignalListener.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "game/Systems/CustomizationSystem/CustomizationSignals.h"
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "platform/Local/LocalDialog.h"
#include "tests/Support/FolderCopy.h"
#include "tests/app/GameTest.h"

#include <gmock/gmock.h>

#include <set>

namespace Ostrand::Customization {

using namespace Engine;
using testing::HasSubstr, testing::IsEmpty, testing::Not;

namespace {

// Ids from the shipped content. They also identify the items in the wardrobe's file, so a saved
// purchase depends on them.
constexpr int HatPink = 1798159291;
constexpr int FrogHood = 1506587831;
constexpr int HatFrog = 1317808483;

// Subscribes on construction, so it must exist before the request it is to note. A signal without
// an offer is noted as 0.
struct OfferRequests : Object, Velmor::Core::ISignalListener<CustomizationOfferRequestedSignal> {
    OfferRequests() { Velmor::Core::SignalBus<CustomizationOfferRequestedSignal>::Subscribe(*this); }
    void OnEventReceived(const CustomizationOfferRequestedSignal& signal) override {
        ids.push_back(signal.OfferDefinition ? int(signal.OfferDefinition->Id()) : 0);
    }
    std::vector<int> ids;
};

class WardrobeTest : public Mirrowen::GameTest {
protected:
    WardrobeTest() { playsLevels = false; }

    static CustomizationSystem& Wardrobe() { return System<CustomizationSystem>(); }
    // Looks the item up at each call, so after a restart it yields the item of the game now
    // running. The id must be a known one, as the result is dereferenced.
    static ACustomizationItemData& Item(int id) { return *Wardrobe().GetItemData(id); }
    static int Coins() { return System<Economy::EconomySystem>().GetCurrentCoinAmount(); }
    std::filesystem::path File() const { return path; }
    void LaunchAndNote() {
        Launch();
        // Kept in a member so that File still answers after Quit, when a test reads or damages the
        // file.
        path = DataFolder::Path() / CustomizationSystem::FileName;
    }
    std::vector<int> Worn() const {
        std::vector<int> ids;
        for (const Ref<ACustomizationItemData>& item : Wardrobe().GetAllItems())
            if (item->IsWorn) ids.push_back(item->GetId());
        return ids;
    }

    std::filesystem::path path;
};

TEST_F(WardrobeTest, TheShippedItemsEachHaveTheirOwnIdAndTheNamingGiftIsAmongThem) {
    LaunchAndNote();
    // A lower bound, so that more items can ship without a change here.
    EXPECT_GE(Wardrobe().GetAllItems().size(), 32u);
    EXPECT_TRUE(Wardrobe().GetItemData(CustomizationSystem::NamingRewardItemId));
    EXPECT_TRUE(Wardrobe().GetItemData(CustomizationConfigParameter::ScratchPostCreamId));
}

TEST_F(WardrobeTest, TwoHundredCoinsBuyThePinkHatWhichIsStillWornAfterARestart) {
    LaunchAndNote();
    // Exactly the price of the hat: the balance is 0 after the purchase.
    System<Economy::InGameCurrencySystem>().AddCurrency(Economy::Currencies::Coins, 200);
    Wardrobe().UnlockItem(&Item(HatPink));
    EXPECT_EQ(Coins(), 0);
    // Read while the game still runs, so the purchase has to reach the disk without waiting for
    // Quit.
    EXPECT_THAT(Files::Read(File()).value_or(""), HasSubstr(R"({"id":1798159291,"isUnlocked":true,"isWorn":true})"));
    // Not enough coins for a second item: nothing changes.
    Wardrobe().UnlockItem(&Item(1571369587));
    EXPECT_FALSE(Item(1571369587).IsUnlocked);

    Quit();
    LaunchAndNote();
    EXPECT_THAT(Worn(), testing::ElementsAre(HatPink));
    EXPECT_TRUE(Item(HatPink).IsSelected);
}

// The hat goes to the wardrobe's file and its price to the save. Stopped after any write of the purchase, the game
// starts again with the hat owned and worn and its price taken, or with neither.
TEST_F(WardrobeTest, AStopAfterAnyWriteOfAPurchaseStartsAgainWithTheHatAndItsPriceOrWithNeither) {
    LaunchAndNote();
    System<Economy::InGameCurrencySystem>().AddCurrency(Economy::Currencies::Coins, 200);
    // Lets the grant of the coins reach the disk first. Otherwise an early copy could lack them,
    // and a start without the hat would not show the expected 200.
    StepSeconds(1);
    // The second stepped inside belongs to the purchase, so that writes made in later frames are
    // copied too.
    const std::vector<FolderCopy> stops = StopsOf([&] {
        Wardrobe().UnlockItem(&Item(HatPink));
        StepSeconds(1);
    });
    Quit();

    // The hat and its price go to two files, so with fewer than two writes there would be no state
    // in between to test.
    ASSERT_GE(stops.size(), 2u);
    // Equal outcomes fall together in the set. It is needed for the last check: if every copy gave
    // 200 coins and no hat, the loop would pass although the purchase never reached the disk.
    std::set<std::pair<bool, int>> outcomes;
    for (size_t stop = 0; stop < stops.size(); ++stop) {
        stops[stop].Restore(DataFolder::Path());
        LaunchAndNote();
        const bool owned = Item(HatPink).IsUnlocked;
        outcomes.emplace(owned, Coins());
        EXPECT_EQ(Coins(), owned ? 0 : 200)
            << "after write " << stop + 1 << " the hat is " << (owned ? "" : "not ") << "owned";
        EXPECT_EQ(Item(HatPink).IsWorn, owned) << "after write " << stop + 1;
        // Whatever the stopped purchase left in this list must be worked off by the time the game
        // has started.
        EXPECT_THAT(Core::SaveGameSystem::Data().paidCustomizationItems, IsEmpty()) << "after write " << stop + 1;
        Quit();
        // What the start settled stays on disk.
        LaunchAndNote();
        // This launch restores no copy, so it sees what the previous one left on disk.
        EXPECT_EQ(std::pair(Item(HatPink).IsUnlocked, Coins()), std::pair(owned, owned ? 0 : 200));
        Quit();
    }
    EXPECT_THAT(outcomes, testing::Contains(std::pair(true, 0))) << "the last write leaves the hat bought";
}

// The frog hat is sold by the store alone: its receipt is the payment. Stopped after any write of the purchase, the
// game starts again with the hat owned, worn and the purchase acknowledged, or with no receipt and no hat.
TEST_F(WardrobeTest, AStopAfterAnyWriteOfAStorePurchaseStartsAgainWithTheHatAcknowledgedOrWithNeither) {
    // Whether the store's receipt of the hat is acknowledged; nothing without a receipt.
    const auto receipt = []() -> std::optional<bool> {
        // A missing file and text that does not parse both end as an empty Json, and so as no
        // receipt.
        const Json receipts =
            Json::TryParse(Files::Read(DataFolder::Path() / "services/receipts.json").value_or("")).value_or(Json());
        const Json* hat = receipts.Find("com.ostrand.mirrowen.hatfrog");
        if (!hat) return std::nullopt;
        const Json* acknowledged = hat->Find("acknowledged");
        // A receipt without the key counts as not acknowledged, which differs from having no
        // receipt.
        return acknowledged && acknowledged->AsBool();
    };
    LaunchAndNote();
    ASSERT_TRUE(StepUntil(IsStoreReady));
    const std::vector<FolderCopy> stops = StopsOf([&] {
        Wardrobe().UnlockItem(&Item(HatFrog));
        // The purchase goes on only once the store's dialog is accepted, and that dialog takes
        // some frames to appear.
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scenes::FindByName("Sheet")); }));
        Scenes::FindByName("Sheet")->GetComponent<Platform::LocalDialog>()->Accept();
        StepSeconds(1);
    });
    EXPECT_TRUE(Item(HatFrog).IsUnlocked);
    EXPECT_EQ(receipt(), true);
    Quit();

    ASSERT_GE(stops.size(), 2u);
    for (size_t stop = 0; stop < stops.size(); ++stop) {
        SCOPED_TRACE("after write " + std::to_string(stop + 1));
        stops[stop].Restore(DataFolder::Path());
        // Taken from the restored folder before the launch, so the expectation rests on what the
        // stop left behind and not on what the start does with it.
        const bool paid = receipt().has_value();
        LaunchAndNote();
        ASSERT_TRUE(StepUntil(IsStoreReady));
        // Delivery and acknowledgement may come some frames after the store is ready.
        StepSeconds(0.5);
        EXPECT_EQ(Item(HatFrog).IsUnlocked, paid);
        EXPECT_EQ(Item(HatFrog).IsWorn, paid);
        // A receipt that was still open at the stop must be acknowledged by now, and a missing one
        // must not appear.
        EXPECT_EQ(receipt(), paid ? std::optional(true) : std::nullopt);
        Quit();
    }
}

TEST_F(WardrobeTest, APieceOfAnOfferedOutfitAsksForItsOfferAndChangesNothing) {
    LaunchAndNote();
    OfferRequests requests;
    Wardrobe().UnlockItem(&Item(FrogHood));
    // This is the offer's id, which differs from the piece's own, 1506587831.
    EXPECT_THAT(requests.ids, testing::ElementsAre(1506587829));
    // The offer pop-ups hear the request; without the shell they have nowhere to open.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("No Popup Controller registered!")));
    EXPECT_FALSE(Item(FrogHood).IsUnlocked);
    // No item was bought since the launch, so even an empty file would mean that the refused
    // purchase wrote something.
    EXPECT_FALSE(Files::Exists(File()));
}

TEST_F(WardrobeTest, ACutOffFileIsSetAsideAndTheKittenWearsNothing) {
    LaunchAndNote();
    System<Economy::InGameCurrencySystem>().AddCurrency(Economy::Currencies::Coins, 200);
    Wardrobe().UnlockItem(&Item(HatPink));
    Quit();
    const std::string whole = Files::Read(File()).value();
    // Without its last seven characters the JSON lacks its closing brackets, like a file whose
    // writing broke off.
    Files::Replace(File(), whole.substr(0, whole.size() - 7));

    LaunchAndNote();
    EXPECT_THAT(Worn(), IsEmpty());
    EXPECT_FALSE(Files::Exists(File()));
    // The damaged text is kept under a new name, which leaves the usual name free for the next
    // save.
    EXPECT_TRUE(Files::Exists(File().string() + ".damaged"));
}

}

}
