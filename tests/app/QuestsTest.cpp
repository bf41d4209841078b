/*
 * Drives the daily quests, their prize chest and the save that holds both, with the game's own
 * level play switched off and the level signals raised by hand. A test sets the level through the
 * fixture, loads it, and then reads the outcome from the save, the live handler, the coin balance
 * or the log. The game has to be started before a system is asked for, and a level loaded before a
 * quest is looked up. Some tests quit and start again in one body, and these depend on what the
 * save, the stored settings and the log carry over. The closing test needs no game and checks two
 * text helpers.
 */
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "framework/Core/Signals/API/ISignalListener.h"
#include "framework/LevelManagement/ILevelManager.h"
#include "framework/LevelManagement/MainLevelCollection.h"
#include "framework/TestGroups/TestGroupSelectorUtility.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrency.h"
#include "game/Systems/QuestSystem/Core/DailyQuestHandler.h"
#include "game/Systems/QuestSystem/Quests/QuestTypes/QuestTypes.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/SaveGameSystem/SaveUtility.h"
#include "game/UI/Quests/DailyQuestPopUp.h"
#include "tests/app/GameTest.h"

namespace Ostrand::Quests {

using namespace Engine;
using Core::SaveGameSystem;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not;

namespace {

// Belongs to the fixture and not to the running game, so the count outlives a Quit and has to be
// reset by hand between two runs in one test.
struct InitializedCounter final : Object, Velmor::Core::ISignalListener<Core::DailyQuestInitializedSignal> {
    void OnEventReceived(const Core::DailyQuestInitializedSignal&) override { ++count; }
    int count = 0;
};

// Ids of the shipped quests.
constexpr int Win2Levels = 282682159;
constexpr int Win3Levels = 900857632;
constexpr int Win5Levels = 263476316;
// Not in the set that level 8 brings, so its presence shows that a quest came from the save and
// not from the day's set.
constexpr int Guard1 = 1264290944;

/// The shipped game without its level loop: a level "loads" when the test says so.
class QuestsTest : public Mirrowen::GameTest {
protected:
    QuestsTest() { playsLevels = false; }

    // The game is handed the address of the fixture's level, so later writes to at.level reach it
    // without registering again. The counter subscribes last, so a signal raised during Start is
    // not counted.
    void StartAt(int level) {
        Start();
        at.level = level;
        Core::ProgressProviderUtility::SetMainLevelsProgressProvider(&at);
        Velmor::Core::SignalBus<Core::DailyQuestInitializedSignal>::Subscribe(initialized);
    }
    // Levels count from 1 here while the event takes an index from 0: LoadLevel(8) announces index
    // 7, the one whose set is dealt. The level is written first, so that handlers of the event
    // already read the new one.
    void LoadLevel(int level) {
        at.level = level;
        Core::LevelEvents::OnNormalLevelSceneLoaded(level - 1);
    }
    static DailyQuestHandler& Daily() { return *System<QuestSystem>().GetQuestHandler<DailyQuestHandler>(); }
    // Reads the save and not the live handler, and keeps the stored order, so ElementsAre also
    // checks the order of the quests.
    static std::vector<int> SavedIds() {
        std::vector<int> ids;
        for (const QuestSaveData& quest : SaveGameSystem::Data().activeDailyQuests)
            ids.push_back(quest.questDefinitionID);
        return ids;
    }
    static int Coins() { return System<Economy::EconomySystem>().GetCurrentCoinAmount(); }
    // Replaces the whole record. Its list holds one entry for each test group, so tests repeat a
    // value three times to make it hold whichever group is selected.
    static void SetTuning(std::string_view json) {
        StoredSettings::SetString("QuestSystemRemoteConfigParameter", json);
    }
    // Counts log lines, so a line that holds the id twice counts once. The log is kept across a
    // Quit, so a test with several runs has to compare with a count taken earlier.
    int Tracked(std::string_view id) const {
        return static_cast<int>(std::ranges::count_if(
            Logged(), [&](const std::string& line) { return line.find(id) != std::string::npos; }));
    }

    Mirrowen::AtLevel at;
    InitializedCounter initialized;
};

TEST_F(QuestsTest, QuestsComeOnTheUnlockLevelWithTheSetOfItsIndexAndALevelWithoutOneHasNone) {
    StartAt(7);
    LoadLevel(7);
    EXPECT_EQ(initialized.count, 0);
    EXPECT_THAT(SavedIds(), IsEmpty());
    EXPECT_FALSE(Daily().GetMegaPrize());

    LoadLevel(8);
    EXPECT_EQ(initialized.count, 1);
    EXPECT_THAT(SavedIds(), ElementsAre(Win2Levels, Win3Levels, Win5Levels));
    // The chest is saved as soon as the quests come, empty and in progress, before any quest is
    // claimed.
    EXPECT_EQ(SaveGameSystem::Data().dailyQuestMegaPriceProgress,
              (QuestMegaPriceSaveData{0, EQuestMegaPriceState::InProgress}));
    EXPECT_EQ(Daily().GetQuestSystemInfo(), "active");

    // Quests unlocked from the first level: a new day on one of the levels before the sets begin has nothing, but the
    // chest and the signal stay.
    SetTuning(R"({"TargetGroupInfos":[{"featureUnlockLevel":1},{"featureUnlockLevel":1},{"featureUnlockLevel":1}]})");
    LoadLevel(2);
    // Begins a new day at level 2, index 1. That index has no set, so the three quests saved at
    // level 8 go away.
    Daily().RefreshQuests();
    EXPECT_THAT(SavedIds(), IsEmpty());
    LoadLevel(3);
    EXPECT_TRUE(Daily().GetMegaPrize());
    // The count stood at 1 after level 8, so two more signals came although neither of the later
    // levels has quests.
    EXPECT_EQ(initialized.count, 3);
    // The chest is there at this point, so "inactive" goes with the empty list of quests and not
    // with a lack of a chest.
    EXPECT_EQ(Daily().GetQuestSystemInfo(), "inactive");
}

// Past the last level the looping levels come round, in the order of their seed, and each brings its own set again.
TEST_F(QuestsTest, PastTheLastLevelEachLevelThatComesRoundBringsItsSet) {
    StartAt(8);
    LoadLevel(8);
    const auto& levels = *Velmor::LevelManagement::LevelManagerUtility::LevelManager()
                              ->GetSelectedLevelCollection<Velmor::LevelManagement::MainLevelCollection>();
    // Deals a new day's set without loading a level: the handler is already running since level 8
    // was loaded, and a refresh reads the level from the provider.
    const auto setOfDayAt = [&](int levelIndex) {
        at.level = levelIndex + 1;
        Daily().RefreshQuests();
        return SavedIds();
    };
    const int count = static_cast<int>(levels.LevelDefinitions().size());
    // Covers two full rounds past the end: a list of 10 levels would be tested at indexes 10 to
    // 29.
    for (int index = count; index < 3 * count; ++index) {
        // Going from index to id and back turns an index past the end into the list position of
        // the level that is really played there.
        const int played = levels.GetLevelListIndexFromId(levels.GetLevelIdFromListIndex(index));
        // Kept as a copy, because the second call to setOfDayAt below overwrites the saved quests.
        const std::vector<int> set = setOfDayAt(index);
        EXPECT_THAT(set, Not(IsEmpty())) << "level index " << index;
        EXPECT_EQ(set, setOfDayAt(played)) << "level index " << index << " plays that of " << played;
    }
}

TEST_F(QuestsTest, EitherFeatureSwitchedOffKeepsQuestsAway) {
    for (const std::string_view key : {"QuestSystemRemoteConfigParameter", "EconomyRemoteConfig"}) {
        SCOPED_TRACE(key);
        // The two records spell the switch with a different first letter, so each key needs its
        // own name.
        const std::string off = key == "EconomyRemoteConfig" ? "IsFeatureEnabled" : "isFeatureEnabled";
        StartAt(8);
        // Doubled braces come out of the format as single ones, and {0} is the switch's name in
        // all three group entries. The record is written before the level loads, as that is when
        // quests would come.
        StoredSettings::SetString(
            key, fmt::format(R"({{"TargetGroupInfos":[{{"{0}":false}},{{"{0}":false}},{{"{0}":false}}]}})", off));
        LoadLevel(8);
        EXPECT_EQ(initialized.count, 0);
        EXPECT_THAT(SavedIds(), IsEmpty());
        Quit();
        // Without this the quest switch would still be off in the second pass, which would then
        // prove nothing about the economy switch.
        StoredSettings::Remove(key);
        initialized.count = 0;
    }
}

// A record that gives no entry for the group, or none at all, or a group that is not set, means the defaults.
TEST_F(QuestsTest, UnusableTuningGivesTheDefaults) {
    StartAt(8);
    // Groups count from 1. Group 2 finds no entry in an empty list or in a list of one, while -1
    // stands for no selected group.
    for (const auto& [text, group] :
         std::vector<std::pair<std::string_view, int>>{{"null", 1},
                                                       {R"({"TargetGroupInfos":[]})", 2},
                                                       {R"({"TargetGroupInfos":[{"featureUnlockLevel":3}]})", 2},
                                                       {R"({"TargetGroupInfos":[{"featureUnlockLevel":3}]})", -1}}) {
        SCOPED_TRACE(fmt::format("{} in group {}", text, group));
        SetTuning(text);
        Velmor::TestGroups::TestGroupSelectorUtility::OverrideTestGroupIndex(group);
        const QuestSystemRemoteConfigData tuning = AQuest::QuestConfig();
        // Group 2 has no entry in the one-entry list and gets the default 8. With the group at -1
        // that single entry is used, which gives 3.
        EXPECT_EQ(tuning.featureUnlockLevel, group == -1 ? 3 : 8);
        // Holds for the last row too: a field that its entry leaves out keeps its own default.
        EXPECT_EQ(tuning.dailyQuestCoinRewardAmount, 100);
        TakeErrors();
    }
}

TEST_F(QuestsTest, AQuestCountsOnlyInProgressAndPaysOnceForEachClaimInItsOrder) {
    StartAt(8);
    LoadLevel(8);
    const Ref<AQuest> quest = Daily().GetQuest(1); // win 3 levels
    int completions = 0;
    quest->OnQuestCompleted.Subscribe(this, [&] { ++completions; });

    EXPECT_FALSE(quest->ClaimRewards()) << "not before it is complete";
    EXPECT_FALSE(quest->ClaimDoubleRewards());
    // Five wins against a target of 3: progress stops at 3, and the completion is announced once,
    // on the third.
    for (int i = 0; i < 5; ++i) Velmor::Core::SignalBus<Core::LevelCompleteSignal>::Dispatch();
    EXPECT_EQ(quest->CurrentProgress(), 3);
    EXPECT_EQ(quest->State(), EQuestState::Completed);
    EXPECT_EQ(completions, 1);
    // Completing a quest pays nothing by itself; coins come only with a claim.
    EXPECT_EQ(Coins(), 0);

    EXPECT_FALSE(quest->ClaimDoubleRewards()) << "the advert's claim comes second";
    EXPECT_TRUE(quest->ClaimRewards());
    EXPECT_FALSE(quest->ClaimRewards()) << "a second press, or a row left open, pays nothing";
    EXPECT_EQ(Coins(), 100);
    // The states go Completed, Claimed, DoubleClaimed, and each claim is accepted from just one of
    // them. The second adds another 100 to the first 100, which makes 200 in all.
    EXPECT_TRUE(quest->ClaimDoubleRewards());
    EXPECT_FALSE(quest->ClaimDoubleRewards());
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(SaveGameSystem::Data().activeDailyQuests[1].questState, EQuestState::DoubleClaimed);
    EXPECT_EQ(SaveGameSystem::Data().dailyQuestMegaPriceProgress.currentProgress, 1) << "only the first claim counts";

    Velmor::Core::SignalBus<Core::LevelCompleteSignal>::Dispatch();
    EXPECT_EQ(quest->CurrentProgress(), 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(QuestsTest, EveryQuestClaimedTracksOnlyWhenNoneWasDoubledFirst) {
    for (const bool doublesFirst : {false, true}) {
        SCOPED_TRACE(doublesFirst);
        StartAt(8);
        LoadLevel(8);
        // Taken anew in each pass, since the second pass still sees the lines the first one
        // logged.
        const int completedBefore = Tracked("QM00139");
        const int claimedBefore = Tracked("QM00141");
        for (int i = 0; i < 3; ++i) Daily().GetQuest(i)->CompleteQuest();
        EXPECT_EQ(Tracked("QM00139"), completedBefore + 1) << "when the last one completes";
        Daily().GetQuest(0)->ClaimRewards();
        // Leaves quest 0 at DoubleClaimed instead of Claimed by the time the last quest is
        // claimed, and then QM00141 is not tracked.
        if (doublesFirst) Daily().GetQuest(0)->ClaimDoubleRewards();
        Daily().GetQuest(1)->ClaimRewards();
        Daily().GetQuest(2)->ClaimRewards();
        EXPECT_EQ(Tracked("QM00141"), claimedBefore + (doublesFirst ? 0 : 1));
        Quit();
        // The second pass needs three fresh quests; with the old save it would begin with claimed
        // ones.
        SaveGameSystem::DeleteSave();
    }
}

TEST_F(QuestsTest, UnknownQuestsInTheSaveOrTheSetsAreSkippedAndTheRestLoads) {
    // Written before the start, so that the game loads this list of quests in place of the shipped
    // one. The seven empty entries put the only filled set at position 7, the index of level 8.
    WriteContent("Configs/Quests.yaml", R"(
        type: QuestSystemConfig
        allQuestDefinitions: [Definitions/Quests/Win2Levels, Definitions/Quests/Guard1]
        dailyQuestMegaPrice: Definitions/Quests/MegaPrize
        predefinedDailyQuestDefinitions: [{}, {}, {}, {}, {}, {}, {},
                                          {levelIndex: 7, questDefinition: [424242, Definitions/Quests/Win2Levels]}])");
    StartAt(8);
    // Win5Levels is a shipped quest that the list above leaves out, so it counts as unknown here,
    // while Guard1 is listed.
    SaveGameSystem::Data().activeDailyQuests = {{Win5Levels, 1, EQuestState::InProgress},
                                                {Guard1, 1, EQuestState::Completed}};
    LoadLevel(8);
    // The surviving saved quest is kept and no new set is dealt over it. It was second in the save
    // and moves up to index 0.
    ASSERT_EQ(Daily().GetQuests().size(), 1u);
    EXPECT_EQ(Daily().GetQuest(0)->Definition().Id(), Guard1);
    EXPECT_THAT(Logged(), Contains(HasSubstr("The saved quest 263476316 is no longer one of the game's")));

    // A new day drops Guard1 and deals the set of index 7, from which 424242 is left out with an
    // error.
    Daily().RefreshQuests();
    EXPECT_THAT(SavedIds(), ElementsAre(Win2Levels));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("names the quest 424242, which does not exist")));
}

// A save that was edited or torn is mended once, as it is read, and then written: of copies of a quest the one furthest
// on stays where the first stood, states come into range, and a count lies between none and the target, which a quest
// that is done holds. A quest that is no longer the game's is left for the load to drop.
TEST_F(QuestsTest, ADamagedSaveIsMendedOnceAsItIsRead) {
    using enum EQuestState;
    constexpr int Unknown = 424242;
    StartAt(8);
    SaveGameSystem::Data().activeDailyQuests = {{Win2Levels, 2, Completed},
                                                {Win3Levels, -1e30f, InProgress},
                                                {Win2Levels, 2, Claimed},
                                                {Win5Levels, 1e30f, static_cast<EQuestState>(7)},
                                                {Win2Levels, 1, InProgress},
                                                {Guard1, 0, Completed},
                                                {Unknown, 9, static_cast<EQuestState>(-3)}};
    SaveGameSystem::Data().dailyQuestMegaPriceProgress = {3, static_cast<EQuestMegaPriceState>(7)};
    // The damage has to be on disk before quitting, because the mending happens when the next
    // start reads the save.
    SaveGameSystem::Save();
    Quit();

    const auto mendings = [this] {
        return std::ranges::count_if(Logged(), [](const std::string& line) {
            return line.find("The saved daily quests were damaged") != std::string::npos;
        });
    };
    StartAt(8);
    // The three copies of Win2Levels become one at the first place, in the state Claimed. Progress
    // of -1e30 rises to 0 and 1e30 falls to the target 5, state 7 becomes DoubleClaimed, and the
    // completed Guard1 gets its full 1. The unknown quest keeps even its odd values.
    const std::vector<std::tuple<int, float, EQuestState>> mended = {{Win2Levels, 2, Claimed},
                                                                     {Win3Levels, 0, InProgress},
                                                                     {Win5Levels, 5, DoubleClaimed},
                                                                     {Guard1, 1, Completed},
                                                                     {Unknown, 9, static_cast<EQuestState>(-3)}};
    std::vector<std::tuple<int, float, EQuestState>> onDisk;
    for (const QuestSaveData& quest : SaveGameSystem::GetReadOnlyData().activeDailyQuests)
        onDisk.emplace_back(quest.questDefinitionID, quest.currentProgress, quest.questState);
    EXPECT_EQ(onDisk, mended);
    // A chest state out of range falls back to InProgress, unlike a quest's, and the progress of 3
    // is kept.
    EXPECT_EQ(SaveGameSystem::GetReadOnlyData().dailyQuestMegaPriceProgress,
              (QuestMegaPriceSaveData{3, EQuestMegaPriceState::InProgress}));
    EXPECT_EQ(mendings(), 1);

    // Nothing is left to claim twice, and the chest goes on filling.
    LoadLevel(8);
    EXPECT_FALSE(Daily().GetQuest(0)->ClaimRewards());
    // The load has dropped the unknown quest, which leaves four, with Guard1 at index 3. Its claim
    // pays 100 and moves the chest from 3 to 4.
    EXPECT_TRUE(Daily().GetQuest(3)->ClaimRewards());
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(SaveGameSystem::Data().dailyQuestMegaPriceProgress.currentProgress, 4);

    Quit();
    StartAt(8);
    // The line from the first mending is still in the log, so a count of 1 means that this start
    // added none.
    EXPECT_EQ(mendings(), 1) << "a sound save is read as it is";
}

// A day's set that named a quest twice would make a save that the game mends.
TEST_F(QuestsTest, ASetThatNamesAQuestTwiceIsRefusedAtLoad) {
    WriteContent("Configs/Quests.yaml", R"(
        type: QuestSystemConfig
        allQuestDefinitions: [Definitions/Quests/Win2Levels]
        dailyQuestMegaPrice: Definitions/Quests/MegaPrize
        predefinedDailyQuestDefinitions: [{levelIndex: 0, questDefinition: [Definitions/Quests/Win2Levels,
                                                                              Definitions/Quests/Win2Levels]}])");
    // A repeated quest stops the launch with a DataError, whereas an unknown quest in a set is
    // only logged and skipped.
    EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<DataError>(
                                          AllOf(HasSubstr("Configs/Quests.yaml:"),
                                                HasSubstr("daily set 0 of the list names the quest 282682159 twice"))));
}

TEST_F(QuestsTest, TheChestAnnouncesTheStepThatFillsItAndAtMostOneOpensAtOnce) {
    StartAt(8);
    LoadLevel(8);
    const size_t skins = SaveGameSystem::Data().UnlockedSkins.size();
    AMegaPrize& prize = *Daily().GetMegaPrize();
    int steps = 0;
    prize.OnProgressUpdated.Subscribe(this, [&] { ++steps; });
    prize.SetProgress(6);
    // From 6 the calls give 7, then 8, and the third changes nothing: three calls but two
    // announcements.
    for (int i = 0; i < 3; ++i) prize.ProgressMegaPrize();
    EXPECT_EQ(prize.CurrentProgress(), 8);
    EXPECT_EQ(steps, 2) << "the step past full is silent";
    // The pop-up opened it as it filled.
    const int opened = Tracked("QM00142");
    EXPECT_GE(opened, 1);
    EXPECT_EQ(SaveGameSystem::Data().UnlockedSkins.size(), skins + 1);
    // Asked for again because opening replaces the chest: the new one stands at 0 while the old
    // one still reads 8.
    EXPECT_EQ(Daily().GetMegaPrize()->CurrentProgress(), 0);

    // A chest that were full at 0 would open again as soon as it is replaced.
    SetTuning(
        R"({"TargetGroupInfos":[{"megaRewardMaxProgress":0},{"megaRewardMaxProgress":0},{"megaRewardMaxProgress":0}]})");
    Daily().RefreshQuests();
    Daily().GetQuest(0)->CompleteQuest();
    Daily().GetQuest(0)->ClaimRewards();
    // One claim opens one chest even with a maximum of 0, and the chest that replaces it stays
    // shut at 0.
    EXPECT_EQ(Tracked("QM00142"), 2 * opened);
    EXPECT_EQ(SaveGameSystem::Data().UnlockedSkins.size(), skins + 2);
    EXPECT_EQ(SaveGameSystem::Data().dailyQuestMegaPriceProgress.currentProgress, 0);
}

TEST_F(QuestsTest, AFullChestWithNoSkinLeftPaysCoins) {
    StartAt(8);
    LoadLevel(8);
    const auto& cosmetics = System<Core::CosmeticsSystem>();
    // With each skin's name in the unlocked list the chest has none left to give, so 500 coins
    // take the skin's place.
    for (const Core::SkinRef& skin : cosmetics.Skins()) SaveGameSystem::Data().UnlockedSkins.push_back(skin->Name());
    Daily().GetMegaPrize()->ClaimMegaPrize();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Daily().GetMegaPrize()->CurrentProgress(), 0);
}

// A stop at any write finds each claim on disk with what it paid, so that nothing is paid twice or claimed for nothing.
TEST_F(QuestsTest, EachClaimReachesTheDiskWithWhatItPaysInOneWrite) {
    StartAt(8);
    LoadLevel(8);
    const Ref<AQuest> quest = Daily().GetQuest(1); // win 3 levels
    // Three wins complete both quest 0, which needs 2, and quest 1, which needs 3. That is why
    // quest 0 shows as Completed in the records below.
    for (int i = 0; i < 3; ++i) Velmor::Core::SignalBus<Core::LevelCompleteSignal>::Dispatch();
    // With all skins owned the chest pays in coins, so its payout shows up in the recorded
    // balance.
    for (const Core::SkinRef& skin : System<Core::CosmeticsSystem>().Skins())
        SaveGameSystem::Data().UnlockedSkins.push_back(skin->Name());
    // Saved before the watcher is set, so the records hold just the writes that the claims cause.
    SaveGameSystem::Save();

    std::vector<std::tuple<int, EQuestState, EQuestState, int>> onDisk;
    // Reads the save back at each write of it and passes over writes to other files. Each record
    // holds the coins, the states of quests 0 and 1, and the chest's progress.
    Files::SetWriteWatcher([&](const std::filesystem::path& path) {
        if (path.filename() != SaveGameSystem::FileName().filename()) return;
        const Core::SaveFileData data = SaveGameSystem::GetReadOnlyData();
        onDisk.emplace_back(Core::SaveUtility::GetCurrencyAmount(data, Economy::Currencies::Coins.Id()),
                            data.activeDailyQuests.at(0).questState, data.activeDailyQuests.at(1).questState,
                            data.dailyQuestMegaPriceProgress.currentProgress);
    });
    quest->ClaimRewards();
    quest->ClaimDoubleRewards();
    Daily().GetMegaPrize()->ClaimMegaPrize();
    // A claim that fills the chest opens it, and both reach the disk together.
    Daily().GetMegaPrize()->SetProgress(AMegaPrize::QuestConfig().MegaRewardMaxProgress() - 1);
    Daily().GetQuest(0)->ClaimRewards();
    // The watcher refers to the local list, so it has to be removed before the test ends.
    Files::SetWriteWatcher({});
    using enum EQuestState;
    // Four claims give exactly four writes. The balance goes 100, 200, then 700 with the chest's
    // 500, and then 1300, as the last claim pays 100 and its filled chest 500 in the same write.
    EXPECT_THAT(onDisk,
                ElementsAre(std::tuple{100, Completed, Claimed, 1}, std::tuple{200, Completed, DoubleClaimed, 1},
                            std::tuple{700, Completed, DoubleClaimed, 0}, std::tuple{1300, Claimed, DoubleClaimed, 0}));
}

TEST(QuestTextsTest, TheTargetAndTheTimeAreWrittenAsThePlayerReadsThem) {
    // Each {X} in the text is replaced, not just the first, and a whole number is written without
    // decimals.
    EXPECT_EQ(UI::QuestTaskText("Win {X} levels, {X} today", 3), "Win 3 levels, 3 today");
    EXPECT_EQ(UI::QuestTaskText("{X}", 2.5f), "2.5");
    // The hours start again after a day, so 25 hours read 01:00:00, and the sign is dropped, so
    // -61 seconds read 00:01:01.
    for (const auto& [span, text] : std::vector<std::pair<TimeSpan, std::string_view>>{
             {TimeSpan::FromHours(7) + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(9), "07:05:09"},
             {TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1), "23:59:59"},
             {TimeSpan::FromHours(25), "01:00:00"},
             {TimeSpan::FromSeconds(-61), "00:01:01"}})
        EXPECT_EQ(UI::FormatQuestTime(span), text);
}

}

}
