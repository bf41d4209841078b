/*
 * Connects the SDK to the installed IAppServices: events and user data go out, tokens and push
 * messages come back and are raised again as this class's own events. InitializeFirebase checks
 * the dependencies, switches analytics on, starts messaging and then, if asked, begins remote
 * configuration. That last step waits for a flag which the test group event of VelmorSDKBehaviour
 * sets. The specialised log methods build their parameters and go through LogEvent, which refuses
 * events until initialization has succeeded.
 */
#include "sdk/AppServices/VelmorFirebaseManager.h"

#include "platform/IAppServices.h"
#include "platform/Services.h"
#include "sdk/Monetization/MaxAdProvider.h"
#include "sdk/VelmorSDKBehaviour.h"

namespace Velmor {

using namespace Engine;
using namespace Platform;

namespace {

IAppServices& Suite() {
    return Services::Get<IAppServices>();
}

std::string OrUnknown(const std::string& text) {
    return text.empty() ? "Unknown" : text;
}

// Shared by both impression events, so that they describe an impression with the same fields. A
// missing network and an empty unit both become "Unknown".
Json ImpressionParameters(const AdImpression& impression) {
    return Json::Map({{"ad_platform", MaxAdProvider::ProviderName},
                      {"ad_source", OrUnknown(impression.network.value_or(""))},
                      {"ad_unit_name", OrUnknown(impression.unit)},
                      {"ad_format", impression.format},
                      {"currency", "USD"},
                      {"value", impression.revenue}});
}

}

ENGINE_TYPE(VelmorFirebaseManager, SdkManager<VelmorFirebaseManager>);

void VelmorFirebaseManager::OnRegistered() {
    // The flag is never cleared, so a test group that arrives before anyone waits still counts,
    // and WaitForTestGroup then returns at once.
    VelmorSDKBehaviour::OnTestGroupFound.Subscribe(this, [this] { _isJustTrackTestGroupIDAssigned = true; });
    _remoteConfigManager.OnRemoteConfigFetched.Subscribe(
        this, [this](const RemoteConfigParameters* parameters) { OnRemoteConfigFetched(parameters); });
}

Task<> VelmorFirebaseManager::InitializeFirebase(bool isRemoteConfigEnabled) {
    Logger.Debug("Initializing the app services ...");
    // Any status but Available ends the run with `_isInitialized` still false, so later events
    // stop in LogEvent instead of reaching the suite.
    if (const std::string status = co_await Suite().CheckDependencies(); status != IAppServices::Available) {
        Logger.Error("Initialization failed: {}", status);
        co_return OnInitialized(false);
    }

    Suite().EnableAnalytics(TimeSpan::FromMinutes(30));
    Suite().SetUserProperty("sign_up_method", "Google");
    Logger.Debug("The app services are initialized");
    // Set before the event is raised, so that a listener of OnInitialized can already log events.
    _isInitialized = true;
    OnInitialized(true);

    // Both handlers are attached before messaging starts, so that a token or message delivered
    // during the start finds its listener.
    Suite().OnPushToken.Subscribe(this, &VelmorFirebaseManager::OnPushToken);
    Suite().OnPushMessage.Subscribe(this, &VelmorFirebaseManager::OnPushMessage);
    Suite().StartMessaging();
    // Not awaited: remote configuration does not depend on the installation token and goes on
    // without it.
    FetchInstallationToken();

    if (!isRemoteConfigEnabled) {
        Logger.Debug("Remote Config is disabled");
        co_return OnRemoteConfigFetched(nullptr);
    }
    Logger.Debug("Initializing Remote Config ...");
    InitializeRemoteConfig();
}

Task<> VelmorFirebaseManager::InitializeRemoteConfig(bool shouldIgnoreCachingMechanism) {
    // When the wait times out, the event is raised with null, so that listeners are not left
    // without an answer.
    if (co_await WaitForTestGroup()) co_return _remoteConfigManager.Initialize(shouldIgnoreCachingMechanism);
    Logger.Debug("Remote Config: Initialization Timed Out");
    OnRemoteConfigFetched(nullptr);
}

Task<bool> VelmorFirebaseManager::WaitForTestGroup() {
    if (_isJustTrackTestGroupIDAssigned) co_return true;

    Logger.Debug("Remote Config: waiting for the test group");
    // Counts the sleeps, not the clock: 15000 / 200 allows 75 checks, about 15 seconds of real
    // time. A test group that arrives after 450 ms is noticed at the third check, near 600 ms.
    for (int waited = 0; waited < WaitingTimeoutInMilliseconds; waited += WaitingCheckIntervalsInMilliseconds) {
        co_await RealSeconds(WaitingCheckIntervalsInMilliseconds / 1000.0f);
        if (!_isJustTrackTestGroupIDAssigned) continue;
        Logger.Debug("Remote Config: the test group has arrived, retrying");
        co_return true;
    }
    co_return false;
}

// A ServiceError is logged and ends the task: the stored token stays as it was and no event is
// raised. The token is stored before the event, so a listener can also read it through the getter.
Task<> VelmorFirebaseManager::FetchInstallationToken() {
    try {
        _firebaseInstallationToken = co_await Suite().FetchInstallationToken();
    } catch (const ServiceError& error) {
        Logger.Error("Failed to get installation Token: {}", error.what());
        co_return;
    }
    Logger.Debug("The installation token was received");
    OnFirebaseInstallationTokenReceived(_firebaseInstallationToken);
}

std::optional<std::string> VelmorFirebaseManager::GetFirebaseInstallationToken() const {
    if (!_firebaseInstallationToken.empty()) return _firebaseInstallationToken;
    Logger.Error(
        "No installation Token yet, please try later or listen to the OnFirebaseInstallationTokenReceived event");
    return std::nullopt;
}

// Null and empty tokens stop here, so listeners receive only tokens with text. The token itself is
// kept out of the log.
void VelmorFirebaseManager::OnPushToken(const std::optional<std::string>& token) {
    if (!token) return Logger.Debug("The received token is null");
    if (token->empty()) return Logger.Debug("The token is null or empty");
    Logger.Debug("A push token arrived");
    OnFirebaseTokenReceived(*token);
}

void VelmorFirebaseManager::OnPushMessage(const std::optional<std::string>& message) {
    if (!message) return Logger.Debug("The received message is null");
    Logger.Debug("A message arrived");
    OnFirebaseMessageReceived(*message);
}

void VelmorFirebaseManager::SetCrashlyticsExternalUserId(const std::string& externalUserId) const {
    // An id given before initialization is dropped without a log line and is not kept for later.
    if (!_isInitialized || externalUserId.empty()) return;
    Logger.Debug("Setting the user id of crash reports");
    Suite().SetCrashUserId(externalUserId);
}

void VelmorFirebaseManager::LogEvent(std::string_view eventName, const Json& parameters) const {
    if (!_isInitialized) return Logger.Error("The app services are not initialized yet to log events: {}", eventName);
    Logger.Debug("Logging event: {}", eventName);
    Suite().LogEvent(eventName, parameters);
}

void VelmorFirebaseManager::LogTestGroupIDEvent(int testGroupID) const {
    // The number becomes part of the event's name, not a parameter: group 3 logs
    // "jt_test_group_3". Nothing is sent until the test group flag is set.
    if (_isJustTrackTestGroupIDAssigned) LogEvent(fmt::format("jt_test_group_{}", testGroupID));
}

void VelmorFirebaseManager::LogJustTrackAttributionEvent(const UserAttributionData& data) const {
    Logger.Debug("Reporting the attribution data");
    LogEvent("jt_attribution", Json::Map({{"network_name", OrUnknown(data.NetworkName)},
                                          {"channel_name", OrUnknown(data.ChannelName)},
                                          {"campaign_name", OrUnknown(data.CampaignName)}}));
}

void VelmorFirebaseManager::LogAdImpressionEventForMAX(const AdImpression& impression) const {
    LogEvent("ad_impression", ImpressionParameters(impression));
}

void VelmorFirebaseManager::LogFirstAdImpressionEventForMAX(AdType adType, const AdImpression& impression) const {
    Json parameters = ImpressionParameters(impression);
    parameters.Set("ad_type", EnumName(adType));
    LogEvent("first_ad_impression", parameters);
}

void VelmorFirebaseManager::LogLevelProgressionEvent(BasicGameProgressionAction action,
                                                     const std::string& levelID) const {
    const bool isStart = action == BasicGameProgressionAction::Start;
    // Start has no outcome yet, so its text stays empty. Complete gives "true" and Fail gives
    // "false", both under "level_end".
    const std::string success = isStart ? "" : fmt::to_string(action == BasicGameProgressionAction::Complete);
    LogEvent(isStart ? "level_start" : "level_end", Json::Map({{"level_name", levelID}, {"success", success}}));
}

void VelmorFirebaseManager::LogLevelCompleteEventForUA(std::string_view eventName) const {
    // An empty name means that there is no event to send.
    if (!eventName.empty()) LogEvent(eventName);
}

}
