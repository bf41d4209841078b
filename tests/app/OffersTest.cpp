/*
 * Checks how offers, the store and remote settings work together, from the request for a purchase
 * to its sheet, its outcome and the conditions that depend on it. The fixture writes a small
 * catalogue, two products and two offers as content, and each test then starts the game on them.
 * Scarf waits for Hat to be bought, so one purchase moves both offers. Store answers, the
 * catalogue and remote records are mostly set before a start, because the tests look at what the
 * game makes of them while starting.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Time/WallClock.h"
#include "framework/DynamicOffers/Conditions/OfferConditionSystem.h"
#include "framework/DynamicOffers/Conditions/OfferConditions.h"
#include "framework/DynamicOffers/DynamicOfferEvents.h"
#include "framework/Purchasing/IAPCurrencyFormatter.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "platform/Local/LocalDialog.h"
#include "platform/Local/LocalRemoteConfig.h"
#include "platform/Local/LocalSettings.h"
#include "tests/app/GameTest.h"

namespace Velmor::DynamicOffers {

using namespace Engine;
using namespace Purchasing;
using Platform::EAnswer, Platform::LocalDialog, Platform::LocalRemoteConfig, Platform::LocalSettings;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::StartsWith;

namespace {

class OffersTest : public Mirrowen::GameTest {
protected:
    OffersTest() {
        WriteCatalogue("USD");
        // The doubled braces are fmt's escapes. For hat the text comes out as {type: IAPProduct,
        // productType: NonConsumable, productId: {android: hat}}, and that id has to match the key
        // in the catalogue.
        for (const auto& [name, type] : {std::pair("hat", "NonConsumable"), {"club", "Subscription"}})
            WriteContent(fmt::format("Test/{}.yaml", name),
                         fmt::format("{{type: IAPProduct, productType: {}, productId: {{android: {}}}}}", type, name));
        WriteContent("Definitions/Test/Hat.yaml", "{type: IAPOfferDefinition, id: 9001, product: Test/hat}");
        // On a fresh data folder this offer does not run, since Hat has not been bought. Its
        // remoteConfigKey is the name under which the tests store remote records.
        WriteContent("Definitions/Test/Scarf.yaml", R"(
            {type: InGameOfferDefinition, id: 9002, remoteConfigKey: ScarfOffer,
             extensions: [{type: AllOfferBoughtCondition, requiredOffers: [Definitions/Test/Hat]}]}
        )");
    }

    void WriteCatalogue(std::string_view currency) {
        WriteContent("Services/Store/Catalogue.yaml",
                     fmt::format("{{type: LocalStoreCatalogue, currency: {}, products: {{hat: {{productType: "
                                 "NonConsumable, price: 2}}, club: {{productType: Subscription, price: 5}}}}}}",
                                 currency));
    }

    static IIAPSystem& Store() { return System<IIAPSystem>(); }
    static IAPProduct& Product(const std::string& name) { return Content::Load<IAPProduct>("Test/" + name); }
    static AOfferDefinition& Named(const std::string& name) {
        return Content::Load<AOfferDefinition>("Definitions/Test/" + name);
    }
    static bool IsRunning(const std::string& name) {
        return System<IOfferConditionSystem>().TryGetIsConditionMet(Named(name)).Value();
    }
    static bool IsCovered() { return static_cast<bool>(Scenes::FindByName("PurchaseOverlay")); }

    /// Answers the sheet if one comes, and tells how the purchase ended.
    std::string Buy(const std::string& name, bool accept = true) {
        // Stays empty until one of the two callbacks has run, which is how the code below tells a
        // finished purchase from one that waits for its sheet.
        std::string outcome;
        Store().Purchase(
            Product(name), this, [&](const StoreProduct&) { outcome = "bought"; },
            [&](const std::string& reason) { outcome = reason; });
        // A purchase can end without a sheet, as with StoreUnavailable, so the wait stops at
        // whichever comes first. The sheet is then answered only if no outcome has arrived.
        StepUntil([&] { return !outcome.empty() || Scenes::FindByName("Sheet"); });
        if (outcome.empty()) {
            EXPECT_TRUE(IsCovered());
            const Ref<LocalDialog> sheet = Scenes::FindByName("Sheet")->GetComponent<LocalDialog>();
            accept ? sheet->Accept() : sheet->Decline();
            StepFrames();
        }
        // Holds for every way a purchase can end: the overlay must not stay behind after a failure
        // either.
        EXPECT_FALSE(IsCovered());
        return outcome;
    }

    /// The shop system asks the store for what is requested: this answers its sheet.
    void AnswerSheet(bool accept) {
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scenes::FindByName("Sheet")); }));
        const Ref<LocalDialog> sheet = Scenes::FindByName("Sheet")->GetComponent<LocalDialog>();
        accept ? sheet->Accept() : sheet->Decline();
        StepFrames();
    }

    void Restart() {
        // What was bought and cached is kept in the data folder, so the next start finds it again.
        Quit();
        Start();
    }
};

TEST_F(OffersTest, ANonConsumableIsTrackedWhereItWasAskedForAndThenStopsRunningForGood) {
    Start();
    EXPECT_TRUE(Store().IsInitialized());
    // Built once and kept across the purchase, so the second check shows that an existing
    // condition follows the change, not just a new one.
    AnyOfferRunningCondition isHatOffered({Named("Hat")});
    isHatOffered.Initialize();
    EXPECT_TRUE(isHatOffered.IsConditionMet().Value());
    EXPECT_FALSE(IsRunning("Scarf"));

    std::vector<std::string> bought;
    DynamicOfferEvents::OnOfferBought.Subscribe(this,
                                                [&](const AOfferDefinition& offer) { bought.push_back(offer.Name()); });
    // Asks through the event and names the place, "popup", which has to turn up again in the
    // tracked lines. There is no callback here, so AnswerSheet deals with the sheet instead of
    // Buy.
    DynamicOfferEvents::OnRequestOfferPurchase(Named("Hat"), "popup");
    AnswerSheet(true);
    EXPECT_THAT(bought, ElementsAre("Hat"));

    std::vector<std::string> tracked;
    std::ranges::copy_if(Logged(), std::back_inserter(tracked),
                         [](const std::string& line) { return line.find("iap_event") != std::string::npos; });
    const auto row = [](const char* action) { return AllOf(HasSubstr(action), HasSubstr("popup"), HasSubstr("hat")); };
    // Exactly two lines in this order: a purchase tracked twice or a missing request would fail
    // here.
    EXPECT_THAT(tracked, ElementsAre(row("request"), row("success")));
    EXPECT_FALSE(isHatOffered.IsConditionMet().Value());
    EXPECT_TRUE(IsRunning("Scarf"));

    Restart();
    EXPECT_FALSE(IsRunning("Hat"));
    EXPECT_TRUE(IsRunning("Scarf"));
    EXPECT_EQ(Buy("hat"), "AlreadyOwned");
}

TEST_F(OffersTest, APurchaseThatIsCancelledOrFailsOwnsNothing) {
    Start();
    std::vector<std::string> reasons;
    // Registered for the product and not for one purchase, so it hears the failures of both calls
    // to Buy below.
    Store().RegisterFailCallback(Product("hat"), this, [&](const std::string& reason) { reasons.push_back(reason); });

    Buy("hat", false);
    LocalSettings::Current().answers["store"] = EAnswer::Fail;
    Buy("hat");
    EXPECT_THAT(reasons, ElementsAre("Cancelled", "StoreUnavailable"));
    EXPECT_FALSE(Named("Hat").IsAlreadyPurchased());

    LocalSettings::Current().answers["store"] = EAnswer::Silent;
    Store().Purchase(Product("hat"));
    // The silent store never resolves the purchase. The overlay is still there after 14.5 seconds
    // and gone after 15.5, so the time limit has to lie between the two.
    StepSeconds(14.5);
    EXPECT_TRUE(IsCovered());
    StepSeconds(1);
    EXPECT_FALSE(IsCovered());
}

TEST_F(OffersTest, OffersWaitForAStoreThatComesBack) {
    // Set before Start, so that the store already fails while the game is starting.
    LocalSettings::Current().answers["store"] = EAnswer::Fail;
    Start();
    EXPECT_FALSE(IsRunning("Hat"));
    EXPECT_EQ(Buy("hat"), "StoreUnavailable");

    LocalSettings::Current().answers["store"] = EAnswer::Ok;
    // Nothing here asks the store again: the game itself has to retry within the 31 seconds
    // allowed.
    EXPECT_TRUE(StepUntil([] { return IsRunning("Hat"); }, 31));
}

TEST_F(OffersTest, ASubscriptionIsActiveAfterARestartWithoutBeingBoughtAgain) {
    Start();
    ASSERT_EQ(Buy("club"), "bought");
    Quit();

    // Subscribed between the two runs, so that an announcement made during the start itself is
    // caught.
    IAPEvents::OnPurchaseComplete.Subscribe(this, [] { ADD_FAILURE() << "Announced again."; });
    Start();
    EXPECT_TRUE(Store().IsOwned(Product("club")));
    // The catalogue gives the club no length, so this relies on the default period being over
    // after eight days.
    WallClock::Jump(TimeSpan::FromDays(8));
    EXPECT_FALSE(Store().IsOwned(Product("club")));
}

TEST_F(OffersTest, PricesAreWrittenAsTheStoresCurrencyIs) {
    // Replaces the dollar catalogue from the constructor, and does so before Start so that the
    // store opens with it. The lower-case code has to work as well.
    WriteCatalogue("eur");
    Start();
    EXPECT_EQ(IAPCurrencyFormatter::GetLocalizedProductPrice(Product("hat"), 1234567.5f), "1.234.567,50 €");
    // The store's price of 2 stays as priceText, while adjustedText is 4: a factor of 0.5 makes
    // the second price higher, not lower.
    const auto sale = IAPCurrencyFormatter::GetAdjustedPrice(Product("hat"), 0.5f);
    EXPECT_EQ(sale.priceText + "|" + sale.adjustedText, "2,00 €|4,00 €");
}

TEST_F(OffersTest, APriceThatTheStoreNeverGaveIsNotWrittenAsFree) {
    LocalSettings::Current().answers["store"] = EAnswer::Fail;
    Start();
    // An ellipsis stands for a price that is not known yet, where a zero would read as free.
    EXPECT_EQ(IAPCurrencyFormatter::GetLocalizedProductPrice(Product("club")), "…");
    const auto sale = IAPCurrencyFormatter::GetAdjustedPrice(Product("hat"), 0.5f);
    EXPECT_EQ(sale.priceText + "|" + sale.adjustedText, "…|…");
    // An amount passed in by the caller is written even though the store has given no price or
    // currency; it comes out in dollars.
    EXPECT_EQ(IAPCurrencyFormatter::GetLocalizedProductPrice(Product("hat"), 1.5f), "$1.50");

    LocalSettings::Current().answers["store"] = EAnswer::Ok;
    ASSERT_TRUE(StepUntil([] { return Store().TryGetProduct(Product("club")) != nullptr; }, 31));
    EXPECT_EQ(IAPCurrencyFormatter::GetLocalizedProductPrice(Product("club")), "$5.00");
}

TEST_F(OffersTest, ARemoteRecordIsCachedButAnAbsentOrGarbledOneChangesNothing) {
    Start();
    EXPECT_FALSE(StoredSettings::Has("ScarfOffer"));

    // Switches off Scarf's one condition and leaves the offer itself enabled. The record is read
    // at the restart that follows.
    LocalRemoteConfig::StoreValue("ScarfOffer",
                                  R"({"extensions": [{"type": "AllOfferBoughtCondition", "isEnabled": false}]})");
    Restart();
    EXPECT_TRUE(Named("Scarf").IsEnabled());
    EXPECT_FALSE(Named("Scarf").TryGetExtension<IOfferCondition>());

    LocalRemoteConfig::StoreValue("ScarfOffer", "{oops");
    Restart();
    EXPECT_THAT(TakeErrors(), Contains(StartsWith("Failed to convert Json data. Serialized data:\n{oops\n")));
    // Hat has not been bought, so Scarf would not run with the condition from its content. That it
    // runs shows that the record cached earlier is still in force after the garbled one.
    EXPECT_TRUE(IsRunning("Scarf"));
}

TEST_F(OffersTest, CustomDataRetunesAConditionUnlessItIsUnusable) {
    Start();
    AOfferDefinition& scarf = Named("Scarf");
    // Wraps the custom data in a full remote record, applies it to the definition and evaluates it
    // afresh. The definition is the loaded one, so every call works on what the calls before it
    // left.
    const auto runsWith = [&](std::string_view customData) {
        scarf.OverrideData(scarf.TryDeserializeRemoteData(
            fmt::format(R"({{"extensions": [{{"type": "AllOfferBoughtCondition", "customData": {}}}]}})", customData)));
        return OfferConditionEvaluator(scarf).IsConditionMet().Value();
    };

    // Neither null nor a number in place of the list can be used, so the condition keeps asking
    // for Hat and stays false. Each attempt logs one error, in this order.
    EXPECT_FALSE(runsWith("null"));
    EXPECT_FALSE(runsWith(R"({"requiredOffers": 3})"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("it is null!"), HasSubstr("as type RequiredOffersData")));
    // An empty list requires nothing and is met at once. Naming Hat afterwards makes the condition
    // false again, so later data replaces earlier data.
    EXPECT_TRUE(runsWith(R"({"requiredOffers": []})"));
    EXPECT_FALSE(runsWith(R"({"requiredOffers": ["Hat"]})"));
}

}

}
