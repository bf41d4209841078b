/*
 * Runs a development build and calls the cheat extensions directly, then looks at what they leave
 * in the save, the stored settings and the log. The fixture starts the game in its constructor, so
 * a test body begins with the base scene open. Comparing the save's file with the save in memory
 * separates what a cheat has merely changed from what has been written.
 */
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "game/Cheats/GameCheatExtensions.h"
#include "game/Cheats/LevelManagementCheatExtension.h"
#include "game/Cheats/PlayCheatExtensions.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "tests/app/GameTest.h"

namespace Ostrand::Cheats {

using namespace Engine;
using Core::SaveGameSystem;
using testing::Contains, testing::HasSubstr, testing::Not;

namespace {

/// A development build, whose shell makes the cheats.
class CheatsTest : public Mirrowen::GameTest {
protected:
    CheatsTest() {
        options.info.isDevelopmentBuild = true;
        Start();
        // The level test dereferences the instance straight away, so frames are stepped here until
        // it exists.
        StepUntil([] { return static_cast<bool>(LevelManagementCheatExtension::Instance()); });
    }

    std::string SaveFile() const { return Files::Read(folder / "data/Persistent/data.json").value_or(""); }
};

TEST_F(CheatsTest, ALevelIsLoadedByItsNumberAndOnlyOnceOneIsGiven) {
    LevelManagementCheatExtension& levels = *LevelManagementCheatExtension::Instance();
    ASSERT_TRUE(StepUntil([] { return LevelManagementCheatExtension::LevelID() == "Level01"; }));
    levels.LoadLevel();
    EXPECT_THAT(Logged(), Contains(HasSubstr("Type a level number")));
    // Without a number the call ends at the message, and the stored index stays that of Level01.
    EXPECT_EQ(StoredSettings::GetInt("LastLevelIndex"), 0);

    levels.SetLevelNumber(12);
    EXPECT_EQ(levels.LevelNumber(), 1) << "the field shows the level being played";
    levels.LoadLevel();
    // Level numbers count from 1 and the stored index from 0, so 12 is stored as 11.
    EXPECT_EQ(StoredSettings::GetInt("LastLevelIndex"), 11);
    EXPECT_TRUE(
        StepUntil([&] { return levels.LevelNumber() == 12 && LevelManagementCheatExtension::LevelID() == "Level12"; }));
}

TEST_F(CheatsTest, TheRemindersAreAllDueASecondFromNow) {
    NotificationCheatExtension::Instance()->SendAllNotifications();
    for (const Core::ScheduleNotification& reminder : Core::NotificationSystem::Instance()->ScheduledNotifications()) {
        EXPECT_EQ(reminder.TimeType, Core::ETimeType::Seconds);
        EXPECT_EQ(reminder.Time, 1);
    }
}

TEST_F(CheatsTest, EverySkinIsTheSavesOnlyOnceTheGameSavesNext) {
    SaveGameSystem::Save();
    const std::string before = SaveFile();
    DebuggerCheatExtensions::UnlockAllSkins();
    // The unlock has changed no byte of the file; the second Save below is what carries it there.
    EXPECT_EQ(SaveFile(), before);
    EXPECT_THAT(Logged(), Contains(HasSubstr("QM00060")));
    SaveGameSystem::Save();
    EXPECT_THAT(SaveFile(), HasSubstr(R"("King")"));
}

TEST_F(CheatsTest, QuestCheatsBeforeTheQuestsHaveComeChangeNothing) {
    QuestsCheatExtension::ProgressMegaPrizeToOneShort();
    QuestsCheatExtension::CompleteQuest(0);
    QuestsCheatExtension::ReloadQuest();
    EXPECT_EQ(SaveGameSystem::Data().dailyQuestMegaPriceProgress.currentState,
              Quests::EQuestMegaPriceState::Uninitialized);
    EXPECT_TRUE(SaveGameSystem::Data().activeDailyQuests.empty());
}

}

}
