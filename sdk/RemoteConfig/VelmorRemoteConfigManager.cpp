/*
 * Runs one remote configuration cycle at a time and passes the activated texts to the program's
 * parameter objects. Initialize() starts Run(), which awaits FetchAndActivate() and then has
 * UpdateLocalValues() call SetValue() on each parameter. The steps go in a fixed order: defaults,
 * fetch, check of the fetch, activation. A failure at one of them ends the cycle, and listeners
 * then get null.
 */
#include "sdk/RemoteConfig/VelmorRemoteConfigManager.h"

#include "engine/Core/Log.h"
#include "platform/IRemoteConfig.h"
#include "platform/Services.h"

namespace Velmor {

using namespace Engine;
using namespace Platform;

namespace {

constexpr const char* FailedToActivate = "Failed to activate fetched values from remote: ";

// Owns the single instance of each parameter class that can be created. The manager's lookups and
// its event hand out references and pointers into this list, so callers must not delete them.
struct ParameterRegistry {
    ParameterRegistry() {
        for (const Type* type : Types::All())
            if (type->CanCreate() && type->Is(TypeOf<VelmorRemoteConfigParameter>()))
                all.push_back(type->CreateAs<VelmorRemoteConfigParameter>());
    }

    RemoteConfigParameters all;
};

Global<ParameterRegistry> parameterRegistry;

// Throws if two parameters share a key, since one text would overwrite the other. Run() catches
// this, so it shows up as a logged, failed run. A null default is sent as empty text.
RemoteTexts DefaultTexts() {
    RemoteTexts texts;
    for (const auto& parameter : parameterRegistry->all) {
        if (texts.contains(parameter->Key()))
            throw std::logic_error("Two remote parameters are called " + parameter->Key() + ": rename one.");
        const Json value = parameter->GetDefaultValue();
        texts[parameter->Key()] = value.IsNull() ? "" : value.ToString();
    }
    return texts;
}

}

const RemoteConfigParameters& VelmorRemoteConfigManager::AllRemoteConfigParams() {
    return parameterRegistry->all;
}

// Compares the exact class, so a request for a base class does not find a derived parameter. The
// template overload relies on this for its cast.
VelmorRemoteConfigParameter& VelmorRemoteConfigManager::Find(const Type& type) {
    for (const auto& parameter : AllRemoteConfigParams())
        if (&parameter->GetType() == &type) return *parameter;
    throw std::logic_error(type.Name() + " is not a remote parameter that can be made.");
}

void VelmorRemoteConfigManager::Initialize(bool shouldIgnoreCachingMechanism) {
    // A call during a run is dropped along with its argument, so the cache setting stays as it
    // was.
    if (std::exchange(_isFetching, true)) return Logger.Debug("There is an ongoing fetch request, no need to re-fetch");
    if (shouldIgnoreCachingMechanism) _cacheExpirationTime = {};
    Run();
}

Task<> VelmorRemoteConfigManager::Run() {
    bool hasSucceeded = false;
    try {
        if (co_await FetchAndActivate()) {
            UpdateLocalValues();
            hasSucceeded = true;
        }
    } catch (const std::exception& error) {
        // This also catches what a parameter throws from SetValue(). Parameters before it then
        // keep their new values although the run counts as failed.
        Log::Error("Failed to set parameter values from remote: {}", error.what());
    }
    // Cleared before the event, so that a listener can start the next run from its handler.
    _isFetching = false;
    OnRemoteConfigFetched(hasSucceeded ? &AllRemoteConfigParams() : nullptr);
}

Task<bool> VelmorRemoteConfigManager::FetchAndActivate() {
    IRemoteConfig& service = Services::Get<IRemoteConfig>();
    Logger.Debug("Preparing default local values before setting them on remote");
    const RemoteTexts defaults = DefaultTexts();
    Logger.Debug("Setting local default values on remote");
    if (!co_await Succeeds(service.SetDefaults(defaults), "Failed to set local default values on remote: "))
        co_return false;
    Logger.Debug("Set local default values on remote successfully");

    Logger.Debug("Fetching values from remote");
    if (!co_await Succeeds(service.Fetch(_cacheExpirationTime), "Failed to fetch values from remote: "))
        co_return false;
    Logger.Debug("Fetched values from remote");

    // A fetch that ended without an error is not enough: its recorded status must be a success
    // too, or activation is never started.
    if (!IsLastFetchGood() || !co_await Succeeds(service.Activate(), FailedToActivate)) co_return false;
    Logger.Debug("Activated values from remote");
    co_return true;
}

// Only service errors are turned into false; other exceptions travel on to Run(). The result is
// read from the step itself after the wait, not inferred from the lack of an exception.
Task<bool> VelmorRemoteConfigManager::Succeeds(Task<> step, const char* failure) {
    try {
        co_await step;
    } catch (const ServiceError& error) {
        Logger.Error("{}{}", failure, error.what());
    }
    co_return step.HasSucceeded();
}

bool VelmorRemoteConfigManager::IsLastFetchGood() {
    const std::optional<FetchInfo> info = Services::Get<IRemoteConfig>().LastFetch();
    if (!info)
        Logger.Debug("There is no info available from the last fetch request");
    else if (info->status != EFetchStatus::Success)
        Logger.Error("{}{}", FailedToActivate, info->failure);
    return info && info->status == EFetchStatus::Success;
}

void VelmorRemoteConfigManager::UpdateLocalValues() {
    Logger.Debug("Updating local values from remote");
    for (const auto& parameter : AllRemoteConfigParams())
        parameter->SetValue(Services::Get<IRemoteConfig>().TextOf(parameter->Key()));
    Logger.Debug("Updated values from remote");
}

}
