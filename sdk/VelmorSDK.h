/*
 * Gives the game one class of static calls, grouped by subject in nested classes. It holds no data
 * of its own: calls are forwarded to the behaviour, the managers and the controllers, and the
 * events are references to theirs. Subscribing to an event here is therefore the same as
 * subscribing at its owner.
 */
#pragma once

#include "sdk/AppServices/VelmorFirebaseManager.h"
#include "sdk/Events/VelmorCustomInGameEvent.h"
#include "sdk/FeedbackReport/FeedbackReportController.h"
#include "sdk/ForceUpdate/ForceUpdateController.h"
#include "sdk/InternetConnection/InternetConnectionController.h"
#include "sdk/VelmorSDKBehaviour.h"

namespace Velmor {

/// How the game uses the SDK. Before the SDK has started, an operation does nothing and answers false, 0 or nothing.
class VelmorSDK {
public:
    // The test groups are numbered 1 to 3, so 0 names none of them.
    static int ActiveTestGroupIndex();
    // Null before the SDK has started, so test it before use. It points to the record in use: a
    // write through it changes how the SDK behaves.
    static VelmorJusttrackTestGroupSettings* ActiveTestGroupSettings();
    // The level of the latest `TrackLevelStart`; completing or failing a level leaves it alone. It
    // is read from the stored settings, so it outlasts a restart and can be asked for before the
    // SDK has started.
    static int LastLevelStartIndexReceived();

    class Tracking {
    public:
        /// Also applies the level's interstitial cooldown, and loads both kinds of full-screen advert.
        static void TrackLevelStart(int levelID, const std::string& levelName = {},
                                    const std::string& currentProgress = {});
        // Loads no adverts itself; that is done as the next level starts.
        static void TrackLevelComplete(int levelID, const std::string& levelName = {},
                                       const std::string& currentProgress = {});
        // Reports the failure and shows nothing. An interstitial that follows has to be told of it
        // separately, through `isLevelFailure`.
        static void TrackLevelFail(int levelID, const std::string& levelName = {},
                                   const std::string& currentProgress = {});

        /// A duration is in milliseconds.
        static void TrackEvent(std::string eventName, const Platform::Dimensions& dimensions = {},
                               std::optional<double> duration = {});
        /// An item value takes the place of the duration.
        static void TrackEvent(const VelmorCustomInGameEvent& event, std::optional<double> duration = {});
        // Handed to attribution's `WhenReady`, as the events above are.
        static void TrackCustomProgression(const VelmorCustomProgressionEvent& event,
                                           std::optional<double> duration = {});
        // Goes to the social network alone. A purchase that arrives before that service is
        // initialised is not sent again later.
        static void LogInAppPurchaseAppEventToFacebook(float priceAmount,
                                                       const Platform::Dimensions& additionalParameters);

    private:
        // The shared path of the three level calls: a change here reaches start, completion and
        // failure alike.
        static void TrackProgress(BasicGameProgressionAction action, int levelID, const std::string& levelName,
                                  const std::string& currentProgress);
    };

    class Monetization {
    public:
        // A constexpr reference can bind only to an object with static storage, so these events
        // have to remain static at their owners.
        static constexpr auto& OnTestGroupFound = VelmorSDKBehaviour::OnTestGroupFound;
        static constexpr auto& OnFirebaseInitialized = VelmorSDKBehaviour::OnFirebaseInitialized;
        static constexpr auto& OnFirebaseRemoteConfigFetched = VelmorSDKBehaviour::OnFirebaseRemoteConfigFetched;
        static constexpr auto& OnCooldownProcessingCompleted = VelmorSDKBehaviour::OnCooldownProcessingCompleted;
        static constexpr auto& OnFirebaseInstallationTokenReceived =
            VelmorSDKBehaviour::OnFirebaseInstallationTokenReceived;
        // These two belong to the app services manager and not to the behaviour.
        static constexpr auto& OnFirebaseTokenReceived = VelmorFirebaseManager::OnFirebaseTokenReceived;
        static constexpr auto& OnFirebaseMessageReceived = VelmorFirebaseManager::OnFirebaseMessageReceived;

        // Empty as long as there is no app services manager, so the caller has to handle a missing
        // token.
        static std::optional<std::string> GetFirebaseInstallationToken();

        // The gate decides these three. False can also mean that the SDK has not started.
        static bool IsInterstitialAvailable() { return IsAvailable(AdType::Interstitial); }
        static bool IsRewardedVideoAvailable() { return IsAvailable(AdType::RewardedVideo); }
        static bool IsAppOpenAvailable() { return IsAvailable(AdType::AppOpen); }
        /// A full-screen advert is on screen, from its request until it closes or fails.
        static bool IsShowingAd();
        /// `AdGate` says when these refuse.
        static void ShowInterstitial(const std::string& placementName, AdCallbacks callbacks,
                                     bool isLevelFailure = false);
        // Before the SDK has started, the callbacks of either kind are dropped uncalled, so the
        // game must not wait for them to go on.
        static void ShowRewardedVideo(const std::string& placementName, AdCallbacks callbacks);
        // False before the SDK has started as well, so this and the next do not tell a running
        // wait from a missing SDK.
        static bool IsGracePeriodExpired();
        static bool IsInterstitialCooldownReady();
        static void ResetInterstitialTime();

        // These pass through `Tell` and do not ask the gate, unlike `ShowMRECs`.
        static void ShowBanners() { Tell(&AdManager::ShowBanners); }
        static void HideBanners() { Tell(&AdManager::HideBanners); }
        static void DisableBanners() { Tell(&AdManager::DisableBanners); }
        // The flag switches the background panel on or off, and takes effect only if the gate
        // allows the advert.
        static void ShowMRECs(bool shouldShowMRECBackgroundUI);
        static void HideMRECs() { Tell(&AdManager::HideMRECs); }
        static void DisableMRECs() { Tell(&AdManager::DisbleMRECs); }

        static void SetNoAdsPurchased(bool hasNoAdsPurchased);
        // Also false before the SDK has started, even for a player who has paid, so an early
        // answer should not be kept.
        static bool HasPurchasedNoAds();
        /// Shows the consent form.
        static void RequestCMP(std::function<void()> onCompleted = {});

    private:
        static bool IsAvailable(AdType adType);
        static void Tell(void (AdManager::*operation)() const);
    };

    class InternetConnectionChecker {
    public:
        // Carries true for connected. The SDK's own no-internet screen shows on false.
        static constexpr auto& OnInternetConnectionStatusChanged =
            InternetConnectionController::OnInternetConnectionStatusChanged;

        static bool IsInternetConnected() { return InternetConnectionController::Instance()->IsInternetConnected(); }
        static void CheckInternetConnection() { InternetConnectionController::Instance()->CheckInternetConnection(); }
    };

    class Feedback {
    public:
        /// Does nothing while the form is off or cooling down.
        static void DisplayFeedbackPanel(NoAdsPurchaseStatus noAdsPurchaseStatus, std::string levelNumber);
        // False whenever the form is switched off in the settings, however long ago it was last
        // used.
        static bool IsCooldownReady();
    };

    class Compliance {
    public:
        static void OpenPrivacyPolicyURL();
        static void OpenTermsOfServiceURL();
    };

    class Session {
    public:
        static std::optional<std::string> GetSessionId() { return VelmorSDKBehaviour::GetSessionId(); }
    };

    class GameUpdatesChecker {
    public:
        static constexpr auto& OnUpdateAvailable = ForceUpdateController::OnUpdateAvailable;
        // `VelmorSDKUIManager` listens to this to show the update screen on true and hide it on
        // false.
        static constexpr auto& OnForceUpdatePanelActive = ForceUpdateController::OnForceUpdatePanelActive;

        static void CheckForGameUpdate() { ForceUpdateController::Instance()->EvaluateAndApplyUpdate(); }
    };
};

}
