#pragma once

#include "engine/Content/Asset.h"
#include "engine/Scene/Entity.h"
#include "sdk/Monetization/AdEventInfo.h"
#include "sdk/VelmorLogger.h"

namespace Velmor {

/// How one test group meets adverts. The active group's record is live: remote values and the gate change it.
struct VelmorJusttrackTestGroupSettings {
    static void Describe(Engine::TypeBuilder<VelmorJusttrackTestGroupSettings>& type);

    bool IsEnabled(AdType adType) const;

    bool isAdQualitySDKEnabled = false;
    bool isBannerEnabled = true;
    bool isMRECEnabled = false;
    bool isGracePeriodEnabled = false;
    float gracePeriodCooldown = 0; ///< Seconds before the first interstitial.
    bool isInterstitialEnabled = true;
    float interstitialCooldown = 30;
    bool isRewardedVideoEnabled = true;
    bool isAppOpenEnabled = false;
    bool isTwoAdsPlacementEnabled = false; ///< A high-price interstitial unit beside the normal one.
    bool isInternetConnectionCheckEnabled = false;
    bool shouldCheckInternetOnInitialization = false;
    bool shouldCheckInternetOnLevelEvents = false;
    bool shouldIgnoreInterstitialOnLevelFailure = false;
};

/// An advert service's app id and unit ids.
struct AdProviderSettings {
    static void Describe(Engine::TypeBuilder<AdProviderSettings>& type);

    bool ShouldInitialize() const { return !AppIdAndroid.empty(); }

    std::string AppIdAndroid;
    std::string bannerPlacementIdAndroid;
    std::string mRECAdPlacementIdAndroid;
    std::string interstitialPlacementIdAndroid;
    std::string interstitialHighPricePlacementIdAndroid;
    std::string rewardedVideoPlacementIdAndroid;
    std::string appOpenPlacementIdAndroid;
};

/// What the no-internet screen shows. An empty text leaves the template's.
struct InternetConnectionSettings {
    static void Describe(Engine::TypeBuilder<InternetConnectionSettings>& type);

    std::string internetConnectionPanelTitle;
    std::string internetConnectionPanelDescription;
    bool isUsingCustomTemplate = false;
    Engine::Ref<Engine::Entity> customInternetConnectionPanelTemplate;
};

/// The asset "VelmorSDK/Settings".
class Settings final : public Engine::Asset {
public:
    static constexpr std::string_view VELMOR_PRIVACY_POLICY_URL =
        "https://velmor.example/data_privacy_EN_1.3_latest.html";
    static constexpr std::string_view VELMOR_TOS_URL = "https://velmor.example/terms_of_service_EN_1.3_latest.html";

    static void Describe(Engine::TypeBuilder<Settings>& type);
    /// Without the asset, one of default values.
    static Settings& Instance();

    /// Group 1's, with a warning, for any number but 1 to 3.
    VelmorJusttrackTestGroupSettings& GetTestGroupSettings(int testGroupID);
    /// Empty, with a log line, when the form is off or has no token.
    std::string GetQuilletFeedbackToken() const;

    std::string facebookAppID;
    std::string facebookClientToken;
    std::string justTrackAndroidToken;
    bool isFirebaseRemoteConfigEnabled = false;
    bool isFakeForceUpdateConfigEnabled = false;

    int editorTestGroupID = 1;
    bool useEditorTestGroupSettingsOnBuild = false; ///< Takes that group instead of asking attribution.
    VelmorJusttrackTestGroupSettings testGroup1Settings;
    VelmorJusttrackTestGroupSettings testGroup2Settings;
    VelmorJusttrackTestGroupSettings testGroup3Settings;

    AdProviderSettings maxSettings;    ///< Of the mediation service.
    AdProviderSettings amazonSettings; ///< Of the bidding partner.
    bool isAmazonEnabled = false;
    Platform::EAdPosition mRECPosition = Platform::EAdPosition::Centered;
    bool isBannerWhiteBackgroundEnabled = false;

    bool isDebuggingEnabled = false;
    bool isQuilletFeedbackEnabled = false;
    std::string quilletFeedbackToken;
    float quilletFeedbackCooldown = 60;
    std::optional<InternetConnectionSettings> internetConnectionSettings;

private:
    static constexpr VelmorLogger Logger{"Settings"};
};

}
