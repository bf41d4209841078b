/*
 * Sets up a reward cell as either claimable or waiting, by comparing the next claim date with the
 * clock. Initialize stores the reward and the verdict, and sets the countdown and the two sets of
 * groups to match; a click only raises OnClaim with the stored reward's definition.
 */
#include "game/UI/Shop/ShopRewardCells.h"

#include "engine/Core/Time/WallClock.h"
#include "framework/UI/UIUtility.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(TimedClaimableShopOfferRewardCell, Velmor::UI::OfferRewardCell);

void TimedClaimableShopOfferRewardCell::Describe(TypeBuilder<TimedClaimableShopOfferRewardCell>& type) {
    type.Field("claimCountDown", &TimedClaimableShopOfferRewardCell::claimCountDown)
        .Field("claimButton", &TimedClaimableShopOfferRewardCell::claimButton)
        .Field("claimAvailableGroup", &TimedClaimableShopOfferRewardCell::claimAvailableGroup)
        .Field("claimUnavailableGroup", &TimedClaimableShopOfferRewardCell::claimUnavailableGroup);
}

void TimedClaimableShopOfferRewardCell::OnCreate() {
    // Reads _reward at the time of the click, so a cell initialized again reports its new reward.
    if (claimButton) claimButton->OnClick.Subscribe(this, [this] { OnClaim(_reward.definition); });
}

void TimedClaimableShopOfferRewardCell::Initialize(const Velmor::Rewards::RewardAmount& reward, DateTime nextClaimDate,
                                                   int cellIndex) {
    // Named in full because this class's own Initialize hides the base's.
    OfferRewardCell::Initialize(reward, cellIndex);
    _reward = reward;
    // A date equal to now is already claimable. This is decided only here, so a cell has to be
    // initialized again to change from waiting to claimable.
    _isClaimable = nextClaimDate <= WallClock::Now();
    if (claimCountDown) {
        if (_isClaimable) {
            // Ends a countdown that an earlier Initialize may have started.
            claimCountDown->StopCountDown();
        } else {
            claimCountDown->SetTimeFinished(nextClaimDate, false);
            claimCountDown->StartCountDown();
        }
    }
    for (const Ref<CanvasGroup>& group : claimAvailableGroup) Velmor::UI::UIUtility::SetActive(group, _isClaimable);
    for (const Ref<CanvasGroup>& group : claimUnavailableGroup) Velmor::UI::UIUtility::SetActive(group, !_isClaimable);
}

}
