#pragma once

#include "sdk/Monetization/AdGate.h"
#include "sdk/Monetization/CooldownTable.h"
#include "sdk/Segmentation/SegmentationFlow.h"
#include "sdk/Session/SessionIdProvider.h"

namespace Velmor {

/// Brings the services up in order, and holds what the SDK knows of this run. Its events may be subscribed to before it
/// exists; what a listener throws is logged, and start-up goes on.
class VelmorSDKBehaviour final : public Engine::Component {
public:
    /// With 1 to 3.
    static inline Engine::GlobalEvent<int> OnTestGroupFound;
    /// With whether the app-services suite can run. If it cannot, remote configuration never reports.
    static inline Engine::GlobalEvent<bool> OnFirebaseInitialized;
    static inline Engine::GlobalEvent<const std::string&> OnFirebaseInstallationTokenReceived;
    /// With null after a failed run, and when remote configuration is off.
    static inline Engine::GlobalEvent<const RemoteConfigParameters*> OnFirebaseRemoteConfigFetched;
    /// With true for each cooldown config that is applied; with false when the player is in no segment.
    static inline Engine::GlobalEvent<bool> OnCooldownProcessingCompleted;
    static inline Engine::GlobalEvent<const std::vector<UserSegmentationInfo>&> OnActiveUserSegmentsFound;
    static inline Engine::GlobalEvent<const AdEventInfo&> OnAdAvailable;
    static inline Engine::GlobalEvent<const AdEventInfo&> OnAppOpenAdFinished;

    /// Empty before the SDK has started.
    static Engine::Ref<VelmorSDKBehaviour> Instance();
    static void ResetInterstitialTime() { AdGate::ResetInterstitialTime(); }
    static std::optional<std::string> GetSessionId();
    /// Opens an HTTPS address, and refuses any other.
    static void OpenURL(std::string_view url);

    int ActiveTestGroupID() const { return _activeTestGroupID; }
    VelmorJusttrackTestGroupSettings& ActiveTestGroupSettings() const;

    AdManager& Ads() const { return *_adManager; }
    AdGate Gate() const { return {Ads(), ActiveTestGroupSettings()}; }
    CooldownTable& Cooldowns() { return _cooldowns; }

private:
    static bool IsValidURL(std::string_view url);
    static void ProcessExperimentsName();

    void OnCreate() override;
    void OnPause(bool isPaused) override;

    void Initialize();
    void InitFirebase();
    void AddAdManager();
    Engine::Task<> FindTestGroup();
    void SetTestGroup(int groupID);
    void RunAfterTestGroupFoundOperations();
    Engine::Task<> HandleRemoteConfigData(const RemoteConfigParameters* parameters);
    void InitializeAdProviders();
    void HandleImpressionData(const AdEventInfo& info) const;
    void HandleFirstAdImpression(const AdEventInfo& info);

    int _activeTestGroupID = 1;
    std::unique_ptr<ISessionIdProvider> _sessionIdProvider;
    Engine::Ref<AdManager> _adManager;
    CooldownTable _cooldowns;
    SegmentationFlow _segmentation;
};

/// The SDK's entry point, for after the first scene has loaded.
class VelmorSDKInitializer {
public:
    static void OnRuntimeMethodLoad() { Engine::Entity::Create("VelmorSDK").AddComponent<VelmorSDKBehaviour>(); }
};

}
