/*
 * Holds the SDK's settings and gives shared access to them. Instance loads the asset on first use,
 * falls back to defaults if there is none, and returns the same object from then on. Callers get
 * references, so a change such as the one DynamicAdSettingsHandler makes is seen by everyone who
 * reads the settings later. The Describe methods bind the stored keys to the members.
 */
#include "sdk/Settings.h"

#include "engine/Content/Content.h"

namespace Velmor {

using namespace Engine;

namespace {

// Empty until the first call of Instance, then keeps the chosen object for later calls.
Global<Ref<Settings>> heldSettings;
// Used only when the content has no settings asset.
Global<Settings> defaultSettings;

}

// The keys are literals, so renaming a member does not rename its key. A new member needs a line
// here to be bound at all.
void VelmorJusttrackTestGroupSettings::Describe(TypeBuilder<VelmorJusttrackTestGroupSettings>& type) {
    using Self = VelmorJusttrackTestGroupSettings;
    type.Field("isAdQualitySDKEnabled", &Self::isAdQualitySDKEnabled)
        .Field("isBannerEnabled", &Self::isBannerEnabled)
        .Field("isMRECEnabled", &Self::isMRECEnabled)
        .Field("isGracePeriodEnabled", &Self::isGracePeriodEnabled)
        .Field("gracePeriodCooldown", &Self::gracePeriodCooldown)
        .Field("isInterstitialEnabled", &Self::isInterstitialEnabled)
        .Field("interstitialCooldown", &Self::interstitialCooldown)
        .Field("isRewardedVideoEnabled", &Self::isRewardedVideoEnabled)
        .Field("isAppOpenEnabled", &Self::isAppOpenEnabled)
        .Field("isTwoAdsPlacementEnabled", &Self::isTwoAdsPlacementEnabled)
        .Field("isInternetConnectionCheckEnabled", &Self::isInternetConnectionCheckEnabled)
        .Field("shouldCheckInternetOnInitialization", &Self::shouldCheckInternetOnInitialization)
        .Field("shouldCheckInternetOnLevelEvents", &Self::shouldCheckInternetOnLevelEvents)
        .Field("shouldIgnoreInterstitialOnLevelFailure", &Self::shouldIgnoreInterstitialOnLevelFailure);
}

// Maps an ad type to its own switch in this group. The switches can change while the SDK runs,
// because remote configs write to the active group, so a result should not be kept for long.
bool VelmorJusttrackTestGroupSettings::IsEnabled(AdType adType) const {
    switch (adType) {
    case AdType::Banner: return isBannerEnabled;
    case AdType::MREC: return isMRECEnabled;
    case AdType::Interstitial: return isInterstitialEnabled;
    case AdType::RewardedVideo: return isRewardedVideoEnabled;
    case AdType::AppOpen: return isAppOpenEnabled;
    // An ad type without a switch counts as disabled, and so does a newly added one until it gets
    // a case above.
    default: return false;
    }
}

// Both maxSettings and amazonSettings use this type, so a field added here appears under both. The
// shared layout is also what lets DynamicAdSettingsHandler pick the Amazon id with the same member
// pointer.
void AdProviderSettings::Describe(TypeBuilder<AdProviderSettings>& type) {
    using Self = AdProviderSettings;
    type.Field("AppIdAndroid", &Self::AppIdAndroid)
        .Field("bannerPlacementIdAndroid", &Self::bannerPlacementIdAndroid)
        .Field("mRECAdPlacementIdAndroid", &Self::mRECAdPlacementIdAndroid)
        .Field("interstitialPlacementIdAndroid", &Self::interstitialPlacementIdAndroid)
        .Field("interstitialHighPricePlacementIdAndroid", &Self::interstitialHighPricePlacementIdAndroid)
        .Field("rewardedVideoPlacementIdAndroid", &Self::rewardedVideoPlacementIdAndroid)
        .Field("appOpenPlacementIdAndroid", &Self::appOpenPlacementIdAndroid);
}

void InternetConnectionSettings::Describe(TypeBuilder<InternetConnectionSettings>& type) {
    using Self = InternetConnectionSettings;
    type.Field("internetConnectionPanelTitle", &Self::internetConnectionPanelTitle)
        .Field("internetConnectionPanelDescription", &Self::internetConnectionPanelDescription)
        .Field("isUsingCustomTemplate", &Self::isUsingCustomTemplate)
        .Field("customInternetConnectionPanelTemplate", &Self::customInternetConnectionPanelTemplate);
}

ENGINE_TYPE(Settings, Asset);

// Each test group is a field of its own, so a further group needs a key here as well as a branch
// in GetTestGroupSettings.
void Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("facebookAppID", &Settings::facebookAppID)
        .Field("facebookClientToken", &Settings::facebookClientToken)
        .Field("justTrackAndroidToken", &Settings::justTrackAndroidToken)
        .Field("isFirebaseRemoteConfigEnabled", &Settings::isFirebaseRemoteConfigEnabled)
        .Field("isFakeForceUpdateConfigEnabled", &Settings::isFakeForceUpdateConfigEnabled)
        .Field("editorTestGroupID", &Settings::editorTestGroupID)
        .Field("useEditorTestGroupSettingsOnBuild", &Settings::useEditorTestGroupSettingsOnBuild)
        .Field("testGroup1Settings", &Settings::testGroup1Settings)
        .Field("testGroup2Settings", &Settings::testGroup2Settings)
        .Field("testGroup3Settings", &Settings::testGroup3Settings)
        .Field("maxSettings", &Settings::maxSettings)
        .Field("amazonSettings", &Settings::amazonSettings)
        .Field("isAmazonEnabled", &Settings::isAmazonEnabled)
        .Field("mRECPosition", &Settings::mRECPosition)
        .Field("isBannerWhiteBackgroundEnabled", &Settings::isBannerWhiteBackgroundEnabled)
        .Field("isDebuggingEnabled", &Settings::isDebuggingEnabled)
        .Field("isQuilletFeedbackEnabled", &Settings::isQuilletFeedbackEnabled)
        .Field("quilletFeedbackToken", &Settings::quilletFeedbackToken)
        .Field("quilletFeedbackCooldown", &Settings::quilletFeedbackCooldown)
        .Field("internetConnectionSettings", &Settings::internetConnectionSettings);
}

Settings& Settings::Instance() {
    // A reference to the global holder, so the assignments below fill the holder itself and not a
    // local copy.
    Ref<Settings>& settings = *heldSettings;
    if (!settings) settings = Content::TryLoad<Settings>("VelmorSDK/Settings");
    // Reached with null only when the load found nothing. The default object is then stored like a
    // loaded one, so the warning comes once and later calls do not try to load again.
    if (!settings) {
        Logger.Warn("The settings were not found in the content; a temporary instance with default values is made.");
        settings = *defaultSettings;
    }
    return *settings;
}

// Returns the group itself and not a copy, so writing through the result changes these settings
// for everyone.
VelmorJusttrackTestGroupSettings& Settings::GetTestGroupSettings(int testGroupID) {
    if (testGroupID == 3) return testGroup3Settings;
    if (testGroupID == 2) return testGroup2Settings;
    // Any number other than 1, 2 or 3 still gets a usable group: 0 or 7 logs the warning and then
    // gives group 1, while 1 gets there silently.
    if (testGroupID != 1)
        Logger.Warn("Entered EditorTestGroupSettings value is invalid. Defaulting to group 1 and returning "
                    "TestGroup1Settings.");
    return testGroup1Settings;
}

// Gives an empty string when feedback is disabled, even if a token is stored, so callers must be
// ready for an empty result.
std::string Settings::GetQuilletFeedbackToken() const {
    if (!isQuilletFeedbackEnabled) {
        Logger.Warn("Attempted to access Quillet ID while Quillet is disabled. Returning null.");
        return {};
    }
    // Here feedback is on but has no token, which is logged as an error and not a warning; the
    // empty token is still returned.
    if (quilletFeedbackToken.empty()) Logger.Error("Quillet Token Is Null Or Empty");
    return quilletFeedbackToken;
}

}
