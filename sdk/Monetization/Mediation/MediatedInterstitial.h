#pragma once

#include "sdk/Monetization/Mediation/AMediatedFormat.h"

#include <set>

namespace Velmor {

/// Interstitials from a normal unit and perhaps a high-price one, which is preferred. A failed load is tried again
/// after 2, 4 and then every 8 seconds.
class MediatedInterstitial final : public AMediatedFormat {
public:
    /// `partnerSlot` is set when the bidding partner is to be asked, which it is for the first load only.
    MediatedInterstitial(MaxAdProvider& provider, std::string unit, std::string highPriceUnit,
                         std::optional<std::string> partnerSlot);

    bool IsAvailable() const override { return IsHighPriceReady() || Service().IsReady(_unit); }
    void Load() override;
    void Show(const std::string& placementName) override;

private:
    static constexpr int RetryCap = 3;

    void OnLoaded(const Platform::AdNotice& notice) override;
    void OnLoadFailed(const Platform::AdNotice& notice) override;
    void OnDisplayFailed(const Platform::AdNotice& notice) override;
    void OnHidden(const Platform::AdNotice& notice) override;

    Engine::Task<> Request(std::string unit);
    bool IsHighPriceReady() const { return !_highPriceUnit.empty() && Service().IsReady(_highPriceUnit); }
    std::string Labelled(const std::string& unit) const;

    std::string _highPriceUnit;
    std::optional<std::string> _partnerSlot;
    std::set<std::string> _loadingUnits;
    int _retryAttempt = 0;
    Engine::Task<> _retry;
};

}
