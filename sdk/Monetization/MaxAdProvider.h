#pragma once

#include "engine/Scene/Component.h"
#include "sdk/Monetization/IAdProvider.h"
#include "sdk/Monetization/Mediation/AMediatedFormat.h"

namespace Velmor {

/// Adverts from the mediation service, with its bidding partner in front. Mediation/ has the rules for each type.
class MaxAdProvider final : public Engine::Component, public IAdProvider {
public:
    static constexpr std::string_view ProviderName = "Mediation";

    std::string GetProviderName() const override { return std::string(ProviderName); }
    /// Takes the unit ids from the settings as they are now.
    void Init(bool isAdQualitySDKEnabled) override;
    bool IsInitialized() const override { return _isInitialized; }
    bool IsAdAvailable(AdType adType) const override;
    void LoadAd(AdType adType) override;
    void ShowAd(AdType adType, const std::string& placementName, AdCallbacks callbacks) override;

    void HideBanners() override;
    void DisableBanners() override;
    void HideMRECs() override;
    void DisableMRECs() override;

    // For its formats.
    using IAdProvider::Report;
    /// Every type but the one at launch.
    void LoadAds();
    AdCallbacks TakeCallbacks() { return std::exchange(_callbacks, {}); }

private:
    static constexpr VelmorLogger Logger{ProviderName};

    static bool InitializePartner();

    void MakeFormats(bool hasPartner);
    Engine::Task<> StartService();
    /// Empty before `Init`, and for a type without adverts.
    Engine::Ref<AMediatedFormat> FormatOf(AdType adType) const;

    std::vector<std::unique_ptr<AMediatedFormat>> _formats;
    AdCallbacks _callbacks;
    bool _isInitialized = false;
};

/// The mediation service's form in which the player decides about personalised adverts.
class VelmorGoogleConsentManager {
public:
    /// Calls back when the form is done or has failed.
    static Engine::Task<> ShowConsentForm(std::function<void()> onCompleted);
};

}
