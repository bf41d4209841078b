#pragma once

#include "sdk/Attribution/UserAttributionData.h"
#include "sdk/Monetization/AdEventInfo.h"

#include <set>

namespace Velmor {

/// A source of adverts, as `AdManager` drives it.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    /// Where it reports every event. The manager sets it.
    std::function<void(AdEventInfo)> OnAdEvent;

    bool IsAdTypeEnabled(AdType adType) const { return _enabledTypes.contains(adType); }
    void SetAdTypeEnabled(AdType adType, bool isEnabled) {
        if (isEnabled)
            _enabledTypes.insert(adType);
        else
            _enabledTypes.erase(adType);
    }
    /// With one behind it, a failure to show is the manager's to pass on.
    bool HasFallBackProvider() const { return _hasFallBackProvider; }
    void SetHasFallbackProvider(bool hasFallbackProvider) { _hasFallBackProvider = hasFallbackProvider; }

    virtual std::string GetProviderName() const = 0;
    /// Only the first call counts.
    virtual void Init(bool isAdQualitySDKEnabled) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsAdAvailable(AdType adType) const = 0;
    virtual void LoadAd(AdType adType) = 0;
    /// A full-screen request replaces the callbacks of the last, and its outcome uses them up. A banner or a rectangle
    /// has none.
    virtual void ShowAd(AdType adType, const std::string& placementName, AdCallbacks callbacks) = 0;

    virtual void HideBanners() {}
    virtual void DisableBanners() {}
    virtual void HideMRECs() {}
    virtual void DisableMRECs() {}
    virtual void SetAttributionData(const UserAttributionData&) {}

protected:
    void Report(AdEventInfo info) const {
        info.ProviderName = GetProviderName();
        if (OnAdEvent) OnAdEvent(std::move(info));
    }

private:
    std::set<AdType> _enabledTypes;
    bool _hasFallBackProvider = false;
};

}
