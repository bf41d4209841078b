/*
 * Buys offers with coins and through the store, then checks the wallet, the unlocked cosmetics,
 * the save and the conditions that decide whether an offer runs. A purchase begins with the event
 * OnRequestOfferPurchase; the fixture collects the names of bought and failed offers from the
 * events that answer it. Coin offers are settled within the request, while store offers wait for
 * the sheet, which Request accepts or declines. Two tests watch the writes of the save file, to
 * see that the price, the goods and the note of the purchase go out together. Restarts show what
 * was really kept.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Types/Serializer.h"
#include "framework/DynamicOffers/Conditions/OfferConditionSystem.h"
#include "framework/DynamicOffers/DynamicOfferEvents.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrency.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"
#include "game/Systems/OfferSystem/Conditions/GameOfferConditions.h"
#include "game/Systems/OfferSystem/System/OfferSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/SaveGameSystem/SaveUtility.h"
#include "game/Systems/ShopSystem/ShopOfferDefinitions.h"
#include "platform/Local/LocalDialog.h"
#include "tests/app/GameTest.h"

namespace Ostrand::Shop {

using namespace Engine;
using namespace Velmor::DynamicOffers;
using Core::SaveGameSystem;
using testing::AllOf, testing::Each, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not;

namespace {

class ShopTest : public Mirrowen::GameTest {
protected:
    ShopTest() {
        playsLevels = false;
        // Subscribed in the constructor, before any Start, so that a purchase granted while the
        // game starts is recorded too. The lists are not cleared by Quit and go on growing over a
        // restart.
        DynamicOfferEvents::OnOfferBought.Subscribe(
            this, [this](const AOfferDefinition& offer) { bought.push_back(offer.Name()); });
        DynamicOfferEvents::OnOfferPurchaseFailed.Subscribe(
            this, [this](const AOfferDefinition& offer) { failed.push_back(offer.Name()); });
    }

    // Finds the definition itself and not a copy, so a price set on it through OverrideData is the
    // one that the purchase uses. The name must exist, as the result is dereferenced at once.
    static AOfferDefinition& Offer(const std::string& name) {
        return *Velmor::Core::DefinitionResolver::FindDefinition<AOfferDefinition>(name);
    }
    static Economy::InGameCurrencySystem& Wallet() { return System<Economy::InGameCurrencySystem>(); }
    static int Coins() { return Wallet().GetCurrencyObservable(Economy::Currencies::Coins).Value(); }
    static bool IsUnlocked(std::string_view cosmetic) {
        return System<Core::CosmeticsSystem>().IsUnlocked(System<Core::CosmeticsSystem>().GetCosmeticById(cosmetic));
    }

    /// Asks for the offer as a cell would, and answers the store's sheet.
    void Request(const std::string& name, bool accept) {
        DynamicOfferEvents::OnRequestOfferPurchase(Offer(name), "iap_shop_screen");
        // A failed ASSERT leaves only this helper, not the test that called it, and needs a
        // function that returns void.
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scenes::FindByName("Sheet")); }));
        const Ref<Platform::LocalDialog> sheet = Scenes::FindByName("Sheet")->GetComponent<Platform::LocalDialog>();
        accept ? sheet->Accept() : sheet->Decline();
        // Gives the answer two frames to come back through the purchase events before the caller
        // checks them.
        StepFrames(2);
    }

    std::vector<std::string> bought;
    std::vector<std::string> failed;
};

TEST_F(ShopTest, ACoinOfferCostsItsRemotePriceAndUnlocksWithoutPuttingOn) {
    Start();
    // The cast to a reference throws if the offer is of another type, so a changed definition
    // fails here and not further down.
    auto& chef = dynamic_cast<InGameShopOfferDefinition&>(Offer("ChefForCoins"));
    chef.OverrideData(chef.TryDeserializeRemoteData(R"({"costAmount": 250})"));
    // Adds whatever is missing to reach 249, one coin short of the price of 250, whatever the
    // wallet held at the start.
    Wallet().AddCurrency(Economy::Currencies::Coins, 249 - Coins());

    DynamicOfferEvents::OnRequestOfferPurchase(chef, "iap_shop_screen");
    // A refused purchase takes no coins, not even a part of the price, and raises no bought event.
    EXPECT_EQ(Coins(), 249);
    EXPECT_TRUE(bought.empty());

    Wallet().AddCurrency(Economy::Currencies::Coins, 1);
    DynamicOfferEvents::OnRequestOfferPurchase(chef, "iap_shop_screen");
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(IsUnlocked("Chef"));
    // Buying unlocks the skin but leaves the worn one alone.
    EXPECT_NE(System<Core::CosmeticsSystem>().CurrentSkinId(), "Chef");
    EXPECT_THAT(bought, ElementsAre("ChefForCoins"));
    EXPECT_THAT(SaveGameSystem::GetReadOnlyData().rewardedNonConsumableOffers, ElementsAre(int(chef.Id())));

    // An empty record is reported and changes nothing: the last good price, 250, stays in force.
    chef.OverrideData(nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Config of definition 'ChefForCoins' is null")));
    EXPECT_EQ(chef.Cost().amount, 250);
}

// A price that a wallet cannot pay, sent from afar, is refused with a line: the price in force stands, at the first
// record the authored one, and the next sane record is taken.
TEST_F(ShopTest, ACoinOfferRefusesARemotePriceBelowNothing) {
    Start();
    auto& chef = dynamic_cast<InGameShopOfferDefinition&>(Offer("ChefForCoins"));
    struct Case {
        std::string_view record;
        bool isRefused;
        int cost;
    };
    // The order matters, since all the records go to the same definition. The first two leave the
    // authored 400, zero is taken as a price, and the last is refused back to the 250 set just
    // before it.
    for (const Case& each : {Case{R"({"costAmount": -250})", true, 400}, Case{R"({"costAmount": 2000000})", true, 400},
                             Case{R"({"costAmount": 0})", false, 0}, Case{R"({"costAmount": 250})", false, 250},
                             Case{R"({"costAmount": -1})", true, 250}}) {
        chef.OverrideData(chef.TryDeserializeRemoteData(each.record));
        EXPECT_EQ(chef.Cost().amount, each.cost) << each.record;
        // Taking the errors also empties the list, so each record answers only for its own line.
        EXPECT_EQ(TakeErrors().size(), each.isRefused ? 1 : 0) << each.record;
    }
}

// A stop at any write finds the coins, the cat and the note that the offer is had together on disk, or none of them:
// a cat owned without its note would be offered again.
TEST_F(ShopTest, ACoinOfferReachesTheDiskWithItsPriceAndItsNoteInOneWrite) {
    Start();
    auto& chef = dynamic_cast<InGameShopOfferDefinition&>(Offer("ChefForCoins"));
    chef.OverrideData(chef.TryDeserializeRemoteData(R"({"costAmount": 250})"));
    Wallet().AddCurrency(Economy::Currencies::Coins, 250 - Coins());
    // Lets the write caused by the added coins go out before the watcher is set; otherwise it
    // would be counted with the purchase.
    StepSeconds(1);

    std::vector<std::tuple<int, bool, bool>> onDisk;
    // Notes, at each write of the save file, the coins, the skin and the offer's note as the save
    // holds them at that moment. Writes of other files are passed over.
    Files::SetWriteWatcher([&](const std::filesystem::path& path) {
        if (path.filename() != SaveGameSystem::FileName().filename()) return;
        const Core::SaveFileData data = SaveGameSystem::GetReadOnlyData();
        onDisk.emplace_back(Core::SaveUtility::GetCurrencyAmount(data, Economy::Currencies::Coins.Id()),
                            std::ranges::count(data.UnlockedSkins, "Chef") > 0,
                            std::ranges::count(data.rewardedNonConsumableOffers, int(chef.Id())) > 0);
    });
    DynamicOfferEvents::OnRequestOfferPurchase(chef, "iap_shop_screen");
    StepSeconds(1);
    // Takes the watcher off before the locals that it holds by reference go out of scope.
    Files::SetWriteWatcher({});
    // Exactly one write, with the coins spent and the cat and note in place. A second entry would
    // mean that the purchase was split.
    EXPECT_THAT(onDisk, ElementsAre(std::tuple{0, true, true}));

    chef.OverrideData(nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Config of definition 'ChefForCoins' is null")));
}

// So too for a bundle that the store says is bought: its coins and cat never reach the disk without its note.
TEST_F(ShopTest, AStoreOfferReachesTheDiskWithWhatItGivesAndItsNoteInOneWrite) {
    Start();
    const int offer = int(Offer("StarterBundle").Id());
    std::vector<std::tuple<int, bool, bool>> onDisk;
    Files::SetWriteWatcher([&](const std::filesystem::path& path) {
        if (path.filename() != SaveGameSystem::FileName().filename()) return;
        const Core::SaveFileData data = SaveGameSystem::GetReadOnlyData();
        onDisk.emplace_back(Core::SaveUtility::GetCurrencyAmount(data, Economy::Currencies::Coins.Id()),
                            std::ranges::count(data.UnlockedSkins, "Pirate") > 0,
                            std::ranges::count(data.rewardedNonConsumableOffers, offer) > 0);
    });
    Request("StarterBundle", true);
    StepSeconds(1);
    // Several writes are allowed here, unlike for the coin offer, as long as none shows a part of
    // the bundle.
    Files::SetWriteWatcher({});
    // The store's own note of the receipt follows, with the same.
    EXPECT_THAT(onDisk, AllOf(Not(IsEmpty()), Each(std::tuple{1500, true, true})));
}

TEST_F(ShopTest, AStoreOfferIsGrantedOnceWhenTheStoreSaysItIsBoughtAndNeverWhenDeclined) {
    Start();
    const int coins = Coins();
    // Declined first and accepted after, so the test also shows that a refusal does not stop a
    // later purchase of the same offer.
    Request("MagicBundle", false);
    EXPECT_THAT(failed, ElementsAre("MagicBundle"));
    EXPECT_FALSE(IsUnlocked("Wizard"));
    EXPECT_EQ(Coins(), coins);

    Request("MagicBundle", true);
    EXPECT_THAT(bought, ElementsAre("MagicBundle"));
    EXPECT_TRUE(IsUnlocked("Wizard") && IsUnlocked("Unicorn"));
    EXPECT_EQ(Coins(), coins + 2000);
    // Once bought, the offer's own condition no longer holds, so it stops being on offer without a
    // restart.
    EXPECT_FALSE(System<IOfferConditionSystem>().TryGetIsConditionMet(Offer("MagicBundle")).Value());

    // The second start has only the files on disk to go by: the coins must be neither lost nor
    // granted again, and the offer must still count as bought.
    Quit();
    Start();
    EXPECT_EQ(Coins(), coins + 2000);
    EXPECT_TRUE(IsUnlocked("Wizard"));
    EXPECT_TRUE(Offer("MagicBundle").IsAlreadyPurchased());
    EXPECT_NE(System<Offers::OfferSystem>().GetFirstAvailableOffer()->Name(), "MagicBundle");
}

TEST_F(ShopTest, ACoinPackPaidForBeforeAKillIsGrantedOnceAtTheNextStart) {
    // Lays down, before the start, a receipt that is paid but not acknowledged, as a kill between
    // payment and grant leaves it.
    Files::Replace(folder / "data/services/receipts.json",
                   R"({"com.ostrand.mirrowen.coins.pile": {"receipt": "p1", "acknowledged": false, "count": 1}})");
    Start();
    ASSERT_TRUE(StepUntil(IsStoreReady));
    StepSeconds(0.5);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_THAT(bought, ElementsAre("CoinPile"));
    Quit();

    // The same folder is used again, so a pack granted twice would show here as 2000 coins.
    Start();
    StepSeconds(1);
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(ShopTest, ConditionsAreRightAlsoWhenSetUpAfterTheGameHasStarted) {
    Start();
    Offers::NoAdsBoughtCondition withAdverts;
    withAdverts.Initialize();
    EXPECT_TRUE(withAdverts.IsConditionMet().Value());
    Request("NoAds", true);
    // The condition is not set up again after the purchase; it must follow the change by itself.
    EXPECT_FALSE(withAdverts.IsConditionMet().Value());

    // Set up before any level was asked for, it holds from the first request for a level at its goal on.
    Offers::LevelReachedCondition fromLevelFive;
    fromLevelFive.ApplyCustomData(Json::Parse(R"({"minLevelIndex": 5})"));
    fromLevelFive.Initialize();
    std::vector<bool> met;
    // Indices count from zero, so index 4 is the fifth level and meets a goal of 5, while index 3
    // does not. The closing 2 shows that the condition follows the latest request and not the
    // highest level reached.
    for (const int index : {3, 4, 9, 2}) {
        Core::LevelEvents::OnNormalLevelSceneLoadRequested(index);
        met.push_back(fromLevelFive.IsConditionMet().Value());
    }
    EXPECT_THAT(met, ElementsAre(false, true, true, false));

    // Set up later, as once a slow store has answered, it starts from the main level that stands, the first one here.
    Offers::LevelReachedCondition fromLevelOne;
    fromLevelOne.ApplyCustomData(Json::Parse(R"({"minLevelIndex": 1})"));
    fromLevelOne.Initialize();
    EXPECT_TRUE(fromLevelOne.IsConditionMet().Value());
}

TEST_F(ShopTest, AnOutfitOfferRunsUntilTheLastOfItsItemsIsBought) {
    Start();
    auto& wardrobe = System<Customization::CustomizationSystem>();
    // The same ids as in the JSON below for the pink and the cowboy hat; the flower is left out of
    // that list on purpose, as an item that must not count.
    constexpr int HatPink = 1798159291, CowboyHat = 1571369587, HatFlower = 330892344;
    Offers::CustomizationItemNotBoughtCondition pinkAndCowboy;
    ReadJson(pinkAndCowboy, R"({"customizationItems": [1798159291, 1571369587]})");
    pinkAndCowboy.Initialize();
    Offers::CustomizationItemNotBoughtCondition none;
    none.Initialize();
    // With no items listed there is nothing left to buy, so the condition does not hold.
    EXPECT_FALSE(none.IsConditionMet().Value());

    // Starts with the state before any unlock, so four values come from three items. The flower
    // changes nothing, the pink hat leaves one item to buy, and only the cowboy hat ends the
    // offer.
    std::vector<bool> met{pinkAndCowboy.IsConditionMet().Value()};
    Wallet().AddCurrency(Economy::Currencies::Coins, 100000);
    for (const int bought : {HatFlower, HatPink, CowboyHat}) {
        wardrobe.UnlockItem(wardrobe.GetItemData(bought).Get());
        met.push_back(pinkAndCowboy.IsConditionMet().Value());
    }
    EXPECT_THAT(met, ElementsAre(true, true, true, false));
}

TEST_F(ShopTest, ThePowersCrateRunsOnlyOnceTheRocketIsThePlayers) {
    Start();
    Offers::AbilityUnlockedCondition rocket;
    ReadJson(rocket, R"({"abilityDefinitionID": 1356873454})");
    rocket.Initialize();
    EXPECT_FALSE(rocket.IsConditionMet().Value());
    // Asks again through the offer system, to show that the crate as authored is held back and not
    // just a condition built by hand.
    EXPECT_FALSE(Offers::OfferSystem::IsConditionMet(Offer("PowerCrate")));
}

}

}
