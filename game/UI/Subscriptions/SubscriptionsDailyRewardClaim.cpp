/*
 * Checks after each frame whether today's gift is claimed and shows the claim button or the tick
 * to match. A click claims through the service and refreshes at once, so the button does not wait
 * for the end of the frame.
 */
#include "game/UI/Subscriptions/SubscriptionsDailyRewardClaim.h"

#include "game/Systems/Subscriptions/SubscriptionService.h"

namespace Ostrand::Subscriptions {

using namespace Engine;

ENGINE_TYPE(SubscriptionsDailyRewardClaim, Component);

void SubscriptionsDailyRewardClaim::Describe(TypeBuilder<SubscriptionsDailyRewardClaim>& type) {
    type.Field("claimButton", &SubscriptionsDailyRewardClaim::claimButton)
        .Field("claimedIndicator", &SubscriptionsDailyRewardClaim::claimedIndicator)
        .Field("nextDailyRewardTimeText", &SubscriptionsDailyRewardClaim::nextDailyRewardTimeText)
        .Field("nextDailyRewardKey", &SubscriptionsDailyRewardClaim::nextDailyRewardKey)
        .Method("OnClaimButtonClicked", &SubscriptionsDailyRewardClaim::OnClaimButtonClicked);
}

void SubscriptionsDailyRewardClaim::OnClaimButtonClicked() {
    if (const Ref<SubscriptionService> club = SubscriptionService::Instance()) club->ClaimDailyRewards();
    Refresh();
}

void SubscriptionsDailyRewardClaim::Refresh() const {
    const bool isClaimed = SubscriptionDailyRewards::IsClaimedToday();
    // Since this runs every frame, each object is touched only when its state is wrong.
    if (claimButton->IsActiveSelf() == isClaimed) claimButton->SetActive(!isClaimed);
    if (claimedIndicator->IsActiveSelf() != isClaimed) claimedIndicator->SetActive(isClaimed);
    const Ref<SubscriptionService> club = SubscriptionService::Instance();
    if (!isClaimed || !nextDailyRewardTimeText || !club) return;
    // A time that has already run out counts as zero, so the text never shows a negative wait.
    const TimeSpan left = std::max(TimeSpan(), club->DailyRewards().GetRemainingTime());
    // The minutes are those beyond the full hours: 5 h 7 min 30 s is 307 whole minutes, and 307 %
    // 60 gives 7, shown with 5 hours. Seconds are cut off.
    nextDailyRewardTimeText->SetKey(nextDailyRewardKey, {{"hours", static_cast<int>(left.TotalHours())},
                                                         {"minutes", static_cast<int>(left.TotalMinutes()) % 60}});
}

}
