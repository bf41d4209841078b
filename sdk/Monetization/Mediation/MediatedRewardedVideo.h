#pragma once

#include "sdk/Monetization/Mediation/AMediatedFormat.h"

namespace Velmor {

/// Rewarded videos, with one load at a time. A failed load waits for the next request.
class MediatedRewardedVideo final : public AMediatedFormat {
public:
    /// The bidding partner is asked, for the first load only, unless `partnerSlot` is empty.
    MediatedRewardedVideo(MaxAdProvider& provider, std::string unit, std::string partnerSlot);

    bool IsAvailable() const override { return Service().IsReady(_unit); }
    void Load() override;
    void Show(const std::string& placementName) override;

private:
    void OnLoaded(const Platform::AdNotice& notice) override;
    void OnLoadFailed(const Platform::AdNotice& notice) override;
    void OnDisplayFailed(const Platform::AdNotice& notice) override;
    void OnReward() override { _hasEarnedReward = true; }
    void OnHidden(const Platform::AdNotice& notice) override;

    Engine::Task<> Request();

    std::string _partnerSlot;
    bool _shouldLoadNewRewardedVideoAd = true;
    bool _hasEarnedReward = false;
};

}
