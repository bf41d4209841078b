/*
 * Drives PetCareSystem mostly through the events that the screens raise, then reads the outcome
 * from the system, the live save data or the file. Happiness and dirt run from 0 to 1. The levels
 * passed to the onboarding rule are indexes from 0, while the foreshadow and rescue levels in the
 * save count from 1. Two clocks are moved separately: WallClock::Jump for the time that wears the
 * kitten down, and StepSeconds for timers and activities. Each test begins with a new save; Start
 * builds the system, and StartCaredFor also skips the lessons.
 */
#include "game/Systems/PetCareSystem/PetCareSystem.h"

#include "engine/Content/Content.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Time/WallClock.h"
#include "framework/Core/Signals/API/ISignalListener.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"
#include "game/Systems/SaveGameSystem/Persistent.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "tests/Support/AtLevel.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::PetCare {

using namespace Engine;
using Core::SaveFileData;
using Core::SaveGameSystem;
using Flow = EPetOnboardingFlowState;

namespace {

/// The amounts of food granted.
struct FoodSignals : Object, Velmor::Core::ISignalListener<PetCareFoodBagAmountChange> {
    // Hears only grants made after it is created, so a test creates it before the step it wants to
    // count.
    FoodSignals() { Velmor::Core::SignalBus<PetCareFoodBagAmountChange>::Subscribe(*this); }
    void OnEventReceived(const PetCareFoodBagAmountChange& change) override { amounts.push_back(change.ChangeAmount); }
    std::vector<int> amounts;
};

class PetCareSystemTest : public EngineTest {
protected:
    PetCareSystemTest() { Open(); }

    /// A new process with a new save.
    void Open() {
        MountGameContent();
        WallClock::Set(DateTime(2026, 6, 15, 12, 0, 0, EDateTimeKind::Utc), TimeSpan::FromHours(2));
        // The count gives each opening its own folder, so a second case in the same test cannot
        // find the first one's save.
        DataFolder::Open(folder / std::to_string(++_opened));
        Core::SaveGameSystemModule().Activate();
        Core::ProgressProviderUtility::SetMainLevelsProgressProvider(&at);
        Velmor::Systems::SystemProvider::Bind(std::make_unique<Customization::CustomizationSystem>(
            Content::Load<Customization::CustomizationSystemConfig>("Configs/PetCare/Customization")));
    }
    // Lets one test run several cases, each on a new save. The system belonged to the process that
    // ended, so Start or StartCaredFor must run again before `system` is used.
    void Reopen() {
        Reboot();
        Open();
    }

    // The provider owns the system; the fixture keeps only a reference to it.
    PetCareSystem& Start() {
        system = Velmor::Systems::SystemProvider::Bind(
            std::make_unique<PetCareSystem>(Content::Load<PetCareSystemConfig>("Configs/PetCare/System")));
        system->StartIt();
        return *system;
    }
    /// What the file holds.
    static SaveFileData Saved() { return Core::Persistent::LoadFile(DataFolder::Path() / "Persistent/data.bin"); }
    static void SetRemote(std::string_view json) { PetCareRemoteConfigParameter().SetValue(std::string(json)); }
    /// A kitten past its lesson, with this happiness and dirt, stamped now.
    PetCareSystem& StartCaredFor(float happiness, float dirtiness, int bags = 0) {
        Start();
        system->Database().SetOnboardingFlowState(Flow::FeedingTutorialDone, true);
        system->Database().SetHappinessValue(happiness, true);
        system->Database().SetDirtynessValue(dirtiness, true);
        system->SetFoodBagCount(bags);
        // Comes last, so that the state follows the values just set.
        system->UpdatePetState();
        return *system;
    }

    Ref<PetCareSystem> system;
    // Its level counts from 1: at 21, the system keeps 20.
    Mirrowen::AtLevel at;

private:
    int _opened = 0;
};

TEST_F(PetCareSystemTest, TheKittenIsTrappedAtTheForeshadowLevelAndRescuedInItsOwnLevel) {
    Start();
    // Levels 1 to 4 leave the feature alone.
    EXPECT_FALSE(system->ApplyOnboardingRuleAndCheckRescueLevel(3));
    EXPECT_EQ(system->PetOnboardingFlowState(), Flow::None);

    // Index 4 is level 5, the foreshadow level. Reaching it saves both level numbers and hands out
    // one food bag, one brush and one laser.
    EXPECT_FALSE(system->ApplyOnboardingRuleAndCheckRescueLevel(4));
    // A reference to the live data, so the checks further down see later changes without fetching
    // it again.
    const SaveFileData& saved = SaveGameSystem::Data();
    EXPECT_EQ(saved.FeedTheKitty_FlowState, 1);
    EXPECT_EQ(saved.FeedTheKitty_TrappedKittyIntroductionLevelNum, 5);
    EXPECT_EQ(saved.FeedTheKitty_KittyRescueLevelNum, 11);
    EXPECT_EQ(system->CurrentFoodBagCount(), 1);
    EXPECT_EQ(system->CurrentBrushCount(), 1);
    EXPECT_EQ(system->CurrentLaserCount(), 1);

    EXPECT_TRUE(system->ApplyOnboardingRuleAndCheckRescueLevel(10)) << "level 11 is the rescue level";
    EXPECT_TRUE(system->IsFeedTheKittyRescueLevelActive());
    system->SetPetRescued();
    EXPECT_FALSE(system->IsFeedTheKittyRescueLevelActive()) << "the level plays on as any other";
    PetCareEvents::OnKittyRescue(1);
    EXPECT_EQ(saved.FeedTheKitty_FlowState, 2);
    EXPECT_FLOAT_EQ(saved.FeedTheKitty_HappinessValue, 0.3f);
    EXPECT_FLOAT_EQ(saved.FeedTheKitty_DirtynessValue, 1);
    EXPECT_FALSE(system->ApplyOnboardingRuleAndCheckRescueLevel(10)) << "a rescued kitten is not rescued again";
}

TEST_F(PetCareSystemTest, WithoutAForeshadowAPlayerPastTheUnlockLevelGetsTheKittenAndEachLoadABundle) {
    // A foreshadow level of -1 means there is none, so the kitten can only come through the unlock
    // level, here 6, which is index 5.
    SetRemote(R"({"TargetGroupInfos": [{"FeatureForeshadowLevel": -1, "FeatureUnlockLevel": 6}]})");
    Start();
    FoodSignals signals;
    EXPECT_TRUE(system->ApplyOnboardingRuleAndCheckRescueLevel(5)) << "level 6 is still the rescue level";
    // Past the unlock level there is no rescue left to play, so the kitten counts as rescued
    // straight away.
    EXPECT_FALSE(system->ApplyOnboardingRuleAndCheckRescueLevel(6));
    EXPECT_EQ(system->PetOnboardingFlowState(), Flow::KittyRescued);
    // Raised by hand so that the next load can show its effect: it puts happiness back to 0.3 and
    // grants one more bag, which makes two grants of 1.
    system->Database().SetHappinessValue(0.8f, true);
    system->ApplyOnboardingRuleAndCheckRescueLevel(7);
    EXPECT_EQ(system->CurrentFoodBagCount(), 2);
    EXPECT_EQ(signals.amounts, (std::vector{1, 1}));
    EXPECT_FLOAT_EQ(system->HappinessValue(), 0.3f) << "the repeat is kept as it was made";
}

TEST_F(PetCareSystemTest, AGrantOnAFullCountStopsThereRatherThanWrap) {
    Start();
    using enum PetCareDataBase::EConsumable;
    // Each count starts at the largest value its type can hold, so that adding even 1 would
    // overflow.
    for (const auto type : {Food, Brush, Laser}) system->Database().SetConsumableCount(type, INT32_MAX, false);
    // What the pet pack gives.
    system->GainFoodWithoutCollecting(10);
    system->GainBrushWithoutCollecting(3);
    system->GainKittyLaserWithoutCollecting(3);
    const SaveFileData saved = SaveGameSystem::GetReadOnlyData();
    EXPECT_EQ(saved.FeedTheKitty_CurrentBagCount, INT32_MAX);
    EXPECT_EQ(saved.FeedTheKitty_CurrentBrushCount, INT32_MAX);
    EXPECT_EQ(saved.FeedTheKitty_CurrentLaserCount, INT32_MAX);
}

TEST_F(PetCareSystemTest, AnUnlockLevelThatIsAMultipleOfFourSavesTheNextAsTheRescueLevel) {
    SetRemote(R"({"TargetGroupInfos": [{"FeatureUnlockLevel": 12}]})");
    // The rescue level is worked out and saved on the foreshadow level, which stays at 5 because
    // this record names only the unlock level.
    Start().ApplyOnboardingRuleAndCheckRescueLevel(4);
    EXPECT_EQ(SaveGameSystem::Data().FeedTheKitty_KittyRescueLevelNum, 13);
    EXPECT_TRUE(system->ApplyOnboardingRuleAndCheckRescueLevel(11));
}

TEST_F(PetCareSystemTest, UnusableRemoteRecordsFallBackToTheDefaultEntry) {
    // Group 2 is stored, so the third record, with a single entry, has nothing for it. In the
    // fourth, the group's own entry exists, but an interval of 0 and a gain of 0 are no use, and
    // the unlock level is left out.
    StoredSettings::SetInt("SelectedTestGroupIndex", 2);
    for (const std::string_view json : {"null", R"({"TargetGroupInfos": null})", R"({"TargetGroupInfos": [{}]})",
                                        R"({"TargetGroupInfos": [{"FoodInterval": 0, "HappinessPerFood": -1},
                                                                 {"FoodInterval": 0, "HappinessPerFood": 0}]})"}) {
        SetRemote(json);
        const PetCareRemoteConfigDataProvider provider;
        EXPECT_EQ(provider.FoodInterval(), 3) << json;
        EXPECT_FLOAT_EQ(provider.HappinessPerFood(), 0.05f) << json;
        EXPECT_EQ(provider.FeatureUnlockLevel(), 11) << json;
    }
    TakeErrors();
    StoredSettings::SetInt("SelectedTestGroupIndex", -1);
    SetRemote(R"({"TargetGroupInfos": [{"FeatureUnlockLevel": 7}, {"FeatureUnlockLevel": 8}]})");
    EXPECT_EQ(PetCareRemoteConfigDataProvider().FeatureUnlockLevel(), 7) << "no group stored reads the first";
    // A record cannot switch these two off.
    SetRemote(R"({"TargetGroupInfos": [{"Is3dKittenEnabled": false, "IsCleanAndPlayEnabled": false}]})");
    EXPECT_TRUE(PetCareRemoteConfigDataProvider().Is3dKittenEnabled());
    EXPECT_TRUE(PetCareRemoteConfigDataProvider().IsCleanAndPlayEnabled());
}

TEST_F(PetCareSystemTest, MoodsFollowTheThresholdsInclusively) {
    Start();
    // A threshold belongs to the lower mood: 0.39 is still Sad and 0.3901 is Soso, just as 0.95 is
    // Happy and 0.96 VeryHappy.
    for (const auto [happiness, mood] : {std::pair(0.0f, EPetState::VerySad),
                                         {0.1f, EPetState::VerySad},
                                         {0.39f, EPetState::Sad},
                                         {0.3901f, EPetState::Soso},
                                         {0.7f, EPetState::Soso},
                                         {0.95f, EPetState::Happy},
                                         {0.96f, EPetState::VeryHappy}})
        EXPECT_EQ(system->GetAvatarStateFromRatio(happiness), mood) << happiness;
}

TEST_F(PetCareSystemTest, TheClockMakesTheKittenSadAndDirtyButNeverTheOtherWay) {
    StartCaredFor(1, 0);
    // An hour takes 0.6 of happiness and adds about a sixth of dirt.
    WallClock::Jump(TimeSpan::FromHours(1));
    system->CheckAndDecreaseHappiness();
    system->CheckAndIncreaseDirtiness();
    EXPECT_NEAR(system->HappinessValue(), 0.4f, 1e-4);
    EXPECT_NEAR(system->GetPetDirtinessValue(), 0.1666f, 1e-4);

    // A clock set back gives nothing back.
    WallClock::Jump(TimeSpan::FromHours(-5));
    system->CheckAndDecreaseHappiness();
    system->CheckAndIncreaseDirtiness();
    EXPECT_NEAR(system->HappinessValue(), 0.4f, 1e-4);
    EXPECT_NEAR(system->GetPetDirtinessValue(), 0.1666f, 1e-4);

    // Busy or dressing, the time waits for the next allowed tick.
    system->SetPetState(EPetState::Eating);
    // Half an hour costs 0.3, which takes 0.4 to 0.1 once the kitten is free again. It is counted
    // from the clock that was set back, so the check made at that earlier time has moved the
    // starting point back with it.
    WallClock::Jump(TimeSpan::FromMinutes(30));
    system->CheckAndDecreaseHappiness();
    EXPECT_NEAR(system->HappinessValue(), 0.4f, 1e-4);
    system->UpdatePetState();
    system->CheckAndDecreaseHappiness();
    EXPECT_NEAR(system->HappinessValue(), 0.1f, 1e-4);
}

TEST_F(PetCareSystemTest, TheTimersTickEveryTenSecondsAndApplyTheTimeAway) {
    StartCaredFor(1, 0);
    SaveGameSystem::Save();
    // Ten hours would take 6 from happiness and add more than 1 of dirt; both stop at their
    // limits, 0 and 1.
    WallClock::Jump(TimeSpan::FromHours(10));
    std::vector<std::pair<float, float>> changes;
    PetCareEvents::OnHappinessValueChange.Subscribe(
        this, [&](float now, float before) { changes.emplace_back(now, before); });
    // Just short of the first tick; the next 0.2 seconds carry it past ten. The whole time away
    // then arrives as a single change, reported as the new value and the one before.
    StepSeconds(9.9);
    EXPECT_TRUE(changes.empty());
    StepSeconds(0.2);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::pair(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(SaveGameSystem::Data().FeedTheKitty_DirtynessValue, 1);
}

TEST_F(PetCareSystemTest, TheWardrobeShowsACleanGladKittenButTheFileKeepsTheRealOne) {
    StartCaredFor(0.4f, 0.7f, 2);
    PetCareEvents::OnCustomizationPanelOpen();
    EXPECT_FLOAT_EQ(system->HappinessValue(), 1);
    // A grant while the wardrobe is open changes the save, so it would be the moment for the shown
    // values to slip in. Only the bag count may move, from 2 to 3.
    system->GainFoodWithoutCollecting(1);
    EXPECT_FLOAT_EQ(SaveGameSystem::Data().FeedTheKitty_HappinessValue, 0.4f);
    EXPECT_FLOAT_EQ(SaveGameSystem::Data().FeedTheKitty_DirtynessValue, 0.7f);
    EXPECT_EQ(SaveGameSystem::Data().FeedTheKitty_CurrentBagCount, 3);
    PetCareEvents::OnCustomizationPanelClose();
    EXPECT_FLOAT_EQ(system->HappinessValue(), 0.4f);
    EXPECT_FLOAT_EQ(system->GetPetDirtinessValue(), 0.7f);
}

TEST_F(PetCareSystemTest, OpeningTheCarePanelDoublesTheDirt) {
    // Twice 0.7 would be 1.4, so the second case shows the stop at 1.
    for (const auto [before, after] : {std::pair(0.4f, 0.8f), {0.7f, 1.0f}}) {
        StartCaredFor(0.5f, before);
        PetCareEvents::OnPetCarePanelShow();
        EXPECT_FLOAT_EQ(system->GetPetDirtinessValue(), after) << before;
        Reopen();
    }
}

TEST_F(PetCareSystemTest, FoodBagsComeOnEveryIntervalFromTheLevelWhereHappinessFirstMaxedOut) {
    Start();
    EXPECT_TRUE(system->ShouldSpawnCatFoodInCurrentLevel(12)) << "before the first full happiness, every level";
    // Counting by the default interval of 3 from 20, bags come at 23 and 26 but not at 21 or 24.
    // Level 17, before the starting point, has one too.
    SaveGameSystem::Data().firstKittyHappinessMaxedLevel = 20;
    for (const auto [level, spawns] : {std::pair(21, false), {23, true}, {24, false}, {26, true}, {17, true}})
        EXPECT_EQ(system->ShouldSpawnCatFoodInCurrentLevel(level), spawns) << level;
}

TEST_F(PetCareSystemTest, TheFirstCareThatFillsTheKittenKeepsItsLevelWithNoPageToShowIt) {
    at.level = 21;
    // One bag adds 0.05, which gives 0.35, so the level stays at -1, meaning none yet.
    StartCaredFor(0.3f, 0, 1);
    PetCareEvents::OnFeedingButtonPress(false);
    EXPECT_EQ(Saved().firstKittyHappinessMaxedLevel, -1) << "a meal that leaves it short";
    Reopen();

    at.level = 21;
    // From 0.9 the bags at hand are more than enough to reach 1. Level 21 is kept as index 20, and
    // it is in the file before any time has passed.
    StartCaredFor(0.9f, 0, 5);
    PetCareEvents::OnFeedingButtonPress(false);
    EXPECT_EQ(Saved().firstKittyHappinessMaxedLevel, 20) << "the index, as the meal starts";
    StepSeconds(4);
    at.level = 25;
    system->SetHappinessValueWithoutEvent(1, true);
    EXPECT_EQ(Saved().firstKittyHappinessMaxedLevel, 20) << "only the first";
}

TEST_F(PetCareSystemTest, TheLessonsAndTheNameAreKeptByTheFeature) {
    StartCaredFor(0.5f, 0);
    system->GainKittyLaserWithoutCollecting(1);
    // The press alone completes the play lesson; the play itself is never started here.
    PetCareEvents::OnPlayTimeButtonPress();
    system->CompletePettingOnboarding();
    system->CompleteCustomizationOnboarding();
    // Giving a name also marks the naming lesson as shown.
    system->SetPetName("Mochi");
    const SaveFileData data = Saved();
    EXPECT_TRUE(data.isPlaytimeOnboardingComplete);
    EXPECT_TRUE(data.isKittyPettingOnboardingComplete);
    EXPECT_TRUE(data.isCustomizationOnboardingComplete);
    EXPECT_EQ(data.kittyName, "Mochi");
    EXPECT_TRUE(data.isKittyNamingOnboardingShown);
}

// --- The activities.

TEST_F(PetCareSystemTest, AMealUsesOnlyTheBagsThatFillTheKitten) {
    struct Case {
        float happiness;
        int bags;
        int bagsLeft;
        float announced;
        float stored;
    };
    // From 0.97 one bag leads to 1.02, which is announced as it is but stored as 1, and nine bags
    // remain. A full kitten still gets its meal but uses no bag, and two bags from 0 give 0.1.
    for (const Case c : {Case{0.97f, 10, 9, 1.02f, 1}, Case{1, 3, 3, 1, 1}, Case{0, 2, 0, 0.1f, 0.1f}}) {
        StartCaredFor(c.happiness, 0, c.bags);
        std::optional<FeedingData> meal;
        PetCareEvents::OnFeedingStart.Subscribe(this, [&](const FeedingData& data) { meal = data; });
        PetCareEvents::OnFeedingButtonPress(false);
        ASSERT_TRUE(meal) << c.happiness;
        EXPECT_NEAR(meal->FinalHappiness, c.announced, 1e-5) << c.happiness;
        // The event tells how many bags there were before the meal, not how many are left.
        EXPECT_EQ(meal->FoodBagCount, c.bags);
        EXPECT_EQ(system->CurrentFoodBagCount(), c.bagsLeft) << c.happiness;
        EXPECT_NEAR(system->HappinessValue(), c.stored, 1e-5) << c.happiness;
        EXPECT_EQ(system->CurrentPetState(), EPetState::Eating);

        meal.reset();
        PetCareEvents::OnFeedingButtonPress(false);
        EXPECT_FALSE(meal) << "no second meal while eating";
        // The handler refers to `meal`, which ends with this round of the loop.
        PetCareEvents::OnFeedingStart.Unsubscribe(this);
        Reopen();
    }
}

// What the room tells the player to bring: one bag fewer leaves the kitten in its mood, that many lift it.
TEST_F(PetCareSystemTest, TheBagsToTheNextMoodAreThoseAMealNeedsToChangeIt) {
    // Feeds the kitten in a process of its own and closes it again, so `system` must not be used
    // after a call until something starts it anew.
    const auto moodAfterMeal = [this](float happiness, int bags) {
        StartCaredFor(happiness, 0, bags);
        PetCareEvents::OnFeedingButtonPress(false);
        const EPetState mood = system->GetCurrentAvatarState();
        Reopen();
        return mood;
    };
    for (const float happiness : {0.0f, 0.1f, 0.3f, 0.35f, 0.39f, 0.4f, 0.69f, 0.94f}) {
        const EPetState mood = StartCaredFor(happiness, 0).GetAvatarStateFromRatio(happiness);
        const int bags = system->FoodBagsToNextMood(happiness);
        Reopen();
        ASSERT_GT(bags, 0) << happiness;
        // Where one bag is enough, one fewer would be no meal at all, so there is nothing to
        // compare.
        if (bags > 1) EXPECT_EQ(moodAfterMeal(happiness, bags - 1), mood) << happiness;
        // Compares the moods as numbers, which relies on EPetState listing them from sad to happy.
        EXPECT_GT(moodAfterMeal(happiness, bags), mood) << happiness;
    }
    // Above 0.95 there is no higher mood, so the answer is 0 bags. At 0.35 one bag reaches 0.4,
    // just over the 0.39 that still counts as Sad.
    EXPECT_EQ(Start().FoodBagsToNextMood(0.96f), 0);
    EXPECT_EQ(system->FoodBagsToNextMood(1), 0);
    EXPECT_EQ(system->FoodBagsToNextMood(0.35f), 1);
}

TEST_F(PetCareSystemTest, TheTutorialMealEndsTheLessonBeforeHappinessChanges) {
    Start();
    // Goes through the real onboarding instead of StartCaredFor, because the lesson needs its
    // state and the single bag it grants.
    system->ApplyOnboardingRuleAndCheckRescueLevel(4);
    system->SetPetRescued();
    system->StartFeedingButtonOnboarding();
    std::optional<int> flowAtMeal;
    // The state is read inside the handler; read after the press, it could not show that the
    // lesson was already over when the meal began.
    PetCareEvents::OnFeedingStart.Subscribe(
        this, [&](const FeedingData&) { flowAtMeal = SaveGameSystem::Data().FeedTheKitty_FlowState; });
    PetCareEvents::OnFeedingButtonPress(false);
    EXPECT_EQ(flowAtMeal, 3);
    EXPECT_FALSE(system->IsShowingFeedingTutorial());
    // The rescue left happiness at 0.3 and the one bag adds 0.05.
    EXPECT_FLOAT_EQ(SaveGameSystem::Data().FeedTheKitty_HappinessValue, 0.35f);
    EXPECT_EQ(SaveGameSystem::Data().FeedTheKitty_CurrentBagCount, 0);
}

TEST_F(PetCareSystemTest, BrushingGivesMoreForAVeryDirtyKittenAndLettingGoEarlyKeepsTheBrush) {
    // Dirt of exactly 0.6 still earns the smaller gain; only more than that counts as very dirty.
    for (const auto [dirt, gain] : {std::pair(0.61f, 0.05f), {0.6f, 0.03f}}) {
        StartCaredFor(0.5f, dirt);
        system->GainBrushWithoutCollecting(1);
        PetCareEvents::OnBrushSpawned();
        EXPECT_EQ(system->CurrentPetState(), EPetState::Brush);
        PetCareEvents::OnBrushStart();
        // A brushing is complete between 2.9 and 3.1 seconds. The brush is spent and the dirt gone
        // then, before the player lets go.
        StepSeconds(3.1);
        EXPECT_EQ(system->CurrentBrushCount(), 0);
        EXPECT_FLOAT_EQ(system->GetPetDirtinessValue(), 0);
        EXPECT_NEAR(system->HappinessValue(), 0.5f + gain, 1e-5) << dirt;
        PetCareEvents::OnBrushStop();
        EXPECT_TRUE(SaveGameSystem::Data().isBrushingOnboardingComplete == false) << "the curtain follows 2 s later";
        StepSeconds(2.1);
        EXPECT_TRUE(SaveGameSystem::Data().isBrushingOnboardingComplete);
        Reopen();
    }

    StartCaredFor(0.5f, 0.8f);
    system->GainBrushWithoutCollecting(1);
    PetCareEvents::OnBrushStart();
    // Let go just too early, the brushing changes neither the brush count nor the dirt.
    StepSeconds(2.9);
    PetCareEvents::OnBrushStop();
    EXPECT_EQ(system->CurrentBrushCount(), 1);
    EXPECT_FLOAT_EQ(system->GetPetDirtinessValue(), 0.8f);
}

TEST_F(PetCareSystemTest, EachPettingOfARunGivesLessAndAnEarlyReleaseNothing) {
    StartCaredFor(0.2f, 0);
    PetCareEvents::OnPetInputPress();
    // Just short of the two seconds that a petting takes, so nothing is gained, and the first full
    // petting below still earns the most.
    StepSeconds(1.9);
    PetCareEvents::OnPetInputRelease();
    EXPECT_FLOAT_EQ(system->HappinessValue(), 0.2f);

    float expected = 0.2f;
    // The gain falls from 0.05 to 0.03 to 0.01 and then stays there, so the four pettings take 0.2
    // to 0.3.
    for (const float gain : {0.05f, 0.03f, 0.01f, 0.01f}) {
        PetCareEvents::OnPetInputPress();
        StepSeconds(2.05);
        expected += gain;
        EXPECT_NEAR(system->HappinessValue(), expected, 1e-5);
        EXPECT_EQ(system->CurrentPetState(), EPetState::Celebrating);
        PetCareEvents::OnPetInputRelease();
        // Long enough for the celebration to end, yet short enough for the next petting to belong
        // to the same run.
        StepSeconds(1.1);
        EXPECT_EQ(system->CurrentPetState(), EPetState::Sad);
    }
}

TEST_F(PetCareSystemTest, APlaySpendsTheLaserOnlyWhenItsLastPounceLands) {
    StartCaredFor(0.5f, 0);
    system->GainKittyLaserWithoutCollecting(1);
    int pounces = 0;
    PetCareEvents::OnPlayAttack.Subscribe(this, [&] { ++pounces; });
    PetCareEvents::OnPlayTimeButtonPress();
    EXPECT_EQ(system->CurrentPetState(), EPetState::Playing);
    PetCareEvents::OnPlayStart();
    StepSeconds(1.5);
    PetCareEvents::OnPlayEnd();
    // Time goes on after the early end to show that no pounce still on its way spends the laser
    // later.
    StepSeconds(10);
    EXPECT_LE(pounces, 2);
    EXPECT_EQ(system->CurrentLaserCount(), 1);

    pounces = 0;
    PetCareEvents::OnPlayTimeButtonPress();
    PetCareEvents::OnPlayStart();
    // Enough time for all four pounces. With the last of them the laser is used up and happiness
    // rises by 0.05.
    StepSeconds(12);
    EXPECT_EQ(pounces, 4);
    EXPECT_EQ(system->CurrentLaserCount(), 0);
    EXPECT_NEAR(system->HappinessValue(), 0.55f, 1e-5);
}

}

}
