/*
 * Gives the local services their common behaviour: the configured answer, a simulated trip, a
 * lasting id and a log of events. Answer looks up the service's name in the settings at each call,
 * RoundTrip turns the result into a delay and a success flag, and Request turns that flag into an
 * exception.
 */
#include "platform/Local/LocalService.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Core/Log.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Time/WallClock.h"
#include "platform/Services.h"

namespace Platform {

using namespace Engine;

EAnswer LocalService::Answer() const {
    const EAnswer* answer = LocalSettings::Current().answers.Find(_name);
    return answer ? *answer : EAnswer::Ok;
}

Task<bool> LocalService::RoundTrip() {
    // Read once, so a setting changed during the wait does not alter the outcome of this trip.
    const EAnswer answer = Answer();
    // Nothing in this class completes _silence, so the caller waits on and the lines below are not
    // reached.
    if (answer == EAnswer::Silent) co_await _silence.GetTask();
    co_await RealSeconds(answer == EAnswer::Slow ? LocalSettings::Current().slowSeconds : 0);
    co_return answer != EAnswer::Fail;
}

Task<> LocalService::Request() {
    if (!co_await RoundTrip()) throw ServiceError(fmt::format("The service '{}' was told to fail.", _name));
}

const std::string& LocalService::InstallationId() {
    if (!_installationId.empty()) return _installationId;

    constexpr std::string_view File = "services/ids.json";
    // The file is shared by all services, so it is read whole and only this service's entry is
    // set. The new id has 16 hex digits, padded with zeros: a hash of 0xff gives
    // "00000000000000ff".
    Json ids = DataFolder::ReadJson(File).value_or(Json::Map());
    if (const Json* known = ids.Find(_name); known && known->IsString()) return _installationId = known->AsString();
    // Not drawn from the game's chance, which must not depend on whether this is the first start.
    _installationId = fmt::format("{:016x}", std::hash<std::string>()(_name + WallClock::UtcNow().ToRoundTrip()));
    ids.Set(_name, _installationId);
    DataFolder::WriteJson(File, ids);
    return _installationId;
}

void LocalService::Record(std::string_view file, Json entry) {
    if (!DataFolder::IsOpen()) return;
    entry.Set("service", _name);
    entry.Set("time", WallClock::UtcNow().ToRoundTrip());
    try {
        Files::Append(DataFolder::Path() / "services" / file, entry.ToString() + '\n');
    } catch (const FileError& error) {
        // Warns at the first failure only, since the flag stays set; later entries are still
        // tried.
        if (!std::exchange(_hasFailedToRecord, true)) Log::Warning("{}", error.what());
    }
}

}
