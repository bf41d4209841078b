/*
 * Checks which follower is selected, what is saved about it and what the scene shows.
 * FollowerSystem keeps the unlocked followers and the selection, in which id 0 means none, and
 * writes them to the save game. A FollowerHandler in the scene reacts to the selection by spawning
 * or removing a Follower, for which the tests step a few frames. The fixture opens the data folder
 * and activates the save and definition modules before it builds the system.
 */
#include "game/Systems/FollowerSystem/FollowerSystem.h"

#include "engine/Core/Storage/DataFolder.h"
#include "engine/Scene/Scene.h"
#include "framework/Core/Database/DatabaseModule.h"
#include "framework/Core/Definitions/DefinitionModule.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/FollowerSystem/Follower.h"
#include "game/Systems/FollowerSystem/FollowerHandler.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Followers {

using namespace Engine;
using Core::SaveGameSystem;

namespace {

const FollowerRef Buddy(Velmor::Core::DefinitionId(2301));
const FollowerRef Other(Velmor::Core::DefinitionId(77));

class FollowerSystemTest : public EngineTest {
protected:
    FollowerSystemTest() {
        MountGameContent();
        DataFolder::Open(folder.Path());
        Core::SaveGameSystemModule().Activate();
        Content::Load<Velmor::Core::DatabaseModule>("Modules/DatabaseModule").Activate();
        Velmor::Core::DefinitionModule().Activate();
        system = Velmor::Systems::SystemProvider::Bind(std::make_unique<FollowerSystem>(FollowerConfig()));
    }

    int Selected() const { return system->SelectedFollower().Value().Id().id; }
    // Reads the save data and not the system, so a test can tell a changed selection from a saved
    // one.
    int Saved() const { return SaveGameSystem::GetReadOnlyData().followerData.currentFollower.id; }
    static size_t Shown() { return Scenes::FindAll<Follower>().size(); }

    Ref<FollowerSystem> system;
};

TEST_F(FollowerSystemTest, UnlockingSelectsAndLockingTheSelectedOneSelectsNone) {
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(system->GetBuddyName(), "Buddy");

    system->UnlockFollower(Buddy);
    EXPECT_EQ(Selected(), 2301);
    system->UnlockFollower(Other);
    EXPECT_EQ(Selected(), 77) << "the newest unlock walks";
    // Unlocking a follower that is already owned leaves the selection as it is.
    system->UnlockFollower(Other);
    EXPECT_EQ(Selected(), 77);

    system->LockFollower(Buddy);
    EXPECT_EQ(Selected(), 77) << "locking another leaves the selection";
    system->LockFollower(Other);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Saved(), 0);
    EXPECT_TRUE(system->GetFollowerData().unlockedFollowers.empty());
}

TEST_F(FollowerSystemTest, TheSwitchAndTheNameAreSaved) {
    system->UnlockFollower(Buddy);
    // Switching off clears the selection but not the ownership, so the buddy can be switched on
    // again below without a second unlock.
    system->ToggleFollowerOff();
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Saved(), 0);
    system->ToggleFollowerOn(Other);
    EXPECT_EQ(Selected(), 0) << "a locked follower cannot be switched on";
    system->ToggleFollowerOn(Buddy);
    EXPECT_EQ(Saved(), 2301);

    system->SetBuddyName("Pip");
    // An empty name is ignored, so the earlier one stays saved.
    system->SetBuddyName("");
    EXPECT_EQ(SaveGameSystem::GetReadOnlyData().followerData.buddyName, "Pip");
}

TEST_F(FollowerSystemTest, ALockedFollowerIsRefusedBeforeItIsShown) {
    Spawn("FollowerHandler: {}");
    system->SelectFollower(Buddy);
    StepFrames(3);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Cannot set current follower to a locked follower.")));
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Shown(), 0u);
}

TEST_F(FollowerSystemTest, TheHandlerShowsTheSelectedFollowerOnceAndTakesItAway) {
    Spawn("FollowerHandler: {}");
    system->UnlockFollower(Buddy);
    // The unlock has already selected the buddy. Selecting it again must not make the handler
    // spawn a second one.
    system->SelectFollower(Buddy);
    StepFrames(3);
    EXPECT_EQ(Shown(), 1u);

    system->ToggleFollowerOff();
    StepFrames(2);
    EXPECT_EQ(Shown(), 0u);
    system->ToggleFollowerOn(Buddy);
    StepFrames(3);
    EXPECT_EQ(Shown(), 1u);
}

TEST_F(FollowerSystemTest, ASavedSelectionIsShownAtTheNextStart) {
    system->UnlockFollower(Buddy);
    // Builds a second system beside the bound one. It shares nothing with the first but the save
    // data, so its selection must come from there.
    auto restarted = std::make_unique<FollowerSystem>(FollowerConfig());
    EXPECT_EQ(restarted->SelectedFollower().Value().Id().id, 2301);
}

}

}
