#pragma once

#include "engine/Scene/Component.h"
#include "sdk/Monetization/IAdProvider.h"
#include "sdk/VelmorLogger.h"

namespace Velmor {

/// Shows two buttons in place of an advert, with which a tester chooses its outcome. Start-up does not register it.
class FakeAdProvider final : public Engine::Component, public IAdProvider {
public:
    std::string GetProviderName() const override { return "FakeAdProvider"; }
    void Init(bool isAdQualitySDKEnabled) override;
    bool IsInitialized() const override { return _isInitialized; }
    bool IsAdAvailable(AdType adType) const override;
    void LoadAd(AdType) override {}
    void ShowAd(AdType adType, const std::string& placementName, AdCallbacks callbacks) override;

private:
    static constexpr VelmorLogger Logger{"FakeAdProvider"};

    Engine::Task<> Play(AdType adType, std::string placementName, AdCallbacks callbacks);

    bool _isInitialized = false;
};

}
