/*
 * Starts the SDK's services on one persistent entity and joins their events to the SDK's own.
 * OnCreate claims the single instance and runs Initialize, which brings up app services, adverts,
 * social and attribution, and then looks for the player's test group. The ad providers start by
 * one of two ways: with remote configuration off, once the test group is found; with it on, after
 * the update check and segmentation have dealt with the fetched parameters. Impressions flow back
 * from the ad manager to the reporting services.
 */
#include "sdk/VelmorSDKBehaviour.h"

#include "engine/Content/Content.h"
#include "engine/Core/Text/Uri.h"
#include "platform/IDevice.h"
#include "platform/IRemoteConfig.h"
#include "platform/Services.h"
#include "sdk/AppServices/VelmorFirebaseManager.h"
#include "sdk/Attribution/VelmorJustTrackManager.h"
#include "sdk/ForceUpdate/ForceUpdateController.h"
#include "sdk/InternetConnection/InternetConnectionController.h"
#include "sdk/Monetization/MaxAdProvider.h"
#include "sdk/Social/VelmorFacebookManager.h"
#include "sdk/StoredSettingsManager.h"

namespace Velmor {

using namespace Engine;
using namespace Platform;

namespace {

constexpr std::string_view VelmorRemoteExperimentsKeyPrefix = "VelmorExperiment_";
constexpr VelmorLogger TestGroupLog{VelmorJustTrackManager::ServiceName};

Global<Ref<VelmorSDKBehaviour>> sdkInstance;

// A manager that already has an instance is reused, so the host gets no second one.
template <class Manager> Manager& FindOrAddManager(Entity& host) {
    return Manager::Instance() ? *Manager::Instance() : host.AddComponent<Manager>();
}

/// Passes an event of one of the SDK's parts on to one of its own.
template <class... Args> void Relay(Event<Args...>& from, Event<Args...>& to, Object* owner) {
    // The target is captured by reference, so it must outlive the subscription. The targets used
    // here are static events, which do.
    from.Subscribe(owner, [&to](Args... args) { to.Notify(args...); });
}

}

ENGINE_TYPE(VelmorSDKBehaviour, Component);

Ref<VelmorSDKBehaviour> VelmorSDKBehaviour::Instance() {
    return *sdkInstance;
}

void VelmorSDKBehaviour::OnCreate() {
    // A second component takes its whole entity down and returns before Initialize, so the
    // services are not started twice and the first instance stays in place.
    if (Instance()) {
        Log::Warning("VelmorSDK: Multiple instances detected, destroying self.");
        return GetEntity().Destroy();
    }
    *sdkInstance = this;
    GetEntity().MakePersistent();
    // Runs with the instance already set, so that code reached during start-up can find it through
    // Instance().
    Initialize();
}

void VelmorSDKBehaviour::OnPause(bool isPaused) {
    // Only going into a pause clears the flag; coming back from one changes nothing.
    if (isPaused) StoredSettingsManager::SetIsNewUser(false);
}

void VelmorSDKBehaviour::Initialize() {
    // The editor's group holds until FindTestGroup replaces it, so the group's settings can be
    // asked for during start-up.
    SetTestGroup(Settings::Instance().editorTestGroupID);
    VelmorLogger::SetLoggingEnabled(Settings::Instance().isDebuggingEnabled);
    // Must exist before attribution is initialized below, which is given the id.
    _sessionIdProvider = std::make_unique<LocalSessionIdProvider>();
    SdkLog.Debug("Session id generated: {}", _sessionIdProvider->GetSessionId());

    InitFirebase();
    Instantiate(Content::LoadTemplate("VelmorSDK/BannerWhiteSpace"));
    // Has to come before FindTestGroup: with the editor's group there is nothing to await, and the
    // task can go straight on to InitializeAdProviders, which uses _adManager.
    AddAdManager();
    FindOrAddManager<VelmorFacebookManager>(GetEntity());
    FindOrAddManager<VelmorJustTrackManager>(GetEntity()).Initialize(_sessionIdProvider->GetSessionId());
    // Comes last because it asks the attribution manager added just above. It is not awaited, so
    // OnCreate can return before the group is known.
    FindTestGroup();
}

void VelmorSDKBehaviour::InitFirebase() {
    auto& appServices = FindOrAddManager<VelmorFirebaseManager>(GetEntity());
    // The subscriptions come before InitializeFirebase, so that nothing it reports during the call
    // is missed.
    Relay(appServices.OnInitialized, OnFirebaseInitialized, this);
    Relay(appServices.OnFirebaseInstallationTokenReceived, OnFirebaseInstallationTokenReceived, this);
    appServices.OnRemoteConfigFetched.Subscribe(this, &VelmorSDKBehaviour::HandleRemoteConfigData);
    appServices.InitializeFirebase(Settings::Instance().isFirebaseRemoteConfigEnabled);
}

void VelmorSDKBehaviour::AddAdManager() {
    _adManager = GetEntity().AddComponent<AdManager>();
    Relay(_adManager->OnLoad, OnAdAvailable, this);
    Relay(_adManager->OnAppOpenFinished, OnAppOpenAdFinished, this);
    _adManager->OnPaid.Subscribe(this, &VelmorSDKBehaviour::HandleImpressionData);
    _adManager->OnFirstAdImpression.Subscribe(this, &VelmorSDKBehaviour::HandleFirstAdImpression);
}

Task<> VelmorSDKBehaviour::FindTestGroup() {
    // With this setting on, the group set in Initialize stays and the backend is not asked.
    if (Settings::Instance().useEditorTestGroupSettingsOnBuild) {
        TestGroupLog.Debug("Setting test group id manually to: {}", _activeTestGroupID);
    } else {
        TestGroupLog.Debug("Fetching the test group id from the attribution backend");
        SetTestGroup(co_await VelmorJustTrackManager::Instance()->FetchTestGroupID());
    }
    RunAfterTestGroupFoundOperations();
}

// Keeps the active group within 1 to 3 whatever the source says: 2 stays 2, while 0 and 7 both
// become 1.
void VelmorSDKBehaviour::SetTestGroup(int groupID) {
    // The game's tables have an entry for each of three groups.
    _activeTestGroupID = groupID >= 1 && groupID <= 3 ? groupID : 1;
}

VelmorJusttrackTestGroupSettings& VelmorSDKBehaviour::ActiveTestGroupSettings() const {
    return Settings::Instance().GetTestGroupSettings(_activeTestGroupID);
}

void VelmorSDKBehaviour::RunAfterTestGroupFoundOperations() {
    // Listeners hear of the group before the SDK's UI is instantiated and, with remote
    // configuration off, before the ad providers start.
    OnTestGroupFound.Notify(_activeTestGroupID);
    TestGroupLog.Debug("Got the test group ID: {}", _activeTestGroupID);
    Instantiate(Content::LoadTemplate("VelmorSDK/VelmorSDKUIManager"));
    // HandleRemoteConfigData tests the same setting the other way round, so that only one of the
    // two starts the providers.
    if (!Settings::Instance().isFirebaseRemoteConfigEnabled) InitializeAdProviders();
    if (ActiveTestGroupSettings().isInternetConnectionCheckEnabled)
        InternetConnectionController::Instance()->CheckInternetOnInitialization();
}

Task<> VelmorSDKBehaviour::HandleRemoteConfigData(const RemoteConfigParameters* parameters) {
    ProcessExperimentsName();
    OnFirebaseRemoteConfigFetched.Notify(parameters);
    // This event also arrives when remote configuration is off. Listeners are told, but the
    // providers are then left to RunAfterTestGroupFoundOperations.
    if (!Settings::Instance().isFirebaseRemoteConfigEnabled) co_return;

    ForceUpdateController::Instance()->EvaluateAndApplyUpdate();
    // Awaited, so that the providers start after segmentation is done. Null parameters are passed
    // on as they are; a failed fetch does not by itself keep adverts from starting.
    co_await _segmentation.Run(parameters);
    InitializeAdProviders();
}

void VelmorSDKBehaviour::ProcessExperimentsName() {
    SdkLog.Debug("Processing the experiment keys of remote configuration");
    const IRemoteConfig& remote = Services::Get<IRemoteConfig>();
    for (const std::string& key : remote.Keys()) {
        if (!key.starts_with(VelmorRemoteExperimentsKeyPrefix)) continue;
        // A key "VelmorExperiment_Shop" with the value "2" is reported as experiment "Shop" with
        // test group id "2".
        const std::string name = Text::Replace(key, VelmorRemoteExperimentsKeyPrefix, "");
        const std::string value = remote.TextOf(key);
        SdkLog.Debug("Experiment data found: {} - {}", name, value);
        VelmorJustTrackManager::Instance()->LogEvent("velmor_experiment",
                                                     {{"experiment_name", name}, {"test_group_id", value}});
    }
}

void VelmorSDKBehaviour::InitializeAdProviders() {
    // Leaves before the last line too, so the ad manager is not initialized here either.
    if (!Settings::Instance().maxSettings.ShouldInitialize()) return;

    // After a second report of remote configuration, the provider that runs goes on.
    auto& provider = GetEntity().GetOrAddComponent<MaxAdProvider>();
    const VelmorJusttrackTestGroupSettings& group = ActiveTestGroupSettings();
    // One provider serves every ad type that the active group enables. They are registered before
    // Initialize, so the manager starts with its providers in place.
    for (AdType adType : EnumValues<AdType>())
        if (group.IsEnabled(adType)) _adManager->AddAdProvider(adType, provider);
    _adManager->Initialize(group.isAdQualitySDKEnabled);
}

// Needs MaxImpressionData to be set, and the managers that Initialize adds to exist.
void VelmorSDKBehaviour::HandleImpressionData(const AdEventInfo& info) const {
    VelmorJustTrackManager& attribution = *VelmorJustTrackManager::Instance();
    VelmorFirebaseManager::Instance()->LogAdImpressionEventForMAX(*info.MaxImpressionData);
    Services::Get<IRevenueBridge>().Track(attribution.ServiceName, attribution.UserId(), *info.MaxImpressionData);
    attribution.LogAdImpressionEvent(info);
    VelmorFacebookManager::Instance()->LogAdImpressionEvent(info);
}

void VelmorSDKBehaviour::HandleFirstAdImpression(const AdEventInfo& info) {
    VelmorFirebaseManager::Instance()->LogFirstAdImpressionEventForMAX(info.AdType, *info.MaxImpressionData);
    _segmentation.HandlePendingConfigs(info.AdType);
}

std::optional<std::string> VelmorSDKBehaviour::GetSessionId() {
    // Both are tested because the instance is set before Initialize has made the provider.
    if (Instance() && Instance()->_sessionIdProvider) return Instance()->_sessionIdProvider->GetSessionId();
    SdkLog.Debug("Session Id provider not initialized yet");
    return std::nullopt;
}

void VelmorSDKBehaviour::OpenURL(std::string_view url) {
    if (!IsValidURL(url)) return SdkLog.Error("Invalid URL provided");
    Services::Get<IDevice>().OpenAddress(url);
}

bool VelmorSDKBehaviour::IsValidURL(std::string_view url) {
    const std::optional<Uri> uri = Uri::Parse(url);
    // A plain http address fails on the scheme. One with https but no host part fails on the
    // authority, whether that is missing or empty.
    return uri && uri->scheme == "https" && !uri->authority.value_or("").empty();
}

}
