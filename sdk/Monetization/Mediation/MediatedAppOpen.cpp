/*
 * Loads one advert at launch and shows it as soon as it arrives, while the game waits for the
 * Finished event. Load() asks the service, OnLoaded() goes straight on to Show(), and OnHidden()
 * or one of the failure handlers calls Finish(). The provider's LoadAds() runs once this load has
 * succeeded or failed, or at once in a first session, when no advert is requested.
 */
#include "sdk/Monetization/Mediation/MediatedAppOpen.h"

#include "engine/Core/Time/WallClock.h"
#include "sdk/Monetization/MaxAdProvider.h"
#include "sdk/StoredSettingsManager.h"

namespace Velmor {

using namespace Engine;
using namespace Platform;

namespace {

constexpr std::string_view FirstSessionKey = "VelmorFirstSession";
constexpr double AppOpenTimeoutHours = 4;

}

// A missing key reads as 1, so a fresh install counts as a first session until EndFirstSession()
// stores 0.
MediatedAppOpen::MediatedAppOpen(MaxAdProvider& provider, std::string unit)
    : AMediatedFormat(provider, AdType::AppOpen, EAdFormat::AppOpen, std::move(unit)),
      _isFirstSession(StoredSettings::GetInt(FirstSessionKey, 1) == 1) {
    // Show() ignores its placement name, so events that give none fall back on the unit.
    _placement = _unit;
    Logger.Debug("FirstSession flag loaded from local: {}", TruthText(_isFirstSession));
}

bool MediatedAppOpen::IsAvailable() const {
    // An advert loaded at 10:00 counts as available until just before 14:00, even if the service
    // still holds it.
    return !_isShowingAppOpenAd && Service().IsReady(_unit) && WallClock::Now() < _appOpenAdExpirationTime;
}

void MediatedAppOpen::Load() {
    if (!IsEnabled()) return;
    if (!_isFirstSession) {
        Logger.Debug("Loading app open ad...");
        return Service().Load(_format, _unit);
    }
    Logger.Debug("App open ad finish callback triggered on first session earlier for faster level loading");
    Finish();
    _provider.LoadAds();
    EndFirstSession();
}

void MediatedAppOpen::OnLoaded(const AdNotice&) {
    _provider.LoadAds();
    _appOpenAdExpirationTime = WallClock::Now() + TimeSpan::FromHours(AppOpenTimeoutHours);
    Logger.Debug("App open ad loaded");
    Report(AdEvent::Loaded);
    Show({});
}

void MediatedAppOpen::OnLoadFailed(const AdNotice& notice) {
    _provider.LoadAds();
    Logger.Debug("Failed to load app open ad: {}", ErrorOf(notice).ErrorMessage);
    Report(AdEvent::FailedToLoad, _unit, {}, ErrorOf(notice));
    Finish();
}

void MediatedAppOpen::Show(const std::string&) {
    // Only OnHidden() sets the second flag, so a failed display leaves the way open for another
    // try.
    if (_isShowingAppOpenAd || _hasAppOpenAdShown) return;
    if (_isFirstSession) {
        EndFirstSession();
        return Logger.Debug("Not showing app opn ad on first session");
    }
    _isShowingAppOpenAd = true;
    Logger.Debug("Showing app open ad...");
    Service().Show(_format, _unit);
}

void MediatedAppOpen::OnDisplayFailed(const AdNotice& notice) {
    _isShowingAppOpenAd = false;
    Logger.Error("Failed to show app open ad: {}", ErrorOf(notice).ErrorMessage);
    Report(AdEvent::FailedToShow, _unit, notice.impression, ErrorOf(notice));
    Finish();
}

void MediatedAppOpen::OnHidden(const AdNotice& notice) {
    _hasAppOpenAdShown = true;
    _isShowingAppOpenAd = false;
    Logger.Debug("app open ad closed");
    Report(AdEvent::Closed, _unit, notice.impression);
    Finish();
}

void MediatedAppOpen::EndFirstSession() {
    _isFirstSession = false;
    StoredSettingsManager::Save(FirstSessionKey, 0);
    Logger.Debug("FirstSession flag saved to local: False");
}

}
