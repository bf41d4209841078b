#pragma once

#include "engine/Scene/Component.h"
#include "sdk/Monetization/IAdProvider.h"
#include "sdk/VelmorLogger.h"

namespace Velmor {

/// Routes each type of advert to its provider, or to the fallback behind that. It keeps the no-ads flag, and what the
/// first impression of each type earned.
class AdManager final : public Engine::Component {
public:
    Engine::Event<const AdEventInfo&> OnLoad;
    Engine::Event<const AdEventInfo&> OnPaid;
    /// After `OnPaid`, once for each type and installation.
    Engine::Event<const AdEventInfo&> OnFirstAdImpression;
    Engine::Event<const AdEventInfo&> OnAppOpenFinished;

    /// A type that no-ads blocks at this moment stays switched off in its providers.
    void AddAdProvider(AdType adType, IAdProvider& provider, Engine::Ref<IAdProvider> fallback = {});
    void Initialize(bool isAdQualitySDKEnabled);
    void SetUserAttributionData(const UserAttributionData& data) const;

    bool IsAdAvailable(AdType adType) const;
    void LoadAd(AdType adType) const;
    /// For full-screen adverts. Whether one may be shown now is for `AdGate` to say.
    void ShowAd(AdType adType, const std::string& placementName, AdCallbacks callbacks);
    bool IsShowingAd() const { return _isShowingAd; }

    void ShowBanners() const { ShowBesideGame(AdType::Banner); }
    void HideBanners() const { TellProviders(AdType::Banner, &IAdProvider::HideBanners); }
    void DisableBanners() const { TellProviders(AdType::Banner, &IAdProvider::DisableBanners); }
    void ShowMRECs() const { ShowBesideGame(AdType::MREC); }
    void HideMRECs() const { TellProviders(AdType::MREC, &IAdProvider::HideMRECs); }
    void DisbleMRECs() const { TellProviders(AdType::MREC, &IAdProvider::DisableMRECs); }

    /// It blocks banners, interstitials and app-open adverts; never rewarded videos or rectangles.
    bool HasPurchasedNoAds() const { return _hasPurchasedNoAds; }
    /// Clearing the flag lets the banner and interstitials back in at once, as for a player who never had no-ads.
    void SetNoAdsPurchased(bool value);

    /// 0 before the first paid impression.
    static float GetFirstAdRevenueForType(AdType adType);
    static bool HasRecordedFirstAdImpressionRevenue(AdType adType);

private:
    static constexpr VelmorLogger Logger{"Ad Manager"};

    struct Providers {
        Engine::Ref<IAdProvider> main;
        Engine::Ref<IAdProvider> fallback;
    };

    static void CheckStoredRevenue(AdType adType);

    void OnCreate() override;
    void OnPause(bool isPaused) override;

    Providers ProvidersOf(AdType adType) const;
    bool IsBlockedByNoAds(AdType adType) const;
    /// Switches the banner and interstitials on again in their providers, and loads them.
    void ReadmitAdverts() const;
    void ShowBesideGame(AdType adType) const;
    void TellProviders(AdType adType, void (IAdProvider::*operation)()) const;
    /// Ends the request with that error.
    void Refuse(std::string message, Engine::Ref<IAdProvider> source, const std::string& placementName);

    void OnProviderEvent(AdEventInfo info, bool isFromMain);
    void HandleLoad(const AdEventInfo& info) const;
    void HandleClose(const AdEventInfo& info);
    void HandleShowFailure(const AdEventInfo& info);
    void HandleRevenue(AdEventInfo info) const;

    Engine::OrderedMap<AdType, Providers> _providers;
    AdCallbacks _callbacks; ///< Of the request on screen, in case it moves on to the fallback.
    bool _hasPurchasedNoAds = false;
    bool _isShowingAd = false;
};

}
