/*
 * Turns the manager's requests into calls on one format object per advert type. `Init` starts the
 * bidding partner first, because its outcome decides the slots the formats get, then makes the
 * formats, then starts the mediation service in a coroutine. Until that has finished,
 * `IsAdAvailable` answers false for every type. The callbacks of a full-screen request wait here
 * until they are collected with `TakeCallbacks`.
 */
#include "sdk/Monetization/MaxAdProvider.h"

#include "platform/IAttribution.h"
#include "platform/Services.h"
#include "sdk/Monetization/Mediation/MediatedAppOpen.h"
#include "sdk/Monetization/Mediation/MediatedBanner.h"
#include "sdk/Monetization/Mediation/MediatedInterstitial.h"
#include "sdk/Monetization/Mediation/MediatedRewardedVideo.h"
#include "sdk/VelmorSDKBehaviour.h"

namespace Velmor {

using namespace Engine;
using namespace Platform;

ENGINE_TYPE(MaxAdProvider, Component, IAdProvider);

void MaxAdProvider::Init(bool) {
    Logger.Debug("Initializing ...");
    // The formats exist from the first call on, so they serve as the mark that `Init` has run,
    // even once the service is ready. They have to be made before `StartService`, which uses the
    // app-open format without checking for it.
    if (!_formats.empty()) return Logger.Debug("There is an ongoing initialization request");
    MakeFormats(InitializePartner());
    StartService();
}

bool MaxAdProvider::InitializePartner() {
    const Settings& settings = Settings::Instance();
    const bool hasPartner = settings.isAmazonEnabled && settings.amazonSettings.ShouldInitialize();
    if (hasPartner) Services::Get<IBiddingPartner>().Initialize(settings.amazonSettings.AppIdAndroid);
    Logger.Debug("The bidding partner's adapter is {}", hasPartner ? "initialized" : "disabled");
    return hasPartner;
}

void MaxAdProvider::MakeFormats(bool hasPartner) {
    const AdProviderSettings& units = Settings::Instance().maxSettings;
    const AdProviderSettings slots = hasPartner ? Settings::Instance().amazonSettings : AdProviderSettings();
    // Read once: a later change of test group leaves the units as they were made here.
    const bool hasTwoUnits = VelmorSDKBehaviour::Instance()->ActiveTestGroupSettings().isTwoAdsPlacementEnabled;

    _formats.push_back(std::make_unique<MediatedInterstitial>(
        *this, units.interstitialPlacementIdAndroid, hasTwoUnits ? units.interstitialHighPricePlacementIdAndroid : "",
        hasPartner ? std::optional(slots.interstitialPlacementIdAndroid) : std::nullopt));
    _formats.push_back(std::make_unique<MediatedRewardedVideo>(*this, units.rewardedVideoPlacementIdAndroid,
                                                               slots.rewardedVideoPlacementIdAndroid));
    _formats.push_back(
        std::make_unique<MediatedBanner>(*this, units.bannerPlacementIdAndroid, slots.bannerPlacementIdAndroid));
    _formats.push_back(std::make_unique<MediatedRectangle>(*this, units.mRECAdPlacementIdAndroid));
    _formats.push_back(std::make_unique<MediatedAppOpen>(*this, units.appOpenPlacementIdAndroid));
}

Task<> MaxAdProvider::StartService() {
    co_await Services::Get<IMediation>().Initialize(Settings::Instance().maxSettings.AppIdAndroid);
    Logger.Debug("Initialized");
    _isInitialized = true;
    Services::Get<IAttribution>().LinkMediation();

    // With app-open switched on, just that advert is loaded here and the other types are not asked
    // for yet. Otherwise its format is finished at once and the others load now.
    if (IsAdTypeEnabled(AdType::AppOpen)) co_return LoadAd(AdType::AppOpen);
    FormatOf(AdType::AppOpen).As<MediatedAppOpen>()->Finish();
    LoadAds();
}

Ref<AMediatedFormat> MaxAdProvider::FormatOf(AdType adType) const {
    for (const auto& format : _formats)
        if (format->Type() == adType) return *format;
    return {};
}

bool MaxAdProvider::IsAdAvailable(AdType adType) const {
    return _isInitialized && IsAdTypeEnabled(adType) && FormatOf(adType) && FormatOf(adType)->IsAvailable();
}

void MaxAdProvider::LoadAd(AdType adType) {
    // Unlike `ShowAd`, this does not ask whether the type is enabled; a format can find that out
    // through its own `IsEnabled`.
    if (const Ref<AMediatedFormat> format = FormatOf(adType)) format->Load();
}

void MaxAdProvider::LoadAds() {
    for (AdType adType : {AdType::Interstitial, AdType::RewardedVideo, AdType::Banner, AdType::MREC}) LoadAd(adType);
}

void MaxAdProvider::ShowAd(AdType adType, const std::string& placementName, AdCallbacks callbacks) {
    // The manager shows a banner or a rectangle with empty callbacks, perhaps while an
    // interstitial's are still waiting. Storing them would leave that caller without an answer.
    if (adType != AdType::Banner && adType != AdType::MREC) _callbacks = std::move(callbacks);
    if (const Ref<AMediatedFormat> format = FormatOf(adType); format && IsAdTypeEnabled(adType))
        format->Show(placementName);
}

void MaxAdProvider::HideBanners() {
    if (const auto banner = FormatOf(AdType::Banner).As<MediatedBanner>()) banner->Hide();
}

void MaxAdProvider::DisableBanners() {
    if (const auto banner = FormatOf(AdType::Banner).As<MediatedBanner>()) banner->Disable();
}

void MaxAdProvider::HideMRECs() {
    if (const auto rectangle = FormatOf(AdType::MREC).As<MediatedRectangle>()) rectangle->Hide();
}

void MaxAdProvider::DisableMRECs() {
    if (const auto rectangle = FormatOf(AdType::MREC).As<MediatedRectangle>()) rectangle->Disable();
}

// The callback runs after a failure too, so whoever waits for it is not held up by a form that
// could not be shown. Only a `ServiceError` is absorbed; another exception would skip the
// callback.
Task<> VelmorGoogleConsentManager::ShowConsentForm(std::function<void()> onCompleted) {
    constexpr VelmorLogger ConsentLog{"VelmorGoogleConsentManager"};
    ConsentLog.Debug("Loading and displaying consent form");
    try {
        co_await Services::Get<IMediation>().ShowConsentForm();
        ConsentLog.Debug("Consent info updated successfully");
    } catch (const ServiceError& error) {
        ConsentLog.Error("Failed to update consent:  {}", error.what());
    }
    if (onCompleted) onCompleted();
}

}
