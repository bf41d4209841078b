/*
 * Drives a CustomizationSystem over a small YAML wardrobe and checks which items are owned, worn
 * and shown, what reaches its save file and which coin prices it takes from the remote config. The
 * fixture writes the wardrobe and opens the data folder, then Start builds the system. Calling
 * Start again stands for a restart, in which the new system gets its state back from the file.
 * IsWorn is what the kitten has on and outlasts a restart, while IsSelected is what is shown,
 * previews included.
 */
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"

#include "engine/Content/Content.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "framework/Core/Signals/API/ISignalListener.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Tracking/TrackingModule.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Systems/CustomizationSystem/CustomizationSignals.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Ostrand::Customization {

using namespace Engine;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

namespace {

/// Two hats, a collar, boots, two rugs, and a three-piece outfit that is sold only as a whole.
constexpr std::string_view Items = R"(
assets:
  HatA: {type: CustomizationItemData, id: 11, customizationType: Hat, DisplayName: Hat A, price: 5, PriceCategory: A}
  HatB: {type: CustomizationItemData, id: 12, customizationType: Hat, DisplayName: Hat B, price: 5, PriceCategory: B}
  HatCopy: {type: CustomizationItemData, id: 11, customizationType: Hat, DisplayName: Hat Copy}
  Collar: {type: CustomizationItemData, id: 13, customizationType: Collar, DisplayName: Collar, PriceCategory: Z}
  Boots: {type: CustomizationItemData, id: 14, customizationType: Boots, DisplayName: Boots, price: 5}
  RugA: {type: CustomizationItemData, id: 21, customizationType: Rug, DisplayName: Rug A}
  RugB: {type: CustomizationItemData, id: 22, customizationType: Rug, DisplayName: Rug B}
  Suit: {type: OutfitParentCustomizationPremiumItemData, id: 30, customizationType: Outfit, DisplayName: Suit,
         linkedItems: [Test/Items/SuitHat, Test/Items/SuitJacket, Test/Items/SuitBoots]}
  SuitHat: {type: OutfitPieceData, id: 31, customizationType: Hat, DisplayName: Suit Hat, linkedOutfitParent: Test/Items/Suit}
  SuitJacket: {type: OutfitPieceData, id: 32, customizationType: Jacket, DisplayName: Suit Jacket,
               linkedOutfitParent: Test/Items/Suit}
  SuitBoots: {type: OutfitPieceData, id: 33, customizationType: Boots, DisplayName: Suit Boots,
              linkedOutfitParent: Test/Items/Suit}
  Gift: {type: CustomizationItemData, id: 1723810523, customizationType: Collar, DisplayName: Gift}
  Database:
    type: CustomizationDatabase
    id: 1
    Items: [Test/Items/HatA, Test/Items/HatB, Test/Items/HatCopy, Test/Items/Collar, Test/Items/Boots, Test/Items/RugA,
            Test/Items/RugB, Test/Items/Suit, Test/Items/SuitHat, Test/Items/SuitJacket, Test/Items/SuitBoots,
            Test/Items/Gift]
  Config: {type: CustomizationSystemConfig, database: Test/Items/Database}
)";

// Records item ids in the order the purchase signals arrive. It subscribes as it is constructed,
// so it has to exist before the first unlock that a test wants to see.
struct Purchases : Object, Velmor::Core::ISignalListener<CustomizationPurchasedSignal> {
    Purchases() { Velmor::Core::SignalBus<CustomizationPurchasedSignal>::Subscribe(*this); }
    void OnEventReceived(const CustomizationPurchasedSignal& signal) override {
        ids.push_back(signal.SelectedItem->GetId());
    }
    std::vector<int> ids;
};

class CustomizationSystemTest : public EngineTest {
protected:
    CustomizationSystemTest() {
        MountGameContent();
        WriteContent("Test/Items.yaml", Items);
        Content::Load<Velmor::Tracking::TrackingModule>("Modules/TrackingModule").Activate().Result();
        DataFolder::Open(folder / "data");
        Start();
    }

    // The new system is built in full before the assignment destroys the old one, so for a moment
    // both exist. A test that must rule out the old one resets it first.
    void Start() {
        system = std::make_unique<CustomizationSystem>(Content::Load<CustomizationSystemConfig>("Test/Items/Config"));
    }

    ACustomizationItemData& Item(int id) const { return *system->GetItemData(id); }
    /// The items that are worn, and those that are shown, by id.
    std::vector<int> Worn() const { return Ids(&ACustomizationItemData::IsWorn); }
    std::vector<int> Shown() const { return Ids(&ACustomizationItemData::IsSelected); }
    // Taking a pointer to a bool member lets one loop serve IsWorn, IsSelected, IsUnlocked and
    // IsNewUnlock. Ids come out in the order of GetAllItems, not in the order the items were put
    // on, so the expectations list them as the database does.
    std::vector<int> Ids(bool ACustomizationItemData::* flag) const {
        std::vector<int> ids;
        for (const Ref<ACustomizationItemData>& item : system->GetAllItems())
            if ((*item).*flag) ids.push_back(item->GetId());
        return ids;
    }
    static std::string File() { return Files::Read(DataFolder::Path() / CustomizationSystem::FileName).value_or(""); }

    std::unique_ptr<CustomizationSystem> system;
};

// HatA and HatCopy share id 11 and HatA comes first in the database, so its definition wins.
// Twelve listed items therefore give eleven entries in the file.
TEST_F(CustomizationSystemTest, TheFirstOfTwoDefinitionsWithOneIdIsTheItemAndTheFileHasOneEntryForIt) {
    EXPECT_EQ(Item(11).DisplayName, "Hat A");
    // The hat is not worn, so no flag changes, but the call still makes the system write its file.
    system->UnWearItem(&Item(11));
    EXPECT_EQ(File(),
              R"({"saveData":[{"id":11,"isUnlocked":false,"isWorn":false},{"id":12,"isUnlocked":false,"isWorn":false},)"
              R"({"id":13,"isUnlocked":false,"isWorn":false},{"id":14,"isUnlocked":false,"isWorn":false},)"
              R"({"id":21,"isUnlocked":false,"isWorn":false},{"id":22,"isUnlocked":false,"isWorn":false},)"
              R"({"id":30,"isUnlocked":false,"isWorn":false},{"id":31,"isUnlocked":false,"isWorn":false},)"
              R"({"id":32,"isUnlocked":false,"isWorn":false},{"id":33,"isUnlocked":false,"isWorn":false},)"
              R"({"id":1723810523,"isUnlocked":false,"isWorn":false}]})");
}

// Unlocking an item for free also puts it on. Hat 12 therefore pushes out hat 11, collar 13 stays
// because it has another type, and hat 11 remains owned though no longer worn.
TEST_F(CustomizationSystemTest, AFreeItemIsWornInPlaceOfTheOldOneAndOutlastsARestart) {
    Purchases purchases;
    system->UnlockItemFree(&Item(11));
    system->UnlockItemFree(&Item(13));
    system->UnlockItemFree(&Item(12));
    EXPECT_THAT(Worn(), ElementsAre(12, 13));
    EXPECT_THAT(Shown(), ElementsAre(12, 13));
    EXPECT_THAT(purchases.ids, ElementsAre(11, 13, 12));
    EXPECT_THAT(File(), HasSubstr(R"({"id":12,"isUnlocked":true,"isWorn":true})"));

    Start();
    EXPECT_THAT(Worn(), ElementsAre(12, 13));
    EXPECT_THAT(Shown(), ElementsAre(12, 13));
    EXPECT_TRUE(Item(11).IsUnlocked);
}

// Selecting an item that is not owned changes what is shown for its own type: hat 12 joins collar
// 13 and rug 21, then rug 22 replaces rug 21 and the hat stays. The worn flags do not move.
TEST_F(CustomizationSystemTest, APreviewShowsTheItemWithWhatIsWornAndTheWardrobeClosingEndsIt) {
    system->UnlockItemFree(&Item(13));
    system->UnlockItemFree(&Item(21));
    system->SelectItem(&Item(12)); // a locked hat, with the collar on
    EXPECT_THAT(Shown(), ElementsAre(12, 13, 21));
    EXPECT_THAT(Worn(), ElementsAre(13, 21));
    system->SelectItem(&Item(22)); // a locked rug: the other rug is no longer shown
    EXPECT_THAT(Shown(), ElementsAre(12, 13, 22));

    // Closing the panel drops both previews and brings back rug 21, which was worn throughout. The
    // restart shows that no preview was saved.
    PetCare::PetCareEvents::OnCustomizationPanelClose();
    EXPECT_THAT(Shown(), ElementsAre(13, 21));
    Start();
    EXPECT_THAT(Shown(), ElementsAre(13, 21));
}

TEST_F(CustomizationSystemTest, AnOutfitActsAsOneWhileLockedAndItsPiecesAloneOnceOwned) {
    // Only the jacket is asked for, but while the outfit is locked its parent 30 and the other
    // pieces are selected with it. Deselecting boots 33 likewise clears the whole set.
    system->SelectItem(&Item(32));
    EXPECT_THAT(Shown(), ElementsAre(30, 31, 32, 33));
    Item(33).Deselect();
    EXPECT_THAT(Shown(), IsEmpty());

    system->UnlockItemFree(&Item(14));
    system->UnlockItemFree(&Item(30));
    EXPECT_THAT(Ids(&ACustomizationItemData::IsUnlocked), ElementsAre(14, 30, 31, 32, 33));
    EXPECT_THAT(Ids(&ACustomizationItemData::IsNewUnlock), ElementsAre(14, 30, 31, 32, 33));
    EXPECT_THAT(Worn(), ElementsAre(30, 31, 32, 33)); // the outfit's boots replace the others
    EXPECT_THAT(Shown(), ElementsAre(31, 32, 33));

    // Once owned, the pieces no longer follow each other: deselecting the parent leaves them
    // shown, and deselecting jacket 32 removes that piece alone.
    Item(30).Deselect();
    Item(32).Deselect();
    EXPECT_THAT(Shown(), ElementsAre(31, 33));
}

// The outfit's hat 31 displaces hat 11. Taking 31 off has to leave the head bare instead of
// bringing 11 back, both at once and after a restart.
TEST_F(CustomizationSystemTest, TakingAnOutfitPieceOffPutsBackNothingThatWasNotWorn) {
    system->UnlockItemFree(&Item(11));
    system->UnlockItemFree(&Item(30));
    EXPECT_FALSE(Item(11).IsWorn);
    system->UnWearItem(&Item(31));
    EXPECT_THAT(Worn(), ElementsAre(30, 32, 33));
    Start();
    EXPECT_THAT(Worn(), ElementsAre(30, 32, 33));
}

// The outfit goes on first and hat 11 then replaces its hat 31, so 11, 13, 21, 30, 32 and 33 are
// worn before brushing. Hat 12 is a preview on top.
TEST_F(CustomizationSystemTest, BrushingTakesOffTheClothesButNotTheOutfitAndPutsBackWhatWasWorn) {
    system->UnlockItemFree(&Item(30));
    system->UnlockItemFree(&Item(11));
    system->UnlockItemFree(&Item(13));
    system->UnlockItemFree(&Item(21));
    system->SelectItem(&Item(12));

    // Hat 11, collar 13 and pieces 32 and 33 come off. Rug 21 and the outfit's parent 30 stay
    // worn, and the previewed hat 12, which was never worn, stays shown.
    system->UnequipCurrentCustomization();
    EXPECT_THAT(Worn(), ElementsAre(21, 30));
    EXPECT_THAT(Shown(), ElementsAre(12, 21));
    system->ReequipCurrentCustomization();
    EXPECT_THAT(Worn(), ElementsAre(11, 13, 21, 30, 32, 33));
    EXPECT_THAT(Shown(), ElementsAre(11, 13, 21, 30, 32, 33)); // the preview of hat B is gone
}

// The first naming unlocks the gift, which also puts it on. It is taken off again so that a second
// gift would show up in Worn; the second naming finds it owned, logs that and leaves it off.
TEST_F(CustomizationSystemTest, OnlyTheFirstNamingGivesTheGift) {
    PetCare::PetCareEvents::OnKittyNameSet("Tom");
    EXPECT_THAT(Worn(), ElementsAre(1723810523));
    system->UnWearItem(&Item(1723810523));
    PetCare::PetCareEvents::OnKittyNameSet("Tim");
    EXPECT_THAT(Worn(), IsEmpty());
    EXPECT_THAT(Logged().back(), HasSubstr("Item Gift is already unlocked."));
}

// Id 99 is not in the database, and the system answers an item it does not know with the same
// null-item error that nullptr gets. The errors are expected in call order, and no file is
// written.
TEST_F(CustomizationSystemTest, ItemsUnknownToTheSystemChangeNothing) {
    CustomizationItemData stranger;
    stranger.SetId(99);
    system->UnlockItemFree(&stranger);
    system->WearItem(nullptr);
    system->SelectItem(&stranger);
    system->UnWearItem(&stranger);
    EXPECT_FALSE(system->IsItemUnlocked(&stranger));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Cannot unlock a null item."), HasSubstr("Cannot wear a null item."),
                            HasSubstr("Cannot select a null item."), HasSubstr("Cannot unwear a null item."),
                            HasSubstr("Cannot check unlock status of a null item.")));
    EXPECT_EQ(File(), "");
}

TEST_F(CustomizationSystemTest, ASubscriptionOutfitShowsItsOwnProductsPriceAndHasNoCoinPrice) {
    WriteContent("Test/Club.yaml", R"(
        assets:
          Outfit: {type: OutfitParentSubscriptionItemData, id: 40, customizationType: Outfit, DisplayName: Club,
                   iapProduct: Products/CatPass}
    )");
    const auto& definition = Content::Load<OutfitParentSubscriptionItemData>("Test/Club/Outfit");
    OutfitParentSubscriptionItemData copy;
    copy.CloneValues(definition);
    EXPECT_EQ(copy.GetId(), 40);
    EXPECT_THROW(copy.SetCoinPrice(10), std::logic_error);
    EXPECT_EQ(copy.GetCoinPrice(), -1);
    // Its price is the subscription's, not the offer's "N/A"; a store that is not there cannot give it, which is no
    // fault of the game's.
    EXPECT_EQ(copy.GetPrice(), "ERR");
    // Together the two checks say that the message is logged, but not as an error.
    EXPECT_THAT(TakeErrors(), testing::Not(testing::Contains(HasSubstr("can't be found"))));
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("IAP product can't be found for CatPass")));
}

/// What was left in the data folder where the file should be.
class DamagedFileTest : public CustomizationSystemTest, public testing::WithParamInterface<std::string_view> {};

// Hat 11 is lost with the damaged file, which is kept under a name ending in .damaged. The next
// unlock writes a new file, and the second restart reads hat 12 from it.
TEST_P(DamagedFileTest, IsSetAsideAndTheKittenWearsNothing) {
    system->UnlockItemFree(&Item(11));
    // The old system has to be gone before the file is replaced, so that it cannot write over the
    // damage.
    system.reset();
    const std::filesystem::path path = DataFolder::Path() / CustomizationSystem::FileName;
    const std::string whole = File();
    Files::Replace(path, GetParam() == "cut" ? whole.substr(0, whole.size() / 2) : std::string(GetParam()));

    Start();
    EXPECT_THAT(Worn(), IsEmpty());
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_TRUE(Files::Exists(path.string() + ".damaged"));
    system->UnlockItemFree(&Item(12));
    Start();
    EXPECT_THAT(Worn(), ElementsAre(12));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileTest, testing::Values("cut", "\x01\x02garbage", R"({"saveData":7})"));

class PricesTest : public CustomizationSystemTest {
protected:
    // Wraps one group in the outer object. Doubled braces are literal ones to fmt, so a group G
    // gives {"TargetGroupInfos":[G]}. The selected index counts from 1: 1 finds this group and 2
    // finds none.
    static void SetRemote(std::string_view group) {
        CustomizationConfigParameter().SetValue(fmt::format(R"({{"TargetGroupInfos":[{}]}})", group));
    }
};

TEST_F(PricesTest, ComeFromTheRemoteRowsOnTheFirstLevelLoadOnly) {
    StoredSettings::SetInt("SelectedTestGroupIndex", 1);
    // Item 11 has category A and gets 70, not the 1 of the lower-case a, so the match respects
    // case. Item 12 gets 80 from B, item 13 keeps 0 because no category row defines Z, and item 14
    // has no item row and keeps its 5.
    SetRemote(R"({"Items":[{"ItemId":11,"PriceCategory":"A"},{"ItemId":13,"PriceCategory":"Z"},)"
              R"({"ItemId":30,"PriceCategory":"A"},{"ItemId":12,"PriceCategory":"B"}],)"
              R"("PriceCategories":[{"PriceCategory":"a","Price":1},{"PriceCategory":"A","Price":70},)"
              R"({"PriceCategory":"B","Price":80}]})");
    Core::LevelEvents::OnNormalLevelSceneLoaded(3);
    // An unknown category and a row for an outfit without a coin price keep their prices, and the pass goes on.
    EXPECT_EQ(Item(11).GetCoinPrice(), 70);
    EXPECT_EQ(Item(13).GetCoinPrice(), 0);
    EXPECT_EQ(Item(12).GetCoinPrice(), 80);
    EXPECT_EQ(Item(14).GetCoinPrice(), 5);
    // Of the items without a row, only those sold for coins are worth a word: not the free gift nor the outfit.
    std::vector<std::string> unpriced;
    for (const std::string& line : Logged())
        if (line.find("No remote config found") != std::string::npos) unpriced.push_back(line);
    EXPECT_THAT(unpriced, ElementsAre(HasSubstr("item ID 14.")));

    // This value would make item 11 cost 1, but a later level load does not apply prices again, so
    // 70 stands.
    SetRemote(R"({"Items":[{"ItemId":11,"PriceCategory":"A"}],"PriceCategories":[{"PriceCategory":"A","Price":1}]})");
    Core::LevelEvents::OnNormalLevelSceneLoaded(4);
    EXPECT_EQ(Item(11).GetCoinPrice(), 70);
}

TEST_F(PricesTest, DefaultToTheShippedCategoriesAndFallBackForAMissingGroup) {
    const std::vector<std::pair<int, int>> expected{
        {1798159291, 200}, {432559932, 100}, {1250287713, 350}, {1571369587, 600}, {1708999813, 900}};
    // Both indexes lead to the shipped defaults: -1 with no remote value set by the test, and 2
    // with a remote value whose single group does not match.
    for (const int group : {-1, 2}) {
        StoredSettings::SetInt("SelectedTestGroupIndex", group);
        // The lists are empty so that, were this group chosen by mistake, the row lookup below
        // would find nothing and the assertion would stop the test.
        if (group == 2) SetRemote(R"({"Items":[],"PriceCategories":[]})"); // one group only: group 2 has no entry
        const CustomizationRemoteConfigProvider provider;
        const auto categories = provider.CustomizationItemsPriceCategories();
        for (const auto& [id, price] : expected) {
            const auto row = provider.TryGetCustomizationItemData(id);
            ASSERT_TRUE(row) << id;
            const auto category =
                std::ranges::find(categories, row->PriceCategory, &CustomizationItemsPriceCategory::PriceCategory);
            ASSERT_NE(category, categories.end());
            EXPECT_EQ(category->Price, price) << id << " in group " << group;
        }
    }
    EXPECT_EQ(CustomizationRemoteConfigProvider()
                  .TryGetCustomizationItemData(CustomizationConfigParameter::ScratchPostCreamId)
                  ->DisplayName,
              "Scratch Post Cream");
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("no entry for the selected test group")));
}

}

}
