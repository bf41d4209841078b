/*
 * Moves remote values through three stages: the file that plays the server, the fetched copy, and
 * the active set that readers see. Fetch fills the second stage and Activate the third, so a new
 * value stays invisible until both have run in that order. Active values survive a restart in a
 * file of their own, and the defaults stand in for keys they lack.
 */
#include "platform/Local/LocalRemoteConfig.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Time/WallClock.h"
#include "platform/Services.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr std::string_view RemoteValuesFile = "services/remote-config.json";
constexpr std::string_view ActiveValuesFile = "services/remote-config-active.json";

Json ValuesIn(std::string_view file) {
    return DataFolder::ReadJson(file).value_or(Json::Map());
}

}

// Both copies start equal, so an Activate without a Fetch changes nothing.
LocalRemoteConfig::LocalRemoteConfig()
    : LocalService("remote-config"), _active(ValuesIn(ActiveValuesFile)), _fetched(_active) {}

void LocalRemoteConfig::StoreValue(std::string_view key, Json value) {
    Json values = ValuesIn(RemoteValuesFile);
    values.Set(key, std::move(value));
    DataFolder::WriteJson(RemoteValuesFile, values);
}

Task<> LocalRemoteConfig::SetDefaults(RemoteTexts defaults) {
    co_await NextFrame();
    _defaults = std::move(defaults);
}

// The allowed cache age is ignored: each call reads the file again. A failed trip leaves the
// values fetched earlier untouched.
Task<> LocalRemoteConfig::Fetch(TimeSpan) {
    _lastFetch = FetchInfo{.time = WallClock::UtcNow()};
    if (!co_await RoundTrip()) {
        _lastFetch = {EFetchStatus::Failure, EFetchFailure::Error, WallClock::UtcNow()};
        throw ServiceError("The remote values could not be fetched.");
    }
    _fetched = ValuesIn(RemoteValuesFile);
    _lastFetch = FetchInfo{.status = EFetchStatus::Success, .time = WallClock::UtcNow()};
}

Task<> LocalRemoteConfig::Activate() {
    co_await NextFrame();
    // The exchange returns the old active values, so the file is written only if they differ from
    // the fetched ones.
    if (std::exchange(_active, _fetched) != _fetched) DataFolder::WriteJson(ActiveValuesFile, _active);
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, text] : _defaults) keys.push_back(key);
    // Defaults a, b and active values b, c give a, b, c.
    for (const Json::Member& value : _active.Members())
        if (!_defaults.contains(value.name)) keys.push_back(value.name);
    return keys;
}

std::string LocalRemoteConfig::TextOf(std::string_view key) const {
    if (const Json* value = _active.Find(key)) return value->IsString() ? value->AsString() : value->ToString();
    const std::string* fallback = _defaults.Find(key);
    return fallback ? *fallback : "";
}

}
