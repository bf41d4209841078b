#pragma once

#include "engine/Core/Async/Task.h"
#include "platform/Local/LocalSettings.h"

namespace Platform {

/// The base of a stand-in: a service that works on this machine, and can be told to fail, lag or stay silent.
class LocalService : public Engine::Object {
protected:
    /// Where every service that takes events records them.
    static constexpr std::string_view AnalyticsFile = "analytics.jsonl";

    /// `name` is its key among the answers in `LocalSettings`.
    explicit LocalService(std::string name) : _name(std::move(name)) {}

    EAnswer Answer() const;
    /// For a call that gives no answer: whether it has any effect.
    bool IsAnswering() const { return Answer() == EAnswer::Ok || Answer() == EAnswer::Slow; }
    /// The way to the service and back: ends in a later frame, with whether it went well, or never if it is silent.
    Engine::Task<bool> RoundTrip();
    /// The same, failing with a `ServiceError`.
    Engine::Task<> Request();
    /// Adds the entry, with the service's name and the time, as a line of services/`file` in the data folder.
    void Record(std::string_view file, Engine::Json entry);
    /// What this service calls this installation: made once, and kept in services/ids.json.
    const std::string& InstallationId();

private:
    std::string _name;
    std::string _installationId;
    Engine::TaskSource<> _silence;
    bool _hasFailedToRecord = false;
};

}
