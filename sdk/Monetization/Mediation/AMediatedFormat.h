#pragma once

#include "sdk/Monetization/AdEventInfo.h"
#include "sdk/VelmorLogger.h"

namespace Velmor {

class MaxAdProvider;

/// The mediation provider's rules for one type of advert. Nothing is loaded or shown while that type is switched off.
class AMediatedFormat : public Engine::Object {
public:
    AMediatedFormat(MaxAdProvider& provider, AdType type, Platform::EAdFormat format, std::string unit);

    AdType Type() const { return _type; }
    virtual bool IsAvailable() const = 0;
    virtual void Load() = 0;
    virtual void Show(const std::string& placementName) = 0;

protected:
    static const VelmorLogger Logger;

    static Platform::IMediation& Service();

    bool IsEnabled() const;
    /// Asks the bidding partner and hands its answer, good or bad, to the unit for its next load.
    Engine::Task<> Bid(std::string slot, std::string unit);
    /// The service's fault, or a stock one, as an error of this provider.
    AdError ErrorOf(const Platform::AdNotice& notice) const;
    void Report(AdEvent event, std::string placementName = {}, std::optional<Platform::AdImpression> impression = {},
                std::optional<AdError> error = {}) const;
    /// Ends the request, unless a fallback is to try, and reports it.
    void FailToShow(const Platform::AdNotice& notice) const;

    MaxAdProvider& _provider;
    const Platform::EAdFormat _format;
    const std::string _unit;
    std::string _placement; ///< What its events name: that of the last request, or the unit.

private:
    void OnNotice(const Platform::AdNotice& notice);

    virtual void OnLoaded(const Platform::AdNotice& notice) = 0;
    virtual void OnLoadFailed(const Platform::AdNotice& notice) = 0;
    virtual void OnDisplayFailed(const Platform::AdNotice&) {}
    virtual void OnReward() {}
    virtual void OnHidden(const Platform::AdNotice&) {}

    const AdType _type;
};

}
