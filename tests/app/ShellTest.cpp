/*
 * Drives the game's menus, popups and panels as a player would: entities are looked up by name,
 * buttons clicked, game time stepped, and the visible texts and entity states compared. The
 * fixture builds on GameTest: Begin starts the game and lets half a second pass, LoadLevel
 * announces a level, and Press and Shows act on and read the screen. Content files, remote values
 * and build options are put in place before the game starts. Waits are part of what is tested,
 * since several checks fall between two stages of an animation. NumberCell and NumberList serve
 * the scrolling test alone.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Time/WallClock.h"
#include "engine/Render/Screen.h"
#include "engine/Ui/UiQuery.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Notifiers/NotifierController.h"
#include "framework/UI/Debugging/QueryDebuggerDialog.h"
#include "framework/UI/Layouts/LayoutGroupSizeHandlers.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Core/Signals/ScreenSignals.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"
#include "game/UI/AddressableUI/UIService.h"
#include "game/UI/Base/CountDownLabel.h"
#include "game/UI/Economy/CurrencyDisplays.h"
#include "game/UI/Economy/FlyingBonusUI.h"
#include "game/UI/Onboarding/OnboardingWithHole.h"
#include "game/UI/Popup/UIOfferRVPopup.h"
#include "game/UI/RewardPanel/RewardPanel.h"
#include "platform/Local/LocalRemoteConfig.h"
#include "platform/Local/LocalSettings.h"
#include "tests/app/GameTest.h"

#include <numeric>

namespace Ostrand::UI {

using namespace Engine;
using testing::AllOf, testing::IsEmpty, testing::Not;
using testing::Contains, testing::Each, testing::ElementsAre, testing::HasSubstr;
using Velmor::Core::SignalBus;

namespace {

struct NumberCell final : Velmor::UI::ACellViewOf<int> {
    void UpdateView() override { shown = Data(); }
    // Starts at -1, which is no row, so a cell that was never given data cannot pass for row 0.
    int shown = -1;
};
struct NumberList final : Velmor::UI::PooledScrollView<NumberCell> {};
ENGINE_TYPE(NumberCell, Velmor::UI::ACellViewOf<int>);
ENGINE_TYPE(NumberList, Velmor::UI::PooledScrollView<NumberCell>);

class ShellTest : public Mirrowen::GameTest {
protected:
    void Begin() {
        Start();
        StepSeconds(0.5);
    }

    // Takes the level's number as players see it, while the event takes an index from zero: level
    // 2 is sent as 1. The provider must hold the number and be set as both the main and the
    // current one before the event goes out, so that listeners find the new level there.
    void LoadLevel(int number) {
        level.level = number;
        Core::ProgressProviderUtility::SetMainLevelsProgressProvider(level);
        Core::ProgressProviderUtility::SetCurrentProgressProvider(level);
        Core::LevelEvents::OnNormalLevelSceneLoaded(number - 1);
        StepSeconds(0.5);
    }

    // Repeats the entry for three target groups, so the value is the same whichever of them
    // applies. Doubled braces are literal ones in fmt, so an entry E is stored as
    // {"TargetGroupInfos": [E, E, E]}. Call it before the game starts.
    static void Remote(std::string_view key, std::string_view entry) {
        Platform::LocalRemoteConfig::StoreValue(key, fmt::format(R"({{"TargetGroupInfos": [{0}, {0}, {0}]}})", entry));
    }

    // Compares whole texts, not parts of them: "100" is not found in "+100" or "1000". The checks
    // for a count in progress rest on this.
    static bool Shows(std::string_view text) {
        return std::ranges::count(UiQuery::Visible(), text, &VisibleElement::text) != 0;
    }

    // The named entity must be in the scene and carry a Button. The wait after the click is in
    // seconds and gives whatever the click opens or closes time to play.
    static void Press(std::string_view name, double thenWait = 0.5) {
        Scenes::FindByName(name)->GetComponent<Button>()->Click();
        StepSeconds(thenWait);
    }

    Mirrowen::AtLevel level;
};

TEST_F(ShellTest, TheShopOpensAtLevelTwoAndChallengesSayWhenTheyDo) {
    Begin();
    LoadLevel(1);
    Press("ChallengeTab");
    EXPECT_TRUE(Shows("Opens at level 26"));

    LoadLevel(2);
    EXPECT_EQ(Scenes::FindByName("ShopTab")->GetComponent<CanvasGroup>()->Alpha(), 1);
    Press("ShopTab");
    EXPECT_THAT(Logged(), Contains(HasSubstr("QM00071")));
    EXPECT_TRUE(Shows("No adverts"));
}

TEST_F(ShellTest, UnusableRemoteValuesLeaveTheDefaults) {
    // Three ways for a value to be of no use: no object at all, an object without a list, and a
    // list without entries. Each gets a full run of its own, from the stored values to Quit.
    for (const char* stored : {"null", R"({"TargetGroupInfos": null})", R"({"TargetGroupInfos": []})"}) {
        for (const char* key : {"NavBarRemoteConfig", "ChallengeLevelRemoteConfigParameter",
                                "NoInternetRemoteConfigParameter", "MainCharacterSelectionConfigParameter"})
            Platform::LocalRemoteConfig::StoreValue(key, stored);
        Begin();
        LoadLevel(1);
        Press("ChallengeTab");
        EXPECT_TRUE(Shows("Opens at level 26")) << stored;
        Quit();
        // Each also holds for an empty list, so Not(IsEmpty()) is needed to prove that the bad
        // values were reported at all.
        EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("Failed to convert Json data"))));
    }
}

TEST_F(ShellTest, AGainShowersOnceAndCountsAfterAPause) {
    Launch();
    auto& wallet = System<Economy::InGameCurrencySystem>();
    wallet.AddCurrency(Economy::Currencies::Coins, 100);
    // Waits for the first gain to be fully counted, so that its animation cannot mix with the one
    // measured below.
    StepUntil([] { return Shows("100"); });
    int showers = 0;
    // Subscribed only after the first gain is on show, so the count covers just the gain of 50 and
    // the purchase.
    Scenes::FindByName("Shower")->GetComponent<UiParticles>()->OnLastParticleFinished.Subscribe(this,
                                                                                                [&] { ++showers; });

    wallet.AddCurrency(Economy::Currencies::Coins, 50);
    // The old amount stands for the first 0.75 seconds. At about 1.05 seconds the label is between
    // 100 and 150, and at about 1.35 it has arrived.
    StepSeconds(0.75);
    EXPECT_TRUE(Shows("100"));
    StepSeconds(0.3);
    EXPECT_FALSE(Shows("100") || Shows("150"));
    StepSeconds(0.3);
    EXPECT_TRUE(Shows("150"));

    StepSeconds(1);
    // Spending changes the number, 150 - 30 = 120, but sets off no shower, so the count stays at
    // one.
    wallet.TryPurchase(Economy::Currencies::Coins, 30);
    StepSeconds(3);
    EXPECT_TRUE(Shows("120"));
    EXPECT_EQ(showers, 1);
}

TEST_F(ShellTest, TheRewardPanelShowsAnItemAndThenItsClaimButton) {
    WriteContent("Food.yaml", "{type: ItemRewardDefinition, amount: 5, rewardImage: Icons/Heart}");
    Begin();
    int closings = 0;
    RewardPanel::Instance()
        ->Show(false, [&] { ++closings; })
        .InitReward(Content::Load<Core::ItemRewardDefinition>("Food"));
    // The item is on show at 0.9 seconds and its button is not; by 1.1 seconds the button can be
    // pressed. The other reward tests wait 1.1 seconds for the same reason.
    StepSeconds(0.9);
    EXPECT_TRUE(Shows("+5"));
    EXPECT_FALSE(Shows("Claim"));
    StepSeconds(0.2);
    Press("Claim");
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(RewardPanel::Instance()->GetEntity().IsActive());
}

TEST_F(ShellTest, TheRewardPanelSaysWhatAGiftOfCoinsFoodOrClothesWas) {
    Begin();
    // Three of the Christmas tree's gifts.
    for (const auto& [id, text] : {std::pair(2504, "×200"), {2505, "×3"}, {2503, "Red Scarf"}}) {
        const Ref<Velmor::Rewards::ARewardDefinition> gift =
            Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition>(Velmor::Core::DefinitionId(id)).Resolve();
        // Ends the test here on an unknown id, because the next line dereferences the gift.
        ASSERT_TRUE(gift) << id;
        RewardPanel::Instance()->Show(true).InitReward(*gift);
        StepSeconds(1.1);
        EXPECT_TRUE(Shows(text)) << id;
        EXPECT_TRUE(Shows("For you!")) << id;
        Press("Claim");
    }
}

TEST_F(ShellTest, ASkinComesOutOfItsBoxAndCanBeWorn) {
    Begin();
    auto& cosmetics = System<Core::CosmeticsSystem>();
    RewardPanel::Instance()->Show().InitMysteryBoxReward(cosmetics.GetCosmeticById("Pirate"));
    StepSeconds(1.1);
    // The longer wait covers the opening of the box, after which the Equip button is there to
    // press.
    Press("Open", 1.6);
    Press("Equip");
    EXPECT_EQ(cosmetics.CurrentSkinId(), "Pirate");
}

TEST_F(ShellTest, APanelThatIsDeactivatedWhileClosingCanBeClosedAgain) {
    Begin();
    Press("SettingsButton");
    UIGroup& settings = *Scenes::FindByName("Settings")->GetComponent<UIGroup>();
    // Calls the close handler by its name through the type's reflection, so renaming
    // OnBtnCloseClick breaks this test at run time and not at build time.
    const auto pressClose = [&] { TypeOf<UIGroup>().FindMethod("OnBtnCloseClick")->Call(settings); };
    pressClose();
    StepSeconds(0.27);
    EXPECT_EQ(settings.GetEntity().FindBelow("Card")->GetComponent<Animator>()->CurrentState().Name(), "Gone");
    // Cuts in when the card has already reached its last state but before the panel has put itself
    // away. The close further down must still run to its end, so nothing of this interrupted one
    // may linger across Show.
    settings.GetEntity().SetActive(false);

    settings.Show();
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("Vibration"));
    pressClose();
    StepSeconds(0.4);
    EXPECT_FALSE(settings.GetEntity().IsActive());
}

TEST_F(ShellTest, TheCurtainsCallBackWhenClosedAndWhenOpenAgain) {
    Begin();
    std::string calls;
    // The first callback is for closed curtains, the second for open ones. Both append to one
    // string, so the checks cover their order and that each ran once.
    SignalBus<Core::StartCurtainAnimationSignal>::Dispatch({{}, [&] { calls += "closed "; }, [&] { calls += "open"; }});
    StepSeconds(0.25);
    StepSeconds(0.25);
    EXPECT_EQ(calls, "closed ");
    StepSeconds(1);
    EXPECT_EQ(calls, "closed open");
    const Ref<Entity> hit = UiQuery::HitTest(Screen::Size() / 2.0f);
    // A hit on nothing yields an empty name, which fails the comparison instead of dereferencing
    // an empty reference.
    EXPECT_EQ(hit ? hit->Name() : "", "InputView") << "Only the game field is under the middle of the screen.";
}

TEST_F(ShellTest, OnlyWhatIsInTheOnboardingHoleCanBeReached) {
    Begin();
    Entity& button = *Scenes::FindByName("ClosetTab");
    const Vec3 middle(UiRect::Of(button).ScreenRect().Center(), 0);
    // The search includes inactive entities because the onboarding is not active until it is
    // shown. The hole is centred on the closet's tab, so that tab stays reachable while its
    // neighbour is covered.
    Scenes::Find<OnboardingWithHole>(EInclude::Inactive)
        ->ShowOnboarding(middle, Vec2(250), true, {{Vec3(Screen::Size() / 2.0f, 0), {700, 200}, "Dress up here"}});
    StepSeconds(0.5);
    EXPECT_TRUE(UiQuery::Reaches(middle, button));
    Entity& other = *Scenes::FindByName("HomeTab");
    EXPECT_FALSE(UiQuery::Reaches(UiRect::Of(other).ScreenRect().Center(), other));
}

TEST_F(ShellTest, ACatIsPickedOnceAtTheConfiguredLevel) {
    Remote("MainCharacterSelectionConfigParameter",
           R"({"IsMainCharacterSelectionPanelEnabled": true, "MainCharacterSelectionPanelAppearLevel": 2})");
    Begin();
    LoadLevel(1);
    EXPECT_FALSE(Shows("Pick your cat"));
    LoadLevel(2);
    Press("TuxedoChoice");
    Press("LetsGo", 2.1);
    EXPECT_EQ(System<Core::CosmeticsSystem>().CurrentSkinId(), "Tuxedo");
    // The same level comes up again with the choice already made, so the configured level alone
    // must not bring the panel back.
    LoadLevel(2);
    EXPECT_FALSE(Shows("Pick your cat"));
}

TEST_F(ShellTest, GoingOfflineIsToldUntilARetrySucceeds) {
    Remote("NoInternetRemoteConfigParameter", R"({"IsFloatingTextEnabled": true, "IsPopupEnabled": true})");
    Begin();
    SignalBus<Core::NoInternetPopupSignal>::Dispatch();
    StepSeconds(0.5);
    EXPECT_TRUE(Shows("No connection"));
    // The floating text is there at 0.5 seconds and has gone by 3.9.
    StepSeconds(3.4);
    EXPECT_FALSE(Shows("No connection"));

    // The services' own strip says so too, with a button of the same name: this is the shell's.
    Platform::LocalSettings::Current().answers["network"] = Platform::EAnswer::Fail;
    LoadLevel(1);
    const Ref<Entity> strip = Scenes::FindByName("NoInternet")->FindBelow("Popup");
    // Looks for the button below the strip. Press searches by name alone and could click the other
    // button called Retry.
    const auto pressRetry = [&] {
        strip->FindBelow("Retry")->GetComponent<Button>()->Click();
        StepSeconds(0.5);
    };
    // The first retry meets a failing network and must leave the strip up; only the second, after
    // the answer is changed, takes it down.
    pressRetry();
    EXPECT_TRUE(strip->IsActive());
    Platform::LocalSettings::Current().answers["network"] = Platform::EAnswer::Ok;
    pressRetry();
    EXPECT_FALSE(strip->IsActive());
}

TEST_F(ShellTest, TheAdvertOfferAnswersWhetherItWasWatched) {
    Begin();
    StepSeconds(2);
    std::vector<bool> answers;
    UIOfferRVPopup::Instance()->OnClose.Subscribe(
        this, [&](const RVPopupCallback& answer) { answers.push_back(answer.IsSuccess); });
    for (const char* button : {"PlainButton", "AdvertButton"}) {
        Entity& popup = UIOfferRVPopup::Instance()->Show({.EventPlacement = "Test"}).GetEntity();
        StepSeconds(0.5);
        popup.FindBelow(button)->GetComponent<Button>()->Click();
        // Waits until the popup has put itself away, so that the second Show starts from a closed
        // one.
        StepUntil([&] { return !popup.IsActive(); });
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(ShellTest, OverlappingRequestsShareOneScreenAndLeaveNothingBehind) {
    WriteContent("Sheet.yaml", "DefaultAddressableUI: {}");
    WriteContent("Definitions/Sheet.yaml", "{type: AddressableUIDefinition, id: 9000, uiRef: Sheet}");
    playsLevels = false;
    Launch();
    const UIDefinitionRef sheet(9000);
    auto& service = System<UIService>();
    // Asked for straight after launch, before the base scene and its main canvas exist: the result
    // is empty and one error is logged. Taking the error here keeps it out of later checks.
    EXPECT_FALSE(service.OpenUIAsync<IAddressableUI>(sheet).Result());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no main canvas")));

    StepUntil(IsInBaseScene);
    // The baseline is taken once the base scene stands, so what the scene itself holds is not
    // counted as a leak at the end.
    const int operations = Catalogue::LiveOperationCount();
    const auto first = service.OpenUIAsync<IAddressableUI>(sheet);
    // Asked for before any frame has run, so the first request is still under way. Both must end
    // with the same screen, and each is matched by a close of its own.
    const auto second = service.OpenUIAsync<IAddressableUI>(sheet);
    StepFrames(3);
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(first.Result(), second.Result());
    service.CloseUIAsync(sheet);
    service.CloseUIAsync(sheet);

    AddressableUI loader(sheet, {});
    // Two loads in a row hand back the same operation, so a single unload releases it.
    EXPECT_EQ(loader.LoadUIAsync(), loader.LoadUIAsync());
    loader.UnloadUI();
    StepFrames(3);
    EXPECT_FALSE(Scenes::Find<DefaultAddressableUI>(EInclude::Inactive));
    EXPECT_EQ(Catalogue::LiveOperationCount(), operations);
}

TEST_F(ShellTest, TenThousandRowsAreShownByOnePoolAtAnyOffset) {
    WriteContent("Row.yaml", "{UiRect: {size: [0, 100]}, Button: {}, NumberCell: {clickArea: .}}");
    Launch();
    Entity& screen = Spawn(R"(
        Canvas: {}
        children:
          - UiRect: {size: 850}
            ScrollView: {content: Rows}
            NumberList: {scrollRect: ., cellPrefab: {template: Row}}
            children: [{name: Rows, UiRect: {anchor: TopEdge}}]
    )");
    std::vector<int> numbers(10'000);
    // Row n holds the number n, so what a cell shows is also the row it stands for.
    std::iota(numbers.begin(), numbers.end(), 0);
    screen.GetComponentBelow<NumberList>()->SetData(numbers);
    ScrollView& view = *screen.GetComponentBelow<ScrollView>();

    // The step from 0.5 to 0.49991 moves the content by about 90 units, less than one row, while
    // the others are long jumps in both directions.
    for (const float place : {1.0f, 0.5f, 0.49991f, 0.0f, 0.73f}) {
        view.SetNormalizedPosition({0, place});
        StepFrames(2);
        std::set<int> rows;
        for (const Ref<NumberCell>& cell : screen.GetComponentsBelow<NumberCell>()) {
            // Rows are 100 apart below a margin of 30: row 3 lies at -330.
            EXPECT_NEAR(UiRect::Of(cell->GetEntity()).AnchoredPosition().y, -30 - 100 * cell->shown, 1);
            rows.insert(cell->shown);
        }
        // Works out which rows the 850 high view must cover. With the content at 1081, top is 1051
        // and rows 10 to 19 are needed, ten in all, which is the size of the pool. At the very
        // start top is -30, which integer division turns into row 0; at the end the last row,
        // 9999, is the limit.
        const int top = static_cast<int>(view.GetContent().AnchoredPosition().y) - 30;
        for (int row = top / 100; row <= std::min((top + 849) / 100, 9'999); ++row)
            EXPECT_TRUE(rows.contains(row)) << row;
        EXPECT_EQ(view.GetContent().GetEntity().ChildCount(), 10);
    }

    const Ref<NumberCell> cell = screen.GetComponentBelow<NumberCell>();
    cell->Clear();
    EXPECT_FALSE(cell->GetEntity().IsActive());
}

TEST_F(ShellTest, AFlyingBonusLeavesNothingBehind) {
    Begin();
    Entity& screen =
        Spawn("{Canvas: {sortOrder: 1}, children: [{template: Shell/FlyingBonus/Label, Label: {text: x2}}]}");
    screen.GetComponentBelow<FlyingBonusUI>(EInclude::Inactive)->StartIt({-300, -300}, {300, 600}, 1);
    StepSeconds(0.5);
    EXPECT_GT(screen.ChildCount(), 1);
    // The screen began with the label as its one child, so a count of zero means that the label is
    // gone as well as what was spawned beside it.
    StepSeconds(1.1);
    EXPECT_EQ(screen.ChildCount(), 0);
}

TEST_F(ShellTest, AHintLastsFromOneActionToAnother) {
    Launch();
    Entity& hint = Spawn("OnboardingObject: {activationConstant: EnterPortal, deActivationConstant: BreakWall}");
    for (const auto& [action, isShown] :
         {std::pair("EatCatFood", false), {"EnterPortal", true}, {"BreakWall", false}}) {
        Velmor::Notifiers::NotifierController::AddNotifier("IN_GAME_ACTIONS", action);
        // Checked without stepping a frame, so the hint must react within AddNotifier itself. The
        // first action matches neither constant and leaves it hidden.
        EXPECT_EQ(hint.IsActive(), isShown) << action;
    }
}

TEST_F(ShellTest, AColumnGrowsWithTheGridInsideIt) {
    using namespace Velmor::Layouts;
    Entity& column = Spawn(R"(
        UiRect: {size: 500}
        ColumnLayout: {spacing: 10}
        VerticalLayoutGroupSizeHandler: {}
        children:
          - {UiRect: {}, GridLayout: {columns: 2, cellSize: 100, spacing: 20}, GridLayoutGroupSizeHandler: {}}
          - {UiRect: {}, RowLayout: {}, HorizontalLayoutGroupSizeHandler: {}}
    )");
    const auto grid = column.GetComponentBelow<GridLayoutGroupSizeHandler>();
    const auto empty = column.GetComponentBelow<HorizontalLayoutGroupSizeHandler>();
    // The column is set up before the grid has its cells, so it must grow when the grid does.
    // Three cells in two columns make two rows: 2 * 100 + 20 = 220. The spacing of 10 and the
    // empty row's height of 0 bring the column to 230.
    column.GetComponent<ALayoutGroupSizeHandler>()->Initialize({grid, empty});
    grid->Initialize({empty, empty, empty});
    EXPECT_EQ(UiRect::Of(column).SizeDelta(), Vec2(500, 230));
}

TEST_F(ShellTest, ACountDownKeepsItsLastText) {
    Begin();
    Entity& clock = Spawn("{Label: {}, CountDownLabel: {countDownText: .}}");
    // 93,784 seconds are 26 hours, 3 minutes and 4 seconds; hours run past 24 instead of turning
    // into days. The jump of two days passes the end, and the text must stay as it was.
    clock.GetComponent<CountDownLabel>()->SetTimeFinished(WallClock::UtcNow() + TimeSpan::FromSeconds(93'784), true);
    clock.GetComponent<CountDownLabel>()->StartCountDown();
    WallClock::Jump(TimeSpan::FromDays(2));
    StepSeconds(2);
    EXPECT_EQ(clock.GetComponent<Label>()->GetText(), "26:03:04");
}

TEST_F(ShellTest, TestersCanSearchTheRecordedEvents) {
    // Must be set before Begin, as the build's kind is part of the options that the game starts
    // with.
    options.info.isDevelopmentBuild = true;
    Begin();
    Press("ShopTab");
    Press("ClosetTab");
    Press("Activator");
    Scenes::Find<Velmor::UI::QueryDebuggerCellView>()->GetComponent<Button>()->Click();
    StepFrames();
    const Ref<TextInput> search = Scenes::FindByName("Search")->GetComponent<TextInput>();
    // Setting the text does not search yet; the submit does. The rows show an event's number
    // without its letters, so the checks look for "00075" alone.
    search->SetText("(id=QM00075)");
    search->OnSubmit("");
    StepSeconds(0.2);
    EXPECT_TRUE(Shows("00075"));
    EXPECT_FALSE(Shows("00072"));
}

}

}
