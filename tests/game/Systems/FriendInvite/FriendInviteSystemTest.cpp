/*
 * Exercises the friend invite against its real stores: the levels already shown and the older
 * reward mark sit in StoredSettings, the current reward mark in the save. The fixture mounts the
 * content, opens the test's own data folder and then activates the save module, so a test starts
 * with nothing shown and nothing claimed. Tests write a setting directly where they need a state
 * that the system's own methods would not produce.
 */
#include "game/Systems/FriendInvite/FriendInviteSystem.h"

#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/UI/FriendInvite/FriendInviteScreens.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Ostrand::Friends {

using namespace Engine;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

namespace {

class FriendInviteSystemTest : public EngineTest {
protected:
    FriendInviteSystemTest() {
        MountGameContent();
        DataFolder::Open(folder.Path());
        Core::SaveGameSystemModule().Activate();
    }
};

TEST_F(FriendInviteSystemTest, TheShownLevelsAreKeptAsACommaListAndPiecesThatAreNoNumberAreLeftOut) {
    EXPECT_THAT(FriendInviteSystem::FriendInviteShownLevels(), IsEmpty());
    FriendInviteSystem::AddFriendInviteShownLevel(50);
    FriendInviteSystem::AddFriendInviteShownLevel(100);
    // The repeat of 50 has to leave the list alone, so two entries are stored and not three.
    FriendInviteSystem::AddFriendInviteShownLevel(50);
    EXPECT_EQ(StoredSettings::GetString(FriendInviteSystem::FriendInviteShownLevelsKey), "50,100");

    // The empty piece is dropped, " 100 " is read in spite of its spaces, and a piece that only
    // begins with digits, "12abc", counts as no number at all.
    StoredSettings::SetString(FriendInviteSystem::FriendInviteShownLevelsKey, "50,,x7, 100 ,12abc");
    EXPECT_THAT(FriendInviteSystem::FriendInviteShownLevels(), ElementsAre(50, 100));
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("\"x7\", which is no level")));
    EXPECT_THAT(Logged(), testing::Contains(HasSubstr("\"12abc\", which is no level")));
}

TEST_F(FriendInviteSystemTest, ThePopUpOpensForTheHighestAppearLevelPassedThatHasNotOpenedYet) {
    const std::vector<int> defaults = FriendInviteRemoteConfigParameter::DefaultInvitePopUpAppearLevels;
    struct Case {
        std::vector<int> shown;
        int level;
        int opensFor;
    };
    // A result of 0 means that nothing opens. At 61 the 100 is not reached yet, so 50 opens; at
    // 120 the 100 wins over a 50 that was never shown.
    for (const auto& [shown, level, opensFor] : std::vector<Case>{{{}, 49, 0},
                                                                  {{}, 50, 50},
                                                                  {{50}, 51, 0},
                                                                  {{}, 61, 50},
                                                                  {{}, 120, 100},
                                                                  {{50}, 100, 100},
                                                                  {{50, 100}, 130, 0}})
        EXPECT_EQ(FriendInvitePopUp::NextApplicableLevel(defaults, shown, level), opensFor) << "at level " << level;
}

TEST_F(FriendInviteSystemTest, TheLinkCarriesThePlayersIdOrDefault) {
    // No player id has been set up here, so the token falls back to "default".
    const FriendInviteSystem system({50, 100}, LocalizedString("Friends", "INVITE_TEXT"), "https://example.org");
    EXPECT_EQ(system.GenerateInviteLink(), LocalizedString("Friends", "INVITE_TEXT").Get() +
                                               "\nhttps://example.org/invite/?action=friendreferral&token=default");
}

// The mark is in the save; an older game's setting of 1 still counts, and a reset clears both.
TEST_F(FriendInviteSystemTest, TheRewardIsClaimedByTheSavesMarkOrAnOlderGamesSettingOfOne) {
    EXPECT_FALSE(FriendInviteSystem::IsFriendInviteRewardClaimed());
    // Any stored number but 1 must not count, so 2 is tried before 1.
    StoredSettings::SetInt(FriendInviteSystem::FriendInviteRewardClaimedKey, 2);
    EXPECT_FALSE(FriendInviteSystem::IsFriendInviteRewardClaimed());
    StoredSettings::SetInt(FriendInviteSystem::FriendInviteRewardClaimedKey, 1);
    EXPECT_TRUE(FriendInviteSystem::IsFriendInviteRewardClaimed());
    // Asking about the older setting only reads it; the save's mark stays unset.
    EXPECT_FALSE(Core::SaveGameSystem::Data().isFriendInviteRewardClaimed);

    // The setting still holds 1 at this point, so clearing the save's mark alone would leave the
    // reward claimed.
    FriendInviteSystem::SetFriendInviteRewardClaimed(false);
    EXPECT_FALSE(FriendInviteSystem::IsFriendInviteRewardClaimed());
    FriendInviteSystem::SetFriendInviteRewardClaimed(true);
    EXPECT_TRUE(Core::SaveGameSystem::GetReadOnlyData().isFriendInviteRewardClaimed);
}

}

}
