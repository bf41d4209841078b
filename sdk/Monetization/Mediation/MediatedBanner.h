#pragma once

#include "sdk/Monetization/Mediation/AMediatedFormat.h"

namespace Velmor {

/// The banner at the bottom of the screen. Loading it also shows it.
class MediatedBanner final : public AMediatedFormat {
public:
    /// The bidding partner is asked before every load, unless `partnerSlot` is empty.
    MediatedBanner(MaxAdProvider& provider, std::string unit, std::string partnerSlot);

    bool IsAvailable() const override { return true; }
    void Load() override;
    void Show(const std::string& placementName) override;
    void Hide();
    void Disable();

private:
    void OnLoaded(const Platform::AdNotice& notice) override;
    void OnLoadFailed(const Platform::AdNotice& notice) override;

    Engine::Task<> Request();

    std::string _partnerSlot;
    Engine::Task<> _request;
};

/// The medium rectangle, which is loaded unseen.
class MediatedRectangle final : public AMediatedFormat {
public:
    MediatedRectangle(MaxAdProvider& provider, std::string unit);

    bool IsAvailable() const override { return _isMRECAdLoaded; }
    void Load() override;
    void Show(const std::string&) override { Service().Show(_format, _unit); }
    void Hide();
    void Disable();

private:
    void OnLoaded(const Platform::AdNotice& notice) override;
    void OnLoadFailed(const Platform::AdNotice& notice) override;

    bool _isMRECAdLoaded = false;
};

}
