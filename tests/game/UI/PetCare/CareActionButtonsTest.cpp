/*
 * Runs the pet care item buttons and the gain effects on scenes built from inline YAML, then reads
 * back what a player would see. A button takes two inputs, the amount held and whether the coins
 * suffice, and from them picks which children are active and how opaque its images are. Checks
 * follow a stepped frame, because the scene is read as it stands after an update. Gains arrive
 * through the signal bus instead of a method call, so those tests dispatch an amount change and
 * watch the matching particle child switch on and off.
 */
#include "game/UI/PetCare/CareActionButtons.h"

#include "engine/Core/Storage/DataFolder.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::PetCare {

using namespace Engine;

namespace {

// The game's content is mounted first because the button test spawns from a template in it, and
// the data folder is opened before the save module is activated, so that saving starts in this
// test's own folder.
class CareActionButtonsTest : public EngineTest {
protected:
    CareActionButtonsTest() {
        MountGameContent();
        DataFolder::Open(folder.Path());
        Core::SaveGameSystemModule().Activate();
    }

    // Both helpers use the found child unchecked, so the name must exist below the root. A hidden
    // child is still found; it merely reports that it is inactive.
    bool IsShown(const Entity& root, std::string_view name) const { return root.FindBelow(name)->IsActive(); }
    float AlphaOf(const Entity& root, std::string_view name) const {
        return root.FindBelow(name)->GetComponent<Image>()->GetColor().a;
    }
};

TEST_F(CareActionButtonsTest, AButtonShowsItsCountOrElseItsPriceFadedWithTheStoresMarkWhileTheCoinsFallShort) {
    Entity& canvas = Spawn(R"(
        Canvas: {}
        children:
          - template: Pets/Ui/CareItemButton
            name: Play
            PlayButtonView: {button: ., notifierIcon: New, background: [., Face], amountText: Amount/Num,
                             coinPrice: Price, coinPriceText: Price/Num, coinImageGold: Price/Coin,
                             iapIcon: Price/Store, transparencyChildren: [Amount, Price]})");
    Entity& button = *canvas.FindBelow("Play");
    APetCareConsumableButtonView& view = *button.GetComponent<PlayButtonView>();
    struct Case {
        int amount;
        bool canAfford;
        bool isPriced;
        bool isStoreMarked;
        float alpha; ///< Of the coin and of the button's body.
    };
    // One that still holds something looks the same whatever the coins.
    for (const Case& c : {Case{2, true, false, false, 1}, Case{2, false, false, false, 1},
                          Case{0, true, true, false, 1}, Case{0, false, true, true, 0.6f}}) {
        // Both inputs are set before the frame is stepped. With 2 held the button shows its amount
        // at alpha 1 whichever way the coins go. With 0 held the price replaces the amount, and
        // unaffordable coins add the store mark and drop the alpha to 0.6.
        view.SetButtonAmountAvailable(c.amount);
        view.UpdateBuyableState(c.canAfford);
        StepFrames();
        const std::string at = fmt::format("{} held, {}affordable", c.amount, c.canAfford ? "" : "not ");
        EXPECT_EQ(IsShown(button, "Amount"), !c.isPriced) << at;
        EXPECT_EQ(IsShown(button, "Price"), c.isPriced) << at;
        EXPECT_EQ(IsShown(button, "Store"), c.isStoreMarked) << at;
        // The coin sits under the price, so its alpha is compared only in the cases where the
        // price is shown.
        if (c.isPriced) EXPECT_FLOAT_EQ(AlphaOf(button, "Coin"), c.alpha) << at;
        EXPECT_FLOAT_EQ(button.GetComponent<Image>()->GetColor().a, c.alpha) << at;
        EXPECT_FLOAT_EQ(AlphaOf(button, "Face"), c.alpha) << at;
    }

    // The loop's last case leaves the button with none held and too few coins. Switching it off
    // dims the whole price to 0.6. Switching it on restores the price to 1, but the coin must
    // return to 0.6, not 1, because the coins still fall short.
    view.SetButtonInteractable(false);
    EXPECT_FLOAT_EQ(AlphaOf(button, "Price"), 0.6f) << "dimmed while off";
    view.SetButtonInteractable(true);
    EXPECT_FLOAT_EQ(AlphaOf(button, "Price"), 1);
    EXPECT_FLOAT_EQ(AlphaOf(button, "Coin"), 0.6f) << "and faded again as it comes back";
}

TEST_F(CareActionButtonsTest, AButtonWithoutItsCountOrPriceSaysSoOnceWhereItIsMade) {
    Entity& canvas =
        Spawn("{Canvas: {}, children: [{name: Bare, Button: {}, Image: {}, PlayButtonView: {button: .}}]}");
    StepFrames();
    APetCareConsumableButtonView& view = *canvas.FindBelow("Bare")->GetComponent<PlayButtonView>();
    // Three rounds call both setters, yet one line for each missing text is expected, so a setter
    // that logged on its own would raise the count to three. The logged text ends with a space,
    // which the comparison needs.
    for (int i = 0; i < 3; ++i) {
        view.SetButtonAmountAvailable(i);
        view.SetConsumablePrice(100);
    }
    EXPECT_EQ(std::ranges::count(Logged(), "Consumable amount text not set in Bare "), 1);
    EXPECT_EQ(std::ranges::count(Logged(), "CoinPriceText not set in Bare "), 1);
}

TEST_F(CareActionButtonsTest, AGainFliesInWhileThePageShowsAndGoesWhenItHasLanded) {
    Entity& page = Spawn(R"(
        Canvas: {}
        ConsumableVfxListener: {foodBagParticleImage: Food, brushParticleImage: Brush, laserPointerParticleImage: Laser}
        children:
          - {name: Food, active: false, UiParticles: {particles: {duration: 0.1, lifetime: 0.5}}}
          - {name: Brush, active: false, UiParticles: {particles: {duration: 0.1, lifetime: 0.5}}}
          - {name: Laser, active: false, UiParticles: {particles: {duration: 0.1, lifetime: 0.5}}})");
    const Entity& brush = *page.FindBelow("Brush");
    using Velmor::Core::SignalBus;
    // A change of 0 takes the same route as a real gain, so the amount has to be looked at before
    // the particles are switched on.
    SignalBus<PetCareBrushAmountChange>::Dispatch(PetCareBrushAmountChange(0));
    StepFrames();
    EXPECT_FALSE(brush.IsActive()) << "nothing gained";

    SignalBus<PetCareBrushAmountChange>::Dispatch(PetCareBrushAmountChange(3));
    StepFrames();
    EXPECT_TRUE(brush.IsActive());
    EXPECT_TRUE(brush.GetComponent<UiParticles>()->HasInk());
    EXPECT_FALSE(page.FindBelow("Laser")->IsActive());
    // Emission lasts 0.1 seconds and a particle lives 0.5, so the last one is gone after 0.6
    // seconds.
    StepSeconds(0.6);
    EXPECT_FALSE(brush.IsActive()) << "gone once its last has landed";

    // The change is dispatched while the page is inactive and the page is reopened before a frame
    // passes. A listener that kept the gain for later would show the brush here.
    page.SetActive(false);
    SignalBus<PetCareBrushAmountChange>::Dispatch(PetCareBrushAmountChange(3));
    page.SetActive(true);
    StepFrames();
    EXPECT_FALSE(brush.IsActive()) << "what was gained with the page closed is not shown later";
}

}

}
