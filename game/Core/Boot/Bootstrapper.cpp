/*
 * Holds the boot scene until five reports have come in, then loads the base scene once. Event
 * handlers set one flag each, and most of them then try to start the load; `OnLateFrame` polls the
 * same flags and also keeps the clock for warnings and the timeout. Every way forward ends in
 * `BeginLoad`, which lets just the first caller through. A report counts even if it brings bad
 * news, so a failed fetch does not hold up the game.
 */
#include "game/Core/Boot/Bootstrapper.h"

#include "engine/Content/SceneLoader.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Time/WallClock.h"
#include "framework/TestGroups/TestGroupSelectorUtility.h"
#include "game/Core/Boot/BootstrapperEvents.h"
#include "game/Core/Remote/RemoteConfigStatus.h"
#include "platform/IAppServices.h"
#include "platform/IDevice.h"
#include "platform/Services.h"
#include "sdk/VelmorSDK.h"

namespace Ostrand::Core {

using namespace Engine;
using Platform::Services;
using Velmor::TruthText;
using Velmor::VelmorSDK;
using Velmor::VelmorSDKBehaviour;
using Velmor::TestGroups::TestGroupSelectorUtility;

ENGINE_TYPE(Bootstrapper, Component);

namespace {

constexpr const char* BaseScene = "Base";
constexpr float SecondsBeforeBaseScene = 0.5f;

/// No method, because the answer may well come after the gate is gone.
Task<> RequestInstallationToken() {
    // A service error is caught and logged here, because nobody awaits this task.
    try {
        co_await Services::Get<Platform::IAppServices>().FetchInstallationToken();
        Log::Info("Installation token received.");
    } catch (const Platform::ServiceError& error) {
        Log::Error("Failed to get the installation token: {}", error.what());
    }
}

}

void Bootstrapper::Describe(TypeBuilder<Bootstrapper>& type) {
    // It must be listening before the modules and the debug view of its scene report.
    type.Attribute(ExecutionOrder{-12000})
        .Field("loadingTimeoutInSeconds", &Bootstrapper::loadingTimeoutInSeconds)
        .Field("logCadenceInSeconds", &Bootstrapper::logCadenceInSeconds)
        .Field("allowContinueOnTimeout", &Bootstrapper::allowContinueOnTimeout);
}

bool Bootstrapper::IsReady() const {
    // The installation token is not among the conditions, so the load never waits for it.
    return _isFirebaseInitialized && _isFirebaseRemoteConfigFetched && _isTestGroupFound &&
           _isTestGroupSelectionCompleted && _isRemoteConfigDebugReady;
}

// The event's arguments are ignored; that it was raised is enough. The event and the flag are
// captured by reference, so both must live as long as the subscription.
template <class... Args> void Bootstrapper::Await(Event<Args...>& event, bool& flag) {
    event.Subscribe(this, [this, &event, &flag] {
        event.Unsubscribe(this);
        flag = true;
        CheckLoadScene();
    });
}

void Bootstrapper::OnCreate() {
    Log::Info("Bootstrapper started listening for events");
    // Bound to shutdown and not to this component, so the setting is still kept up to date after
    // the boot scene has gone.
    VelmorSDKBehaviour::OnCooldownProcessingCompleted.Subscribe(
        UntilShutdown(), [](bool isActive) { StoredSettings::SetBool("AttributionNetworkCooldown", isActive); });
    VelmorSDKBehaviour::OnFirebaseRemoteConfigFetched.Subscribe(this, &Bootstrapper::OnRemoteConfigFetched);
    VelmorSDKBehaviour::OnFirebaseInitialized.Subscribe(this, &Bootstrapper::OnFirebaseInitialized);
    Await(VelmorSDKBehaviour::OnTestGroupFound, _isTestGroupFound);
    Await(TestGroupSelectorUtility::OnTestGroupSelectionCompleted, _isTestGroupSelectionCompleted);
    // This event can be raised more than once, which merely sets the flag again. The handler does
    // not start the load itself; the next `OnLateFrame` sees the flag.
    BootstrapperEvents::OnRemoteConfigDebugReady.Subscribe(this, [this] { _isRemoteConfigDebugReady = true; });

    // The group may have been found before this component subscribed, and waiting for the event
    // could then last until the timeout. An index below 1 means that no group is active yet.
    if (const int group = VelmorSDK::ActiveTestGroupIndex(); group >= 1) {
        Log::Warning("Bootstrapper started listening when TestGroup ID {} already found.", group);
        _isTestGroupFound = true;
        VelmorSDKBehaviour::OnTestGroupFound.Unsubscribe(this);
    }
    _startTime = _lastLogTime = WallClock::UtcNow();
}

void Bootstrapper::OnLateFrame() {
    // Tested before the timeout flag. If continuing on timeout is not allowed, reports that come
    // in late can still open the game here.
    if (IsReady()) return BeginLoad();
    if (_timeoutReached) return;

    const DateTime now = WallClock::UtcNow();
    if (now - _lastLogTime > TimeSpan::FromSeconds(logCadenceInSeconds)) {
        ReportWaiting();
        _lastLogTime = now;
    }
    if (now - _startTime > TimeSpan::FromSeconds(loadingTimeoutInSeconds)) TimeOut();
}

void Bootstrapper::OnRemoteConfigFetched(const Velmor::RemoteConfigParameters* parameters) {
    VelmorSDKBehaviour::OnFirebaseRemoteConfigFetched.Unsubscribe(this);
    // Null parameters mean that the fetch failed. That result is stored for others, while the gate
    // takes the report as done either way.
    RemoteConfigStatus::SetFetchedSuccessful(parameters != nullptr);
    _isFirebaseRemoteConfigFetched = true;
    CheckLoadScene();
}

void Bootstrapper::OnFirebaseInitialized() {
    VelmorSDKBehaviour::OnFirebaseInitialized.Unsubscribe(this);
    _isFirebaseInitialized = true;
    // Started without being awaited, so the check below runs without waiting for the answer.
    RequestInstallationToken();
    CheckLoadScene();
}

void Bootstrapper::CheckLoadScene() {
    if (!_timeoutReached && IsReady()) BeginLoad();
}

void Bootstrapper::ReportWaiting() const {
    const bool isOnline = Services::Get<Platform::INetwork>().IsReachable();
    Log::Warning("Bootstrapper still waiting ... FB Init:{}, FB-RC:{}, TG:{}, Internet:{}, TestGroupSelector: {}",
                 TruthText(_isFirebaseInitialized), TruthText(_isFirebaseRemoteConfigFetched),
                 TruthText(_isTestGroupFound), isOnline ? "Reachable" : "NotReachable",
                 TruthText(_isTestGroupSelectionCompleted));
}

void Bootstrapper::TimeOut() {
    // Set before anything else, so that `OnLateFrame` does not report the timeout again in each
    // later frame.
    _timeoutReached = true;
    Log::Error("Bootstrapper Timeout: Failed to fetch required data in {:.1f} seconds!", loadingTimeoutInSeconds);
    if (!allowContinueOnTimeout) return;
    Log::Info("Loading game due to timeout.");
    BeginLoad();
}

// Reached from handlers, from polling and from the timeout. If the selector module is off, the
// active group is fixed here before the scene loads, with 1 as the lowest: index 0 becomes 1,
// while 3 stays 3.
void Bootstrapper::BeginLoad() {
    // `exchange` returns the old value, so the first call goes on and later ones leave. Without
    // it, polling would start another load in every frame until the scene changes.
    if (std::exchange(_hasLoadBegun, true)) return;
    // After a timeout some reports may still be outstanding; these handlers must not react to them
    // any more.
    VelmorSDKBehaviour::OnFirebaseRemoteConfigFetched.Unsubscribe(this);
    VelmorSDKBehaviour::OnFirebaseInitialized.Unsubscribe(this);
    VelmorSDKBehaviour::OnTestGroupFound.Unsubscribe(this);

    // An SDK that never started has no group.
    if (!TestGroupSelectorUtility::IsTestGroupSelectorModuleEnabled())
        TestGroupSelectorUtility::OverrideTestGroupIndex(std::max(VelmorSDK::ActiveTestGroupIndex(), 1));
    Run(LoadBaseScene());
}

Routine Bootstrapper::LoadBaseScene() {
    co_await RealSeconds(SecondsBeforeBaseScene);
    co_await SceneLoader::Load(BaseScene);
}

}
