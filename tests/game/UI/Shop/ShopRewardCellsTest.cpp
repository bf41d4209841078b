/*
 * Spawns one timed reward cell and initializes it with a date on either side of the current time.
 * The date decides which of two groups is visible, and a click on the claim button passes the
 * reward to a listener that notes its id.
 */
#include "game/UI/Shop/ShopRewardCells.h"

#include "engine/Core/Time/WallClock.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::UI {

using namespace Engine;

namespace {

class TimedClaimableShopOfferRewardCellTest : public EngineTest {
protected:
    TimedClaimableShopOfferRewardCellTest() {
        MountGameContent();
        Entity& root = Spawn(R"(
            Canvas: {}
            children:
              - name: Cell
                TimedClaimableShopOfferRewardCell: {claimButton: Claim, claimAvailableGroup: [Claim],
                                                    claimUnavailableGroup: [Wait]}
                children:
                  - {name: Claim, CanvasGroup: {}, Button: {}}
                  - {name: Wait, CanvasGroup: {}})");
        cell = root.FindBelow("Cell")->GetComponent<TimedClaimableShopOfferRewardCell>();
        // The listener must be in place before the click, and it keeps the definition id alone, so
        // the claimed list compares as plain numbers.
        cell->OnClaim.Subscribe(cell.Get(), [this](auto reward) { claimed.push_back(int(reward.Id())); });
    }

    float Alpha(std::string_view name) const {
        return cell->GetEntity().FindBelow(name)->GetComponent<CanvasGroup>()->Alpha();
    }

    Ref<TimedClaimableShopOfferRewardCell> cell;
    std::vector<int> claimed;
};

TEST_F(TimedClaimableShopOfferRewardCellTest, ADateThatHasComeShowsTheClaimAndALaterOneTheWait) {
    const Velmor::Rewards::RewardAmount coins{.definition = Velmor::Core::DefinitionId(5201), .amount = 500};
    cell->Initialize(coins, WallClock::Now() - TimeSpan::FromMinutes(1), 0);
    EXPECT_TRUE(cell->IsClaimable());
    // The groups are shown and hidden by their alpha, so the hidden one can still be found and
    // read.
    EXPECT_EQ(Alpha("Claim"), 1);
    EXPECT_EQ(Alpha("Wait"), 0);
    cell->GetEntity().FindBelow("Claim")->GetComponent<Button>()->OnClick();
    EXPECT_EQ(claimed, std::vector{5201});

    // The same cell is initialized again while its claim is showing, so both groups have to be set
    // each time, not just the one that appears.
    cell->Initialize(coins, WallClock::Now() + TimeSpan::FromHours(3), 0);
    EXPECT_FALSE(cell->IsClaimable());
    EXPECT_EQ(Alpha("Claim"), 0);
    EXPECT_EQ(Alpha("Wait"), 1);
}

}

}
