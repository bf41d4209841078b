/*
 * Runs the level-end screens and the instant revive overlay inside a started game and checks what
 * a player would see, pay and set off. The fixture starts the game, puts the progress at level 5
 * and collects the requests for a next level; a test then shows a panel, clicks buttons found by
 * entity name and lets game time pass. Results are read back from captions, active flags, the
 * wallet, the save and the collected requests. Begin has to run before a test touches a panel or a
 * system, and a remote record has to be stored before the panel that should obey it is shown.
 */
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Text/Text.h"
#include "engine/Scene/Scene.h"
#include "framework/LevelManagement/ILevelManager.h"
#include "game/Core/Events/GameEvents.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Events/SkinProgressEvents.h"
#include "game/Core/Events/UIPreviewPlayerEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Game/LevelManagement/GameController.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/CosmeticsSystem/SkinProgressionSystem.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/SaveGameSystem/SaveUtility.h"
#include "game/UI/LevelEnd/InstantReviveOverlay.h"
#include "game/UI/LevelEnd/LevelFailPanel.h"
#include "game/UI/LevelEnd/LevelSuccessPanel.h"
#include "game/UI/LevelEnd/SimpleLevelFailPanel.h"
#include "game/UI/LevelEnd/SimpleLevelSuccessPanel.h"
#include "platform/Local/LocalSettings.h"
#include "tests/app/GameTest.h"

namespace Ostrand::UI {

using namespace Engine;
using Core::ENextLevelRequestSource, Core::LevelEvents, Core::SaveGameSystem;
using Economy::Currencies, Economy::LevelEndRemoteConfigParameter;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Contains;
using Velmor::LevelManagement::LevelManagerUtility;
using Source = ENextLevelRequestSource;

namespace {

/// The screens as they stand in the base scene, over a player at level 5 (who is offered double coins).
class LevelEndTest : public Mirrowen::GameTest {
protected:
    void Begin() {
        Start();
        level.level = 5;
        Core::ProgressProviderUtility::SetMainLevelsProgressProvider(level);
        Core::ProgressProviderUtility::SetCurrentProgressProvider(level);
        Core::GameEvents::OnNextLevelStart.Subscribe(
            this, [this](ENextLevelRequestSource source) { requests.push_back(source); });
    }

    // The search takes in inactive entities because a panel is looked up before it has been shown.
    // The result is dereferenced at once, so the panel must exist in the scene.
    template <class T> static T& Panel() { return *Scenes::Find<T>(EInclude::Inactive); }
    /// By a name below the panel, then a name below that.
    static Entity& Part(const Component& panel, std::string_view path) {
        Ref<Entity> part = panel.GetEntity();
        // Each name is searched for below the entity found last. "Bar/Caption" and
        // "Double/Caption" therefore reach two different captions, though the last name is the
        // same.
        for (const std::string& name : Text::Split(path, '/')) part = part->FindBelow(name);
        return *part;
    }
    static bool Shows(const Component& panel, std::string_view name) { return Part(panel, name).IsActive(); }
    static std::string Text(const Component& panel, std::string_view name) {
        return Part(panel, name).GetComponent<Label>()->GetText();
    }
    // The wait lets the panel react to the click before the test reads anything. Presses that
    // start an advert pass 4 seconds; a test that needs two clicks with no time between them has
    // to call Click itself.
    static void Press(const Component& panel, std::string_view name, double thenWait = 0.5) {
        Part(panel, name).GetComponent<Button>()->Click();
        StepSeconds(thenWait);
    }

    static int Coins() { return System<Economy::EconomySystem>().GetCurrentCoinAmount(); }
    // Adds to the wallet and does not set it. A negative amount takes coins away.
    static void GiveCoins(int amount) {
        System<Economy::InGameCurrencySystem>().AddCurrency(Currencies::Coins, amount);
    }
    static void Remote(std::string_view key, std::string_view entry) {
        // Doubled braces come out as single ones. The same entry stands three times, so the
        // outcome is the same whichever of the three the selected test group reads.
        StoredSettings::SetString(std::string(key), fmt::format(R"({{"TargetGroupInfos":[{0},{0},{0}]}})", entry));
    }
    /// The bar fills with every win.
    static void FillTheBarAtOnce() { Remote("MysteryBoxRemoteConfigParameter", R"({"BoxOpenInterval":1})"); }

    /// The win pays the level's coins, as the level controller has it done, and the panel shows.
    void PayTheWin() const { Game::GameController::Instance()->GrantLevelEndReward(level.level - 1); }
    // The coins are granted first, so the wallet already holds the win when the panel starts. The
    // 1.5 seconds let the bar finish moving, as callers read its caption and buttons straight
    // away. It may be called again for a second win in the same test.
    LevelSuccessPanel& Win() {
        PayTheWin();
        auto& panel = Panel<LevelSuccessPanel>();
        panel.StartAction();
        StepSeconds(1.5);
        return panel;
    }

    Mirrowen::AtLevel level;
    // In order of arrival, with repeats kept, so a match against one source also proves that the
    // request was not made twice.
    std::vector<ENextLevelRequestSource> requests;
};

TEST_F(LevelEndTest, TheAdvertPaysTheLevelsCoinsOnceMoreAndMovesOn) {
    Begin();
    auto& panel = Win();
    EXPECT_EQ(Coins(), 32);
    // One win moves the bar by a quarter.
    EXPECT_EQ(Text(panel, "Bar/Caption"), "25%");
    // The button names the total after doubling, not the extra: 32 already paid plus 32 for the
    // advert.
    EXPECT_EQ(Text(panel, "Double/Caption"), "Get <sprite index=0>64");
    ASSERT_TRUE(Shows(panel, "Double") && Shows(panel, "NoThanks"));
    EXPECT_FALSE(Shows(panel, "Unlock"));
    // While an offer is open the panel waits for the player and asks for no next level.
    EXPECT_THAT(requests, IsEmpty());

    Press(panel, "Double", 4);
    EXPECT_EQ(Coins(), 64);
    EXPECT_THAT(requests, ElementsAre(Source::SkinProgressContinueButtonClick));
    EXPECT_FALSE(Shows(panel, "Double"));
}

TEST_F(LevelEndTest, ABarThatDidNotFillEndsWithContinue) {
    Begin();
    // With -1 as the start level the double coins are not offered, not even at level 5, so the
    // panel falls back to its continue button.
    Remote("EconomyRemoteConfig_Override", R"({"RewardedAdDoubleCoinsStartLevel":-1})");
    auto& panel = Win();
    ASSERT_TRUE(Shows(panel, "Continue"));
    EXPECT_FALSE(Shows(panel, "Double"));
    Press(panel, "Continue");
    // The second press must add no request, or the game would be told to move on twice.
    Press(panel, "Continue");
    EXPECT_THAT(requests, ElementsAre(Source::SkinProgressContinueButtonClick));
}

TEST_F(LevelEndTest, AFullBarOffersItsBoxWhichIsPaidForOnlyOnce) {
    Begin();
    FillTheBarAtOnce();
    GiveCoins(600);
    auto& panel = Win();
    // Read before the purchase, while the box still holds this skin; the later checks compare
    // against it.
    const Core::SkinRef offered = Core::SkinProgressionSystem::Instance()->NextUnlock();
    ASSERT_TRUE(offered);
    // Declining the double coins leads to the box here, because the bar is full. With a bar that
    // is not full, the same step would be the end of the screen.
    Press(panel, "NoThanks");
    EXPECT_THAT(requests, IsEmpty()) << "The box is still waiting.";
    ASSERT_TRUE(Shows(panel, "Unlock") && Shows(panel, "Purchase") && Shows(panel, "Refuse"));
    EXPECT_EQ(Text(panel, "Purchase/Caption"), "<sprite index=0> 240");

    // Whatever stops the game as the skin is granted finds the coins unpaid on disk: both are saved at once.
    std::optional<int> coinsOnDisk;
    // The handler runs in the middle of the purchase, so it sees the save as it stands at the
    // moment the skin is granted.
    Core::CosmeticEvents::OnCosmeticUnlock.Subscribe(this, [&] {
        coinsOnDisk = Core::SaveUtility::GetCurrencyAmount(Core::SaveGameSystem::GetReadOnlyData(),
                                                           Economy::Currencies::Coins.Id());
    });
    // Two clicks with no time between them, as from a double tap. Were both charged, the wallet
    // would end at 632 - 480 = 152.
    Part(panel, "Purchase").GetComponent<Button>()->Click();
    Part(panel, "Purchase").GetComponent<Button>()->Click();
    StepSeconds(2);
    // 600 given plus 32 won, with the 240 not yet taken off. The optional stays empty if the
    // unlock event does not come, so this line fails in that case too.
    EXPECT_EQ(coinsOnDisk, 632);
    EXPECT_EQ(
        Core::SaveUtility::GetCurrencyAmount(Core::SaveGameSystem::GetReadOnlyData(), Economy::Currencies::Coins.Id()),
        632 - 240);
    EXPECT_EQ(Coins(), 632 - 240);
    // The price rises with the purchase: this box cost 240, the next one costs 400.
    EXPECT_EQ(System<Economy::EconomySystem>().GetMysteryBoxCost().amount, 400);
    EXPECT_TRUE(System<Core::CosmeticsSystem>().IsUnlocked(offered));

    ASSERT_TRUE(Shows(panel, "Equip") && Shows(panel, "DontEquip"));
    Press(panel, "Equip");
    EXPECT_THAT(requests, ElementsAre(Source::SkinUnlockSuccess));
    EXPECT_EQ(System<Core::CosmeticsSystem>().GetCurrentlySelectedSkin(), offered);
}

TEST_F(LevelEndTest, TheCardShowsTheEscapedCatInTheSkinItWearsUntilAFullBarsBoxTakesItsPlace) {
    Begin();
    StepSeconds(3); // A level that loads clears the preview.
    std::vector<Velmor::Core::DefinitionId> previewed;
    // Subscribed after the wait, so previews shown while the level was loading are not recorded.
    Core::UIPreviewPlayerEvents::OnShowPreview.Subscribe(
        this, [&](Core::UICosmeticShowArgs args) { previewed.push_back(args.Skin); });
    auto& panel = Win();
    EXPECT_TRUE(Shows(panel, "Escapee"));
    EXPECT_THAT(previewed, ElementsAre(System<Core::CosmeticsSystem>().GetCurrentlySelectedSkin()->Id()));
    Press(panel, "NoThanks");

    // The first win has already shown the card, so the panel has to turn it off for the box and
    // cannot rely on it being hidden from the start.
    FillTheBarAtOnce();
    auto& full = Win();
    ASSERT_TRUE(Shows(full, "NoThanks"));
    EXPECT_FALSE(Shows(full, "Escapee"));
}

TEST_F(LevelEndTest, ARefusedSkinIsOfferedAgainByTheNextFullBar) {
    Begin();
    FillTheBarAtOnce();
    auto& panel = Win();
    const Core::SkinRef offered = Core::SkinProgressionSystem::Instance()->NextUnlock();
    Press(panel, "NoThanks");
    Press(panel, "Refuse");
    EXPECT_THAT(requests, ElementsAre(Source::SkinUnlockRefuseButtonClick));
    EXPECT_FALSE(System<Core::CosmeticsSystem>().IsUnlocked(offered));

    // The panel is closed before it is started for the second win, so that win begins from a
    // hidden screen.
    panel.CloseNow();
    Win();
    EXPECT_EQ(Core::SkinProgressionSystem::Instance()->NextUnlock(), offered);
}

TEST_F(LevelEndTest, TheBarDropsAChangeWhileItMovesAndAFullBarWithoutASkinFinishes) {
    Begin();
    // Two of four steps are done, so the bar should run from 50% to 75%. The panel is started
    // without paying a win, as coins play no part here.
    SaveGameSystem::Data().UnlockProgress = 2;
    auto& panel = Panel<LevelSuccessPanel>();
    panel.StartAction();
    // Raised before any time has passed, while the bar is still on its way. Had it been taken up,
    // the caption would read 100% and not 75%.
    Core::SkinProgressEvents::OnProgressChange({0, 1, true});
    StepSeconds(1.5);
    EXPECT_EQ(Text(panel, "Bar/Caption"), "75%");
    EXPECT_TRUE(Shows(panel, "Double"));
    EXPECT_THAT(requests, IsEmpty());

    // With no skin left to unlock, a full bar has nothing to offer. It must report that and ask
    // for the next level by itself, or the player would be stuck on the screen.
    SaveGameSystem::Data().NextUnlockIndex = -1;
    Core::SkinProgressEvents::OnProgressChange({0.75f, 1, true});
    StepSeconds(1.5);
    EXPECT_EQ(Text(panel, "Bar/Caption"), "100%");
    EXPECT_THAT(requests, ElementsAre(Source::SkinProgressContinueButtonClick));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Skin progress reached 100% but CosmeticSystem found no skin")));
}

TEST_F(LevelEndTest, TheSimpleScreensPayAndMoveOnByThemselves) {
    Begin();
    Remote("EconomyRemoteConfig_Override", R"({"IsFeatureEnabled":false})");
    // Wins end on the simple screen, whose coins come whatever the economy's switch says.
    Remote("ExperienceReworkRemoteConfigParameter", R"({"LevelEndPanelEnableLevel":9})");
    PayTheWin();
    auto& success = Panel<SimpleLevelSuccessPanel>();
    int finished = 0;
    success.OnActionFinished.Subscribe(this, [&finished] { ++finished; });
    success.StartAction();
    EXPECT_EQ(Coins(), 32);
    EXPECT_EQ(Text(success, "Reward/Amount"), "+32");
    // The two checks bracket the closing: still active after 1.5 seconds, gone after 2.5.
    StepSeconds(1.5);
    EXPECT_TRUE(success.GetEntity().IsActive());
    StepSeconds(1);
    EXPECT_FALSE(success.GetEntity().IsActive());
    EXPECT_EQ(finished, 1);

    auto& fail = Panel<SimpleLevelFailPanel>();
    fail.EnablePanel();
    StepSeconds(2);
    EXPECT_FALSE(fail.GetEntity().IsActive());
    // One request from each screen, and the loss screen's carries the same source as the win
    // screen's.
    EXPECT_THAT(requests, ElementsAre(Source::SimpleLevelSuccessPanel, Source::SimpleLevelSuccessPanel));
}

TEST_F(LevelEndTest, TheFailScreenOffersOneReviveByItsSettingsAndTheWallet) {
    Begin();
    // The screen comes over a level that was being played, and takes it away.
    ASSERT_TRUE(StepUntil([] { return Game::GameController::Instance()->IsLevelRunningNormally(); }));
    struct Row {
        bool coinsOn;
        int wallet;
        int room;
        std::vector<std::string> shown;
    };
    // Without room there is just the large try-again button, whatever the wallet holds. With room,
    // coins are offered if they are switched on and the wallet covers the cost of 200, so 199
    // still gets the advert; the clock comes with either revive.
    const std::vector<Row> rows{
        {false, 500, 0, {"TryAgain"}},
        {false, 500, 2, {"TryAgainSmall", "ReviveAdvert", "Clock"}},
        {true, 199, 2, {"TryAgainSmall", "ReviveAdvert", "Clock"}},
        {true, 200, 0, {"TryAgain"}},
        {true, 200, 2, {"TryAgainSmall", "ReviveCoins", "Clock"}},
    };
    auto& panel = Panel<LevelFailPanel>();
    for (const Row& row : rows) {
        // The inner call builds one entry, with the bool printed as true or false, which is valid
        // JSON; the outer call repeats it for three groups.
        LevelEndRemoteConfigParameter().SetValue(fmt::format(
            R"({{"TargetGroupInfos":[{0},{0},{0}]}})",
            fmt::format(R"({{"ReviveConfigData":{{"isReviveWithCoinsButtonEnabled":{},"reviveCoinCost":200}}}})",
                        row.coinsOn)));
        // Brings the wallet to the row's amount from whatever it holds: going from 500 to 199 adds
        // -301.
        GiveCoins(row.wallet - Coins());
        // The panel is shown again for each row without being closed, so every button has to be
        // decided anew and none may linger from the row before.
        panel.EnablePanel(row.room, Core::ELevelType::MultiStage);
        std::vector<std::string> shown;
        // The names stand in the same order as in the rows, because the lists are compared element
        // by element.
        for (const char* name : {"TryAgain", "TryAgainSmall", "ReviveAdvert", "ReviveCoins", "Clock"})
            if (Shows(panel, name)) shown.emplace_back(name);
        EXPECT_EQ(shown, row.shown) << "coins " << row.coinsOn << ", wallet " << row.wallet << ", room " << row.room;
    }
    EXPECT_EQ(Text(panel, "ReviveCoins/Caption"), "Revive <sprite name=\"Icon_Reward_Coin\"> 200");

    std::vector<std::string> heard;
    LevelEvents::OnReviveLevelRequested.Subscribe(this, [&heard] { heard.emplace_back("revive"); });
    // The level that the screen took away may still be unloading, so the press waits until the
    // level manager is idle.
    ASSERT_TRUE(StepUntil([] { return !LevelManagerUtility::LevelManager()->IsLevelLoadingOrUnloading(); }));
    Press(panel, "ReviveCoins");
    // The last row left 200 in the wallet and the revive cost all of it.
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(heard, ElementsAre("revive"));
}

TEST_F(LevelEndTest, BothLossScreensShowTheCaughtCatInTheSkinItWore) {
    Begin();
    StepSeconds(3); // A level that loads clears the preview.
    auto& cosmetics = System<Core::CosmeticsSystem>();
    const Core::SkinRef worn = cosmetics.GetSkinWithIndex(3);
    // The skin is unlocked before it is equipped, so that the cat can wear it.
    cosmetics.UnlockCosmetic(worn, false);
    cosmetics.EquipCosmetic(worn);
    std::vector<Velmor::Core::DefinitionId> previewed;
    Core::UIPreviewPlayerEvents::OnShowPreview.Subscribe(
        this, [&](Core::UICosmeticShowArgs args) { previewed.push_back(args.Skin); });
    int hidden = 0;
    Core::UIPreviewPlayerEvents::OnHidePreview.Subscribe(this, [&hidden] { ++hidden; });

    auto& panel = Panel<LevelFailPanel>();
    panel.EnablePanel(0, Core::ELevelType::Normal);
    StepSeconds(0.5);
    EXPECT_TRUE(Shows(panel, "Wearer"));
    panel.CloseNow();
    auto& simple = Panel<SimpleLevelFailPanel>();
    simple.EnablePanel();
    StepSeconds(0.5);
    simple.DisablePanel();
    // One preview from each screen, both with the worn skin.
    EXPECT_THAT(previewed, ElementsAre(worn->Id(), worn->Id()));
    EXPECT_EQ(hidden, 2) << "each screen lets the preview go when it closes";
}

TEST_F(LevelEndTest, SkippingIsOfferedAfterTheSecondFailOfAMultiStageLevel) {
    Begin();
    auto& panel = Panel<LevelFailPanel>();
    // Shows the panel anew on each call, so the answer follows the fail count of that moment.
    const auto skipShown = [&](Core::ELevelType type) {
        panel.EnablePanel(0, type);
        return Shows(panel, "Skip");
    };
    // The fails are booked under 4, which is one below the level number 5, just as the win's
    // reward is.
    SaveGameSystem::AddFailCountForNormalLevel(4);
    EXPECT_FALSE(skipShown(Core::ELevelType::MultiStage));
    SaveGameSystem::AddFailCountForNormalLevel(4);
    EXPECT_TRUE(skipShown(Core::ELevelType::MultiStage));
    // The two fails still count here; the level's type alone takes the offer away.
    EXPECT_FALSE(skipShown(Core::ELevelType::Normal));

    auto& overlay = Panel<InstantReviveOverlay>();
    overlay.EnablePanel();
    EXPECT_TRUE(Shows(overlay, "Skip"));
}

TEST_F(LevelEndTest, ARecordWithoutTheGroupsEntryLeavesTheDefaults) {
    // Set before the start, so the game comes up with this group chosen.
    Platform::LocalSettings::Current().testGroup = 3;
    Begin();
    GiveCoins(1000);
    LevelEndRemoteConfigParameter().SetValue(
        R"({"TargetGroupInfos":[{"ReviveConfigData":{"isReviveWithCoinsButtonEnabled":true,"reviveCoinCost":5}}]})");
    // The record's single entry says true and 5. Getting false and 200 shows that a group without
    // an entry falls back to the defaults and does not borrow another group's entry.
    EXPECT_FALSE(LevelEndRemoteConfigParameter::ReviveConfig().isReviveWithCoinsButtonEnabled);
    EXPECT_EQ(LevelEndRemoteConfigParameter::ReviveConfig().reviveCoinCost, 200);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("has no entry for the selected test group")));
}

TEST_F(LevelEndTest, TheOverlayAsksForTheReviveBeforeItHidesAfterAnAdvertButAfterItForCoins) {
    Begin();
    auto& overlay = Panel<InstantReviveOverlay>();
    // The overlay is hidden by its alpha, so the test reads this value to tell whether the player
    // can see it.
    const auto& canvas = *overlay.GetComponent<CanvasGroup>();
    std::vector<float> alphaWhenAsked;
    // Notes how visible the overlay is at the moment the revive is asked for, which is what tells
    // the two orders apart.
    LevelEvents::OnInstantReviveLevelRequested.Subscribe(this, [&] { alphaWhenAsked.push_back(canvas.Alpha()); });
    EXPECT_EQ(canvas.Alpha(), 0);

    LevelEvents::OnRequestInstantRevivePopUpShow();
    ASSERT_TRUE(Shows(overlay, "ReviveAdvert") && Shows(overlay, "TryAgain"));
    EXPECT_FALSE(Shows(overlay, "ReviveCoins"));
    Press(overlay, "ReviveAdvert", 4);
    EXPECT_EQ(canvas.Alpha(), 0);

    LevelEndRemoteConfigParameter().SetValue(
        R"({"TargetGroupInfos":[{"ReviveConfigData":{"isReviveWithCoinsButtonEnabled":true,"reviveCoinCost":200}},
                               {"ReviveConfigData":{"isReviveWithCoinsButtonEnabled":true,"reviveCoinCost":200}},
                               {"ReviveConfigData":{"isReviveWithCoinsButtonEnabled":true,"reviveCoinCost":200}}]})");
    GiveCoins(250);
    LevelEvents::OnRequestInstantRevivePopUpShow();
    ASSERT_TRUE(Shows(overlay, "ReviveCoins") && Shows(overlay, "TryAgainCoins"));
    EXPECT_FALSE(Shows(overlay, "ReviveAdvert"));
    Press(overlay, "ReviveCoins");
    EXPECT_EQ(Coins(), 50);
    // 1 for the advert, where the request came while the overlay was still up; 0 for the coins,
    // where it had already hidden.
    EXPECT_THAT(alphaWhenAsked, ElementsAre(1, 0));
}

TEST_F(LevelEndTest, TheOverlaysCountStandsAtTenWhileHiddenAndStartsAfreshEachTimeItShows) {
    Begin();
    auto& overlay = Panel<InstantReviveOverlay>();
    const auto ring = [&] { return Part(overlay, "Fill").GetComponent<Image>()->FillAmount(); };
    // Longer than the whole count of ten, so a count that ran while hidden would show here.
    StepSeconds(12);
    EXPECT_EQ(Text(overlay, "Seconds"), "10");

    LevelEvents::OnRequestInstantRevivePopUpShow();
    EXPECT_EQ(Text(overlay, "Seconds"), "10");
    EXPECT_EQ(ring(), 1);
    StepSeconds(3.5);
    // 6.5 seconds are left, and the caption shows them as 7.
    EXPECT_EQ(Text(overlay, "Seconds"), "7");

    // Hides the overlay partway through its count, then waits long enough for a count left running
    // to reach its end.
    Press(overlay, "TryAgain", 12);
    EXPECT_EQ(Text(overlay, "Seconds"), "10");
    LevelEvents::OnRequestInstantRevivePopUpShow();
    EXPECT_EQ(Text(overlay, "Seconds"), "10");
    EXPECT_EQ(ring(), 1);
}

}

}
