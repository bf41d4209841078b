/*
 * Checks the sale from its remote value to the purchase: when it runs, what its rows show, what a
 * bought row grants and when its pop-up may open. Each test stores the remote value first, then
 * starts the game and waits for the store, since the sale needs both. Purchases take the same way
 * as a player's, by the button event and the store's sheet, and finished ones are collected in the
 * fixture. Quitting and starting again within a test shows what is kept from one run to the next.
 */
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Ui/CanvasGroup.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "game/Systems/BlackFridaySystem/BlackFridayController.h"
#include "game/Systems/BlackFridaySystem/BlackFridayEvents.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "platform/Local/LocalDialog.h"
#include "platform/Local/LocalRemoteConfig.h"
#include "tests/app/GameTest.h"

namespace Ostrand::BlackFriday {

using namespace Engine;
using Core::SaveGameSystem;
using testing::ElementsAre, testing::HasSubstr;

namespace {

/// From the 10th to the 20th of June, around the test's clock.
constexpr const char* Window =
    R"({"IsFeatureEnabled": true, "StartTime": "06/10/2026 00:00:00", "FinishTime": "06/20/2026 00:00:00"})";

// Holds the helpers that set up the sale and buy from it. The subscription is made once, in the
// constructor, so the list of completed purchases spans all the runs of a test.
class BlackFridayTest : public Mirrowen::GameTest {
protected:
    BlackFridayTest() {
        playsLevels = false;
        BlackFridayEvents::OnOfferPurchaseComplete.Subscribe(
            this, [this](const Platform::StoreProduct& product) { completed.push_back(product.id); });
    }

    // Has to be called before the start that is meant to read the value. The value stays in place
    // over a Quit, so a second run needs no new call.
    static void SetRemote(std::string_view text) {
        Platform::LocalRemoteConfig::StoreValue("BlackFridayRemoteConfigParameter", Json::Parse(text));
    }
    static BlackFridayController& Sale() { return *BlackFridayController::Instance(); }
    // Throws for an unknown name, so a misspelt offer ends the test instead of giving a null
    // reference.
    static const BlackFridayOfferItemData& Offer(std::string_view name) {
        for (const Ref<BlackFridayOfferItemData>& offer : Sale().GetOfferProducts())
            if (offer->Name() == name) return *offer;
        throw std::logic_error("no such offer");
    }
    void StartWithStore() {
        Start();
        ASSERT_TRUE(StepUntil(IsStoreReady));
    }
    /// As a row's buy button asks, and answers the store's sheet.
    void Buy(std::string_view offer) {
        // Only asks for the purchase; nothing is bought until the sheet has appeared and is
        // accepted. The two frames afterwards let the result reach the game.
        BlackFridayEvents::RaisePurchaseButtonClick(Offer(offer).IAPProduct());
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scenes::FindByName("Sheet")); }));
        Scenes::FindByName("Sheet")->GetComponent<Platform::LocalDialog>()->Accept();
        StepFrames(2);
    }

    // Product ids in the order in which their purchases were completed; Quit does not clear it.
    std::vector<std::string> completed;
};

TEST_F(BlackFridayTest, RunsOnlyInsideAReadableWindowThatIsSwitchedOn) {
    // The row without a remote value must stay first, because nothing in the loop removes a value
    // once stored. The last two windows end on the 14th and begin on the 16th, one just before and
    // one just after the test's clock. An unreadable finish time closes the sale even though its
    // start is readable.
    const struct {
        const char* remote;
        bool isRunning;
    } rows[] = {
        {nullptr, false},
        {Window, true},
        {"null", false},
        {R"({"IsFeatureEnabled": false, "StartTime": "06/10/2026 00:00:00", "FinishTime": "06/20/2026 00:00:00"})",
         false},
        {R"({"IsFeatureEnabled": true, "StartTime": "06/10/2026 00:00:00", "FinishTime": "soon"})", false},
        {R"({"IsFeatureEnabled": true, "StartTime": "06/01/2026 00:00:00", "FinishTime": "06/14/2026 00:00:00"})",
         false},
        {R"({"IsFeatureEnabled": true, "StartTime": "06/16/2026 00:00:00", "FinishTime": "06/20/2026 00:00:00"})",
         false},
    };
    for (const auto& row : rows) {
        const std::string remote = row.remote ? row.remote : "(none)";
        if (row.remote) SetRemote(row.remote);
        StartWithStore();
        EXPECT_EQ(Sale().IsSystemActive(), row.isRunning) << remote;
        StepFrames(2);
        EXPECT_EQ(Scenes::FindByName("BlackFridayButton")->GetComponent<CanvasGroup>()->Alpha(), row.isRunning ? 1 : 0)
            << remote;
        // Checked only for a closed sale, since an open one also depends on the player's level and
        // on what is owned.
        if (!row.isRunning) EXPECT_FALSE(Sale().ShouldShowOfferPopup()) << remote;
        // Takes out whatever a bad value has logged, so that it does not carry over into the next
        // row.
        TakeErrors();
        Quit();
    }
}

TEST_F(BlackFridayTest, ARowShowsTheSalePriceAndThePriceBeforeIt) {
    SetRemote(Window);
    StartWithStore();
    const BlackFridayOfferItemData& night = Offer("NightNoAds");
    // The price before the sale is worked out from the discount: 4.99 at 50% off was 9.98.
    EXPECT_EQ(night.GetLocalizedDiscountedPrice(), "$4.99");
    EXPECT_EQ(night.GetLocalizedPreviousPrice(), "$9.98");
    EXPECT_EQ(night.GetDiscountPercent(), "50% OFF");
    EXPECT_EQ(Sale().GetOfferItemData({.id = "com.ostrand.mirrowen.sale.bright"})->Name(), "Bright");
    // A product that is on sale elsewhere but not in an offer gives an empty result and one logged
    // error, which is taken below.
    EXPECT_FALSE(Sale().GetOfferItemData({.id = "com.ostrand.mirrowen.noads"}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("OfferItem not found for product: com.ostrand.mirrowen.noads")));
}

TEST_F(BlackFridayTest, ABoughtRowGrantsItsCatsAndNoAdsOnceAndSaysSo) {
    SetRemote(Window);
    StartWithStore();
    Buy("NightNoAds");
    const auto& cosmetics = System<Core::CosmeticsSystem>();
    EXPECT_TRUE(cosmetics.IsUnlocked(cosmetics.GetCosmeticById("Ninja")));
    EXPECT_TRUE(cosmetics.IsUnlocked(cosmetics.GetCosmeticById("Tuxedo")));
    EXPECT_NE(cosmetics.CurrentSkinId(), "Ninja") << "owned, not put on";
    EXPECT_TRUE(SaveGameSystem::GetReadOnlyData().NoAdsUnlocked);
    EXPECT_THAT(completed, ElementsAre("com.ostrand.mirrowen.sale.night.noads"));
    EXPECT_TRUE(Sale().IsAnyProductUnlocked());
    EXPECT_FALSE(Sale().IsAllProductsUnlocked());
    Quit();

    StartWithStore();
    // Gives a repeated grant time to show itself. A second one would list a skin twice or raise
    // the number of completed purchases above the one from the first run.
    StepSeconds(1);
    EXPECT_THAT(SaveGameSystem::GetReadOnlyData().UnlockedSkins, ElementsAre("Ninja", "Tuxedo"));
    EXPECT_TRUE(SaveGameSystem::GetReadOnlyData().NoAdsUnlocked);
    EXPECT_EQ(completed.size(), 1);

    // With the other bundle bought as well, nothing is left to sell.
    Buy("Bright");
    EXPECT_TRUE(Sale().IsAllProductsUnlocked());
}

TEST_F(BlackFridayTest, TheAutomaticPopUpComesOnceARunOnItsLevelUnlessSomethingIsOwned) {
    SetRemote(Window);
    StoredSettings::SetInt("LastLevelIndex", 6);
    StoredSettings::SetInt("MaxUnlockedLevelIndex", 6);
    StartWithStore();
    // Asking has a side effect: the first yes uses up the pop-up for this run, so the same
    // question gets a no right after.
    EXPECT_TRUE(Sale().ShouldShowOfferPopup());
    EXPECT_FALSE(Sale().ShouldShowOfferPopup());
    Quit();

    StartWithStore();
    // The new run could show its pop-up again, so only the owned skin can be what holds it back.
    // The skin need not come from the sale.
    System<Core::CosmeticsSystem>().UnlockCosmetic(System<Core::CosmeticsSystem>().GetCosmeticById("Bee"), false);
    EXPECT_FALSE(Sale().ShouldShowOfferPopup());
}

}

}
