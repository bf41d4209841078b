/*
 * Turns the game's static calls into work for the SDK's behaviour, its gate, its advert manager
 * and the analytics managers. `Sdk()` is asked afresh at each call that needs the behaviour, and
 * an empty answer ends that call quietly. The three level calls meet in `TrackProgress`, which
 * reports to attribution, app services and the social network in turn and then updates the
 * cooldown. Custom events take another way: they are handed to attribution's `WhenReady` and do
 * not look at `Sdk()`.
 */
#include "sdk/VelmorSDK.h"

#include "sdk/Attribution/VelmorJustTrackManager.h"
#include "sdk/Monetization/MaxAdProvider.h"
#include "sdk/MrecAds/MRECAdBackgroundPanel.h"
#include "sdk/Social/VelmorFacebookManager.h"
#include "sdk/StoredSettingsManager.h"

namespace Velmor {

using namespace Engine;

namespace {

constexpr std::string_view LastLevelStartKey = "LastLevelStartIndexReceived";

// Empty before the SDK has started, so callers test it before they reach through it.
Ref<VelmorSDKBehaviour> Sdk() {
    return VelmorSDKBehaviour::Instance();
}

}

int VelmorSDK::ActiveTestGroupIndex() {
    return Sdk() ? Sdk()->ActiveTestGroupID() : 0;
}

VelmorJusttrackTestGroupSettings* VelmorSDK::ActiveTestGroupSettings() {
    return Sdk() ? &Sdk()->ActiveTestGroupSettings() : nullptr;
}

int VelmorSDK::LastLevelStartIndexReceived() {
    return StoredSettings::GetInt(LastLevelStartKey);
}

void VelmorSDK::Tracking::TrackLevelStart(int levelID, const std::string& levelName,
                                          const std::string& currentProgress) {
    // Saved ahead of the test for a started SDK, so the level is remembered even when its event is
    // dropped.
    StoredSettingsManager::Save(LastLevelStartKey, levelID);
    TrackProgress(BasicGameProgressionAction::Start, levelID, levelName, currentProgress);
    if (!Sdk()) return;
    // Asked for at the start of the level, which gives both adverts the length of the level to
    // load.
    Sdk()->Ads().LoadAd(AdType::Interstitial);
    Sdk()->Ads().LoadAd(AdType::RewardedVideo);
}

void VelmorSDK::Tracking::TrackLevelComplete(int levelID, const std::string& levelName,
                                             const std::string& currentProgress) {
    TrackProgress(BasicGameProgressionAction::Complete, levelID, levelName, currentProgress);
}

void VelmorSDK::Tracking::TrackLevelFail(int levelID, const std::string& levelName,
                                         const std::string& currentProgress) {
    TrackProgress(BasicGameProgressionAction::Fail, levelID, levelName, currentProgress);
}

void VelmorSDK::Tracking::TrackProgress(BasicGameProgressionAction action, int levelID, const std::string& levelName,
                                        const std::string& currentProgress) {
    // This test also stands for the managers used below, which the SDK creates as it starts.
    if (!Sdk()) return;
    // Level 7 becomes "0007", which keeps names in level order up to 9999. A longer number is kept
    // whole. Attribution and the app services' progress event take this form, while the completion
    // event and the social network take the plain 7.
    const std::string paddedLevel = fmt::format("{:04}", levelID);
    VelmorMainProgressionEvent event(EnumName(action), "level_" + paddedLevel);
    event.SetLevel(levelName).SetPlayerProgress(currentProgress);
    VelmorJustTrackManager::Instance()->LogMainGameProgressionEvent(action, event);

    const VelmorFirebaseManager& appServices = *VelmorFirebaseManager::Instance();
    appServices.LogLevelProgressionEvent(action, paddedLevel);
    // A completed level sends app services a second event, on top of the progress event that every
    // action sends.
    if (action == BasicGameProgressionAction::Complete)
        appServices.LogLevelCompleteEventForUA(fmt::format("Level_{}_{}", levelID, action));
    VelmorFacebookManager::Instance()->LogLevelProgressionEvent(EnumName(action), levelID);

    // Held by reference, so the cooldown call below is given the live record and not a copy.
    VelmorJusttrackTestGroupSettings& group = Sdk()->ActiveTestGroupSettings();
    if (group.shouldCheckInternetOnLevelEvents) InternetConnectionChecker::CheckInternetConnection();
    // Runs for a start, a completion and a failure alike, always with the level that was reported.
    Sdk()->Cooldowns().ApplyDynamicCooldownForLevel(levelID, group);
}

void VelmorSDK::Tracking::TrackEvent(std::string eventName, const Platform::Dimensions& dimensions,
                                     std::optional<double> duration) {
    // The callback may run after this call has returned, so it captures copies of the name,
    // dimensions and duration. The final true marks the value as a duration.
    VelmorJustTrackManager::WhenReady(
        [=](VelmorJustTrackManager& attribution) { attribution.LogEvent(eventName, dimensions, duration, true); });
}

void VelmorSDK::Tracking::TrackEvent(const VelmorCustomInGameEvent& event, std::optional<double> duration) {
    // An event without a name is dropped before it reaches attribution.
    if (event.EventName().empty()) return;
    const std::optional<double> count = event.ItemValue();
    // An item value of 3 with a duration of 500 logs 3 and a false `hasDuration`. Without the item
    // value it logs 500 and true.
    VelmorJustTrackManager::WhenReady(
        [name = event.EventName(), dimensions = event.GetDimensions(), value = count ? count : duration,
         hasDuration = !count](auto& attribution) { attribution.LogEvent(name, dimensions, value, hasDuration); });
}

void VelmorSDK::Tracking::TrackCustomProgression(const VelmorCustomProgressionEvent& event,
                                                 std::optional<double> duration) {
    VelmorJustTrackManager::WhenReady([event, duration](VelmorJustTrackManager& attribution) {
        attribution.LogCustomProgressionEvent(event, duration);
    });
}

void VelmorSDK::Tracking::LogInAppPurchaseAppEventToFacebook(float priceAmount,
                                                             const Platform::Dimensions& additionalParameters) {
    if (const auto social = VelmorFacebookManager::Instance())
        social->LogInAppPurchase(priceAmount, additionalParameters);
}

std::optional<std::string> VelmorSDK::Monetization::GetFirebaseInstallationToken() {
    const auto appServices = VelmorFirebaseManager::Instance();
    return appServices ? appServices->GetFirebaseInstallationToken() : std::nullopt;
}

bool VelmorSDK::Monetization::IsAvailable(AdType adType) {
    return Sdk() && Sdk()->Gate().IsAvailable(adType);
}

void VelmorSDK::Monetization::ShowInterstitial(const std::string& placementName, AdCallbacks callbacks,
                                               bool isLevelFailure) {
    // Logged before the gate is asked, so the count of requests includes those that are refused
    // and those made before the SDK has started.
    AdGate::LogAdRequestEvent(AdType::Interstitial, placementName);
    if (Sdk()) Sdk()->Gate().ShowInterstitial(placementName, std::move(callbacks), isLevelFailure);
}

void VelmorSDK::Monetization::ShowRewardedVideo(const std::string& placementName, AdCallbacks callbacks) {
    AdGate::LogAdRequestEvent(AdType::RewardedVideo, placementName);
    if (Sdk()) Sdk()->Gate().ShowRewardedVideo(placementName, std::move(callbacks));
}

bool VelmorSDK::Monetization::IsGracePeriodExpired() {
    return Sdk() && Sdk()->Gate().IsGracePeriodExpired();
}

bool VelmorSDK::Monetization::IsInterstitialCooldownReady() {
    return Sdk() && Sdk()->Gate().IsInterstitialCooldownReady();
}

void VelmorSDK::Monetization::ResetInterstitialTime() {
    // The reset is static and could be called without an instance. The test keeps it in line with
    // the other operations, which do nothing before the start.
    if (Sdk()) VelmorSDKBehaviour::ResetInterstitialTime();
}

// Takes an `AdManager` operation as a member pointer, so the one-line calls in the class share
// this single test. It fits const operations without arguments or result.
void VelmorSDK::Monetization::Tell(void (AdManager::*operation)() const) {
    if (Sdk()) (Sdk()->Ads().*operation)();
}

void VelmorSDK::Monetization::ShowMRECs(bool shouldShowMRECBackgroundUI) {
    // False before the SDK has started too, so the lines below can use `Sdk()` untested. An early
    // return leaves the background as it was.
    if (!IsAvailable(AdType::MREC)) return;
    Sdk()->Ads().ShowMRECs();
    // Raised for false as well, which hides a background that an earlier call had shown.
    MRECAdsController::OnSetMrecUIActive(shouldShowMRECBackgroundUI);
}

void VelmorSDK::Monetization::SetNoAdsPurchased(bool hasNoAdsPurchased) {
    if (Sdk()) Sdk()->Ads().SetNoAdsPurchased(hasNoAdsPurchased);
}

bool VelmorSDK::Monetization::IsShowingAd() {
    return Sdk() && Sdk()->Ads().IsShowingAd();
}

bool VelmorSDK::Monetization::HasPurchasedNoAds() {
    return Sdk() && Sdk()->Ads().HasPurchasedNoAds();
}

void VelmorSDK::Monetization::RequestCMP(std::function<void()> onCompleted) {
    VelmorGoogleConsentManager::ShowConsentForm(std::move(onCompleted));
}

void VelmorSDK::Feedback::DisplayFeedbackPanel(NoAdsPurchaseStatus noAdsPurchaseStatus, std::string levelNumber) {
    // This also covers the setting: a form that is switched off counts as not ready.
    if (IsCooldownReady())
        FeedbackReportController::Instance()->OpenFeedbackPanel(noAdsPurchaseStatus, std::move(levelNumber));
}

bool VelmorSDK::Feedback::IsCooldownReady() {
    return Settings::Instance().isQuilletFeedbackEnabled && FeedbackReportController::IsCooldownReady();
}

void VelmorSDK::Compliance::OpenPrivacyPolicyURL() {
    // The click is tracked first, since opening a link can send the game to the background.
    Tracking::TrackEvent("PrivacyPolicyLink_Clicked");
    VelmorSDKBehaviour::OpenURL(Settings::VELMOR_PRIVACY_POLICY_URL);
}

void VelmorSDK::Compliance::OpenTermsOfServiceURL() {
    Tracking::TrackEvent("TOSLink_Clicked");
    VelmorSDKBehaviour::OpenURL(Settings::VELMOR_TOS_URL);
}

}
