#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "game/Systems/FriendInvite/FriendInviteSystem.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"
#include "tests/Support/FolderCopy.h"
#include "tests/app/GameTest.h"

#include <gmock/gmock.h>

#include <set>

namespace Ostrand::Friends {

using namespace Engine;

namespace {

class FriendInviteTest : public Mirrowen::GameTest {
protected:
    FriendInviteTest() { playsLevels = false; }

    static FriendInviteSystem& Invites() { return System<FriendInviteSystem>(); }
    static int Bags() { return System<PetCare::PetCareSystem>().CurrentFoodBagCount(); }
};

// The food bags go to the save, and so does the mark that they were given. Stopped after any write of the claim, the
// game starts again with the bags and the mark, or with neither and the reward still there to claim, once.
TEST_F(FriendInviteTest, AStopAfterAnyWriteOfTheRewardStartsAgainWithItsBagsAndItsMarkOrWithNeither) {
    Start();
    ASSERT_FALSE(FriendInviteSystem::IsFriendInviteRewardClaimed());
    const int before = Bags();
    const std::vector<FolderCopy> stops = StopsOf([] {
        Invites().ClaimFriendInviteReward();
        StepSeconds(1);
    });
    EXPECT_EQ(Bags(), before + FriendInviteSystem::RewardFoodBags);
    Quit();

    ASSERT_FALSE(stops.empty());
    std::set<bool> outcomes;
    for (size_t stop = 0; stop < stops.size(); ++stop) {
        SCOPED_TRACE("after write " + std::to_string(stop + 1));
        stops[stop].Restore(DataFolder::Path());
        Start();
        const bool claimed = FriendInviteSystem::IsFriendInviteRewardClaimed();
        outcomes.insert(claimed);
        EXPECT_EQ(Bags(), before + (claimed ? FriendInviteSystem::RewardFoodBags : 0))
            << "the reward is " << (claimed ? "" : "not ") << "claimed";
        Invites().ClaimFriendInviteReward();
        EXPECT_EQ(Bags(), before + FriendInviteSystem::RewardFoodBags) << "claimed once more";
        Quit();
    }
    EXPECT_THAT(outcomes, testing::Contains(true)) << "the last write leaves the reward claimed";
}

}

}
