#pragma once

#include "engine/Core/Time/DateTime.h"
#include "engine/Scene/Component.h"
#include "sdk/RemoteConfig/VelmorRemoteConfigParameter.h"

namespace Ostrand::Core {

/// The gate of the boot scene. It waits until the services have reported, well or badly, or until it times out; then
/// it settles the test group and opens the base scene.
class Bootstrapper final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Bootstrapper>& type);

    bool IsReady() const;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void OnRemoteConfigFetched(const Velmor::RemoteConfigParameters* parameters);
    void OnFirebaseInitialized();
    /// Sets the flag the first time that the event is raised.
    template <class... Args> void Await(Engine::Event<Args...>& event, bool& flag);
    void CheckLoadScene();
    void ReportWaiting() const;
    void TimeOut();
    void BeginLoad();
    Engine::Routine LoadBaseScene();

    float loadingTimeoutInSeconds = 30;
    float logCadenceInSeconds = 3;
    bool allowContinueOnTimeout = true;

    bool _isFirebaseInitialized = false;
    bool _isFirebaseRemoteConfigFetched = false;
    bool _isTestGroupFound = false;
    bool _isTestGroupSelectionCompleted = false;
    bool _isRemoteConfigDebugReady = false;
    bool _timeoutReached = false;
    bool _hasLoadBegun = false;
    Engine::DateTime _startTime;
    Engine::DateTime _lastLogTime;
};

}
