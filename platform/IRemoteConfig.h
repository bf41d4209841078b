#pragma once

#include "engine/Core/Async/Task.h"
#include "engine/Core/Time/DateTime.h"
#include "engine/Core/Types/Enum.h"
#include "engine/Core/Types/OrderedMap.h"

namespace Platform {

enum class EFetchStatus { Success, Pending, Failure };
ENGINE_ENUM(EFetchStatus, Success, Pending, Failure);

enum class EFetchFailure { Invalid, Throttled, Error };
ENGINE_ENUM(EFetchFailure, Invalid, Throttled, Error);

struct FetchInfo {
    EFetchStatus status = EFetchStatus::Pending;
    EFetchFailure failure = EFetchFailure::Invalid;
    Engine::DateTime time;
};

using RemoteTexts = Engine::OrderedMap<std::string, std::string>;

/// Texts by key that are set from afar. Fetched values count only once they are activated, and then outlast a restart.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual Engine::Task<> SetDefaults(RemoteTexts defaults) = 0;
    /// May answer from what it fetched less than `cacheAge` ago.
    virtual Engine::Task<> Fetch(Engine::TimeSpan cacheAge) = 0;
    virtual std::optional<FetchInfo> LastFetch() const = 0;
    virtual Engine::Task<> Activate() = 0;

    /// Those of the defaults and of the activated values.
    virtual std::vector<std::string> Keys() const = 0;
    /// The activated value, or else the default, or else "".
    virtual std::string TextOf(std::string_view key) const = 0;
};

}
