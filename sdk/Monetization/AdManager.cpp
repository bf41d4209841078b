/*
 * Stands between the game and the advert sources: requests go down to a main provider or its
 * fallback, and results come back as events through `OnProviderEvent`. Providers have to be
 * registered after `OnCreate` has read the no-ads flag, which decides the types they start with,
 * and before `Initialize` starts them. `ShowAd` raises `_isShowingAd` and keeps a copy of the
 * callbacks, so that a failure of the main provider can be retried on the fallback. A close, a
 * failure or a refusal lowers the flag again.
 */
#include "sdk/Monetization/AdManager.h"

#include "engine/Core/Text/Text.h"
#include "sdk/Attribution/VelmorJustTrackManager.h"
#include "sdk/StoredSettingsManager.h"
#include "sdk/VelmorSDKBehaviour.h"

namespace Velmor {

using namespace Engine;

namespace {

constexpr std::string_view NoAdsPurchaseKey = "VelmorNoAdsPurchased";
constexpr const char* NoFallbackAd = "Ad is not available for fallback provider";

// The text the type formats to is part of the stored key. If it or the prefix changed, an
// installation that has recorded its first impression would record another.
std::string FirstRevenueKey(AdType adType) {
    return fmt::format("VelmorFirstAdImpressionRevenue_{}", adType);
}

void TrackAdEvent(const AdEventInfo& info) {
    if (const auto attribution = VelmorJustTrackManager::Instance()) attribution->LogAdEvent(info);
}

}

ENGINE_TYPE(AdManager, Component);

void AdManager::OnCreate() {
    _hasPurchasedNoAds = StoredSettings::GetInt(NoAdsPurchaseKey) == 1;
    Logger.Debug("NoAds flag loaded from local: {}", TruthText(_hasPurchasedNoAds));
    for (AdType adType : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo}) CheckStoredRevenue(adType);
}

// Unreadable text is removed and not just logged: `HasRecordedFirstAdImpressionRevenue` asks only
// whether the key exists, so a broken entry would keep the type from ever recording a first
// impression.
void AdManager::CheckStoredRevenue(AdType adType) {
    const std::string key = FirstRevenueKey(adType);
    if (!StoredSettings::Has(key))
        return Logger.Debug("There is no saved impression revenue in local storage for {}", key);
    const std::string text = StoredSettings::GetString(key);
    if (const std::optional<double> revenue = Text::ParseDouble(text))
        return Logger.Debug("Loaded first ad impression revenue from local for  {} - {}", key, *revenue);

    Logger.Error("Failed to parse and load first impression revenue for {} - {}", key, text);
    StoredSettings::Remove(key);
    StoredSettings::Flush();
    Logger.Debug("First impression data has been reset for {}", key);
}

// Going into the background leaves the flag alone. If it is still set on return, neither a close
// nor a show failure has arrived, and without this `IsShowingAd` would go on answering true.
void AdManager::OnPause(bool isPaused) {
    if (isPaused || !std::exchange(_isShowingAd, false)) return;
    Logger.Debug("Rewarded video ad closed unexpectedly, reseting IsShowingAd flag");
    LoadAd(AdType::RewardedVideo);
}

void AdManager::AddAdProvider(AdType adType, IAdProvider& provider, Ref<IAdProvider> fallback) {
    _providers[adType] = {provider, fallback};
    const auto connect = [&](IAdProvider& each, bool isMain) {
        each.SetAdTypeEnabled(adType, !IsBlockedByNoAds(adType));
        // A provider has a single handler, so registering it for a second type replaces the first
        // one, and the last `isMain` then holds for both types.
        each.OnAdEvent = [self = Ref(this), isMain](AdEventInfo info) {
            if (self) self->OnProviderEvent(std::move(info), isMain);
        };
    };
    connect(provider, true);
    if (!fallback) return;
    provider.SetHasFallbackProvider(true);
    connect(*fallback, false);
}

void AdManager::Initialize(bool isAdQualitySDKEnabled) {
    // With no provider there is nobody to report the end of the app-open advert, so it is
    // announced here for those who wait on it.
    if (_providers.empty()) OnAppOpenFinished({AdType::AppOpen, AdEvent::Finished});
    for (const auto& [adType, providers] : _providers) {
        providers.main->Init(isAdQualitySDKEnabled);
        if (providers.fallback) providers.fallback->Init(isAdQualitySDKEnabled);
    }
}

void AdManager::SetUserAttributionData(const UserAttributionData& data) const {
    for (const auto& [adType, providers] : _providers) {
        providers.main->SetAttributionData(data);
        if (providers.fallback) providers.fallback->SetAttributionData(data);
    }
}

AdManager::Providers AdManager::ProvidersOf(AdType adType) const {
    const Providers* providers = _providers.Find(adType);
    return providers ? *providers : Providers();
}

bool AdManager::IsBlockedByNoAds(AdType adType) const {
    return _hasPurchasedNoAds &&
           (adType == AdType::Banner || adType == AdType::Interstitial || adType == AdType::AppOpen);
}

bool AdManager::IsAdAvailable(AdType adType) const {
    const auto [main, fallback] = ProvidersOf(adType);
    return (main && main->IsAdAvailable(adType)) || (fallback && fallback->IsAdAvailable(adType));
}

// The fallback is asked right after the main provider, without waiting to see whether that load
// succeeds.
void AdManager::LoadAd(AdType adType) const {
    const auto [main, fallback] = ProvidersOf(adType);
    if (!main || IsBlockedByNoAds(adType)) return;
    if (main->IsAdAvailable(adType))
        return Logger.Debug("There is an available ad from main provider! No need to load new one");
    main->LoadAd(adType);

    if (!fallback) return;
    if (fallback->IsAdAvailable(adType))
        return Logger.Debug("There is an available ad from fallback provider! No need to load new one");
    fallback->LoadAd(adType);
}

void AdManager::ShowAd(AdType adType, const std::string& placementName, AdCallbacks callbacks) {
    _callbacks = callbacks;
    const auto [main, fallback] = ProvidersOf(adType);
    if (!main) return Refuse("There is no provider for the requested ad type", {}, placementName);

    if (IsAdAvailable(adType)) {
        // Raised before the call, so that a failure reported from inside `ShowAd` finds it set and
        // can lower it again. The main provider wins when both have an advert.
        _isShowingAd = true;
        return (main->IsAdAvailable(adType) ? main : fallback)->ShowAd(adType, placementName, std::move(callbacks));
    }
    if (main->HasFallBackProvider() && !fallback)
        return Refuse("There is no fallback provider for the requested ad type too", {}, placementName);
    Refuse(fallback ? NoFallbackAd : "Ad is not available for main provider", fallback ? fallback : main,
           placementName);
    LoadAd(adType);
}

void AdManager::Refuse(std::string message, Ref<IAdProvider> source, const std::string& placementName) {
    _isShowingAd = false;
    // The callbacks leave the member before `Fail` runs, so a callback that calls `ShowAd` at once
    // can store new ones without losing them.
    std::exchange(_callbacks, {}).Fail({std::move(message), source ? source->GetProviderName() : "", placementName});
}

void AdManager::ShowBesideGame(AdType adType) const {
    if (const Ref<IAdProvider> main = ProvidersOf(adType).main) main->ShowAd(adType, "", {});
}

void AdManager::TellProviders(AdType adType, void (IAdProvider::*operation)()) const {
    const auto [main, fallback] = ProvidersOf(adType);
    for (const Ref<IAdProvider>& provider : {main, fallback})
        if (provider) (*provider.*operation)();
}

void AdManager::OnProviderEvent(AdEventInfo info, bool isFromMain) {
    switch (info.AdEvent) {
    case AdEvent::Loaded: return HandleLoad(info);
    case AdEvent::FailedToLoad: return TrackAdEvent(info);
    case AdEvent::Closed: return HandleClose(info);
    case AdEvent::Paid: return HandleRevenue(std::move(info));
    case AdEvent::FailedToShow:
        _isShowingAd = false;
        // A failure of the fallback stops at the flag, since there is no further source to try.
        if (isFromMain && info.AdType != AdType::AppOpen) HandleShowFailure(info);
        return;
    case AdEvent::Finished:
        if (isFromMain && info.AdType == AdType::AppOpen) OnAppOpenFinished(info);
        return;
    default: return;
    }
}

void AdManager::HandleLoad(const AdEventInfo& info) const {
    if (info.AdType == AdType::None || info.AdType == AdType::AppOpen) return;
    OnLoad(info);
    if (info.AdType != AdType::Banner) TrackAdEvent(info);
}

void AdManager::HandleClose(const AdEventInfo& info) {
    _isShowingAd = false;
    _callbacks = {};
    if (info.AdType != AdType::Interstitial && info.AdType != AdType::RewardedVideo) return;
    TrackAdEvent(info);
    LoadAd(info.AdType);
    // The interstitial clock restarts after a rewarded video too, and it counts from the close,
    // not from the show.
    VelmorSDKBehaviour::ResetInterstitialTime();
}

// Say an interstitial fails in the main provider while the fallback has one: the event has lowered
// the flag, so it is raised again, and the fallback gets the same placement and the kept
// callbacks. The caller then hears one outcome, that of the fallback.
void AdManager::HandleShowFailure(const AdEventInfo& info) {
    const auto [main, fallback] = ProvidersOf(info.AdType);
    if (fallback && fallback->IsAdAvailable(info.AdType)) {
        _isShowingAd = true;
        return fallback->ShowAd(info.AdType, info.PlacementName, std::exchange(_callbacks, {}));
    }

    if (fallback) {
        Refuse(NoFallbackAd, fallback, info.PlacementName);
    } else {
        // A provider that has a fallback for other types only has left the caller to us all the same.
        const AdCallbacks callbacks = std::exchange(_callbacks, {});
        // A mediated provider without that mark has already called the failure callback itself,
        // and calling it here as well would tell the caller twice.
        if (main->HasFallBackProvider()) callbacks.Fail(info.AdError.value_or(AdError()));
        TrackAdEvent(info);
    }
    LoadAd(info.AdType);
}

// An impression that earned 0 goes to `OnPaid` but does not count as the first: after 0 and then
// 0.02, the 0.02 is recorded. The amount is saved before `OnFirstAdImpression`, so its listeners
// run with the record in place.
void AdManager::HandleRevenue(AdEventInfo info) const {
    if (!info.MaxImpressionData) return;
    const double revenue = info.MaxImpressionData->revenue;
    info.IsFirstAdImpression = revenue > 0 && !HasRecordedFirstAdImpressionRevenue(info.AdType);
    OnPaid(info);
    if (!info.IsFirstAdImpression || info.AdType == AdType::AppOpen) return;

    // Seventeen significant digits are enough to parse back to the same double: 0.1 is written as
    // 0.10000000000000001.
    const std::string text = fmt::format("{:.17G}", revenue);
    StoredSettingsManager::Save(FirstRevenueKey(info.AdType), text);
    OnFirstAdImpression(info);
    Logger.Debug("Saved first ad impression revenue to local for {} - {}", FirstRevenueKey(info.AdType), text);
}

void AdManager::SetNoAdsPurchased(bool value) {
    // The member has to change before `ReadmitAdverts`, because `LoadAd` asks `IsBlockedByNoAds`
    // and would return without loading the interstitial.
    const bool wasBlocking = std::exchange(_hasPurchasedNoAds, value);
    StoredSettingsManager::Save(NoAdsPurchaseKey, value ? 1 : 0);
    Logger.Debug("NoAds flag saved to local: {}", TruthText(value));
    if (wasBlocking && !value) ReadmitAdverts();
}

void AdManager::ReadmitAdverts() const {
    // A banner that no-ads switched off was destroyed, and one that was blocked from the start never came: either way
    // it is loaded again, which shows it. An interstitial is loaded for the next break.
    for (AdType adType : {AdType::Banner, AdType::Interstitial}) {
        const auto [main, fallback] = ProvidersOf(adType);
        for (const Ref<IAdProvider>& provider : {main, fallback})
            if (provider) provider->SetAdTypeEnabled(adType, true);
    }
    // Asked directly, past this class's own `LoadAd`, which would skip the load if the main
    // provider said it had a banner.
    if (const Ref<IAdProvider> banner = ProvidersOf(AdType::Banner).main) banner->LoadAd(AdType::Banner);
    LoadAd(AdType::Interstitial);
}

// Text that cannot be parsed gives 0 as well, so `HasRecordedFirstAdImpressionRevenue` is the one
// to ask whether there is a record.
float AdManager::GetFirstAdRevenueForType(AdType adType) {
    return Text::ParseFloat(StoredSettings::GetString(FirstRevenueKey(adType))).value_or(0);
}

bool AdManager::HasRecordedFirstAdImpressionRevenue(AdType adType) {
    return StoredSettings::Has(FirstRevenueKey(adType));
}

}
