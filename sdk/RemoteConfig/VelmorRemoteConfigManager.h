#pragma once

#include "engine/Core/Async/Task.h"
#include "engine/Core/Objects/Event.h"
#include "engine/Core/Time/DateTime.h"
#include "sdk/RemoteConfig/VelmorRemoteConfigParameter.h"
#include "sdk/VelmorLogger.h"

namespace Velmor {

/// Runs remote configuration: defaults, fetch, activate, and each parameter's text to it.
class VelmorRemoteConfigManager final : public Engine::Object {
public:
    /// Once for each run: with every parameter, or null when the run failed.
    Engine::Event<const RemoteConfigParameters*> OnRemoteConfigFetched;

    /// One of each parameter class of the program, in the order of their full names.
    static const RemoteConfigParameters& AllRemoteConfigParams();
    /// The registry's instance of that class.
    template <class Parameter> static Parameter& Find() {
        return static_cast<Parameter&>(Find(Engine::TypeOf<Parameter>()));
    }

    /// Starts a run, unless one is going on. Once the cache has been ignored, it is for every later run too.
    void Initialize(bool shouldIgnoreCachingMechanism = false);

private:
    static constexpr VelmorLogger Logger{"VelmorFirebaseRemoteConfigManager"};

    static VelmorRemoteConfigParameter& Find(const Engine::Type& type);

    Engine::Task<> Run();
    Engine::Task<bool> FetchAndActivate();
    /// Logs a step's failure behind `failure`.
    Engine::Task<bool> Succeeds(Engine::Task<> step, const char* failure);
    static bool IsLastFetchGood();
    static void UpdateLocalValues();

    Engine::TimeSpan _cacheExpirationTime = Engine::TimeSpan::FromMinutes(15);
    bool _isFetching = false;
};

}
