#include "platform/Local/LocalService.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Core/Log.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Time/WallClock.h"

namespace Platform {

using namespace Engine;

EAnswer LocalService::Answer() const {
    const EAnswer* answer = LocalSettings::Current().answers.Find(_name);
    return answer ? *answer : EAnswer::Ok;
}

Task<bool> LocalService::RoundTrip() {
    const EAnswer answer = Answer();
    if (answer == EAnswer::Silent) co_await _silence.GetTask();
    co_await RealSeconds(answer == EAnswer::Slow ? LocalSettings::Current().slowSeconds : 0);
    co_return answer != EAnswer::Fail;
}

void LocalService::Record(std::string_view file, Json entry) {
    if (!DataFolder::IsOpen()) return;
    entry.Set("time", WallClock::UtcNow().ToRoundTrip());
    try {
        Files::Append(DataFolder::Path() / "services" / file, entry.ToString() + '\n');
    } catch (const FileError& error) {
        if (!std::exchange(_hasFailedToRecord, true)) Log::Warning("{}", error.what());
    }
}

}
