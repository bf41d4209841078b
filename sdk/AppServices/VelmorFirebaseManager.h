#pragma once

#include "sdk/Attribution/UserAttributionData.h"
#include "sdk/Events/VelmorGameProgressionEvent.h"
#include "sdk/Monetization/AdEventInfo.h"
#include "sdk/RemoteConfig/VelmorRemoteConfigManager.h"
#include "sdk/Singleton/SdkManager.h"

namespace Velmor {

/// The gateway to the app-services suite: analytics, remote configuration, push messages, tokens and crash reports.
class VelmorFirebaseManager final : public SdkManager<VelmorFirebaseManager> {
public:
    /// With whether the suite can run. If it cannot, none of the others is ever raised.
    Engine::Event<bool> OnInitialized;
    /// With null after a failed run, when the test group does not come, and when remote configuration is off.
    Engine::Event<const RemoteConfigParameters*> OnRemoteConfigFetched;
    Engine::Event<const std::string&> OnFirebaseInstallationTokenReceived;
    static inline Engine::GlobalEvent<const std::string&> OnFirebaseTokenReceived;
    static inline Engine::GlobalEvent<const std::string&> OnFirebaseMessageReceived;

    /// A parameter's current value, at any time: also before the SDK has started.
    template <class Parameter> static decltype(auto) GetRemoteConfigValue() {
        return VelmorRemoteConfigManager::Find<Parameter>().GetValue();
    }

    Engine::Task<> InitializeFirebase(bool isRemoteConfigEnabled);
    bool IsInitialized() const { return _isInitialized; }
    /// Runs remote configuration once the test group is known.
    Engine::Task<> InitializeRemoteConfig(bool shouldIgnoreCachingMechanism = false);
    /// Nothing, with an error line, until it has arrived.
    std::optional<std::string> GetFirebaseInstallationToken() const;
    void SetCrashlyticsExternalUserId(const std::string& externalUserId) const;

    /// `parameters` is a map of texts and numbers, or null.
    void LogEvent(std::string_view eventName, const Engine::Json& parameters = {}) const;
    void LogTestGroupIDEvent(int testGroupID) const;
    void LogJustTrackAttributionEvent(const UserAttributionData& data) const;
    void LogAdImpressionEventForMAX(const Platform::AdImpression& impression) const;
    void LogFirstAdImpressionEventForMAX(AdType adType, const Platform::AdImpression& impression) const;
    void LogLevelProgressionEvent(BasicGameProgressionAction action, const std::string& levelID) const;
    void LogLevelCompleteEventForUA(std::string_view eventName) const;

private:
    static constexpr VelmorLogger Logger{"VelmorFirebaseManager"};
    static constexpr int WaitingCheckIntervalsInMilliseconds = 200;
    static constexpr int WaitingTimeoutInMilliseconds = 15000;

    void OnRegistered() override;
    void OnPushToken(const std::optional<std::string>& token);
    void OnPushMessage(const std::optional<std::string>& message);
    Engine::Task<> FetchInstallationToken();
    Engine::Task<bool> WaitForTestGroup();

    bool _isInitialized = false;
    bool _isJustTrackTestGroupIDAssigned = false;
    std::string _firebaseInstallationToken;
    VelmorRemoteConfigManager _remoteConfigManager;
};

}
