#pragma once

#include "platform/IRemoteConfig.h"
#include "platform/Local/LocalService.h"

namespace Platform {

/// Fetches from services/remote-config.json, afresh every time. A string there is the text itself; any other value is
/// its JSON.
class LocalRemoteConfig final : public LocalService, public IRemoteConfig {
public:
    LocalRemoteConfig();

    /// Sets a value in the file, for the next fetch.
    static void StoreValue(std::string_view key, Engine::Json value);

    Engine::Task<> SetDefaults(RemoteTexts defaults) override;
    Engine::Task<> Fetch(Engine::TimeSpan cacheAge) override;
    std::optional<FetchInfo> LastFetch() const override { return _lastFetch; }
    Engine::Task<> Activate() override;

    std::vector<std::string> Keys() const override;
    std::string TextOf(std::string_view key) const override;

private:
    RemoteTexts _defaults;
    Engine::Json _active;
    Engine::Json _fetched;
    std::optional<FetchInfo> _lastFetch;
};

}
