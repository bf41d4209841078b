#pragma once

#include "engine/Core/Async/Task.h"
#include "engine/Core/Objects/Event.h"
#include "engine/Core/Text/Json.h"
#include "engine/Core/Time/DateTime.h"

namespace Platform {

/// The suite of analytics, push messages, installation tokens and crash reports.
class IAppServices {
public:
    /// What the dependency check answers when the suite can run.
    static constexpr std::string_view Available = "Available";

    virtual ~IAppServices() = default;

    // From `StartMessaging` on. Either may come without its record.
    Engine::Event<const std::optional<std::string>&> OnPushToken;
    Engine::Event<const std::optional<std::string>&> OnPushMessage;

    /// `Available`, or the name of what is wrong.
    virtual Engine::Task<std::string> CheckDependencies() = 0;
    virtual void StartMessaging() = 0;
    virtual Engine::Task<std::string> FetchInstallationToken() = 0;

    virtual void EnableAnalytics(Engine::TimeSpan sessionTimeout) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    /// `parameters` is a map of texts and numbers, or null.
    virtual void LogEvent(std::string_view name, const Engine::Json& parameters) = 0;

    virtual void SetCrashUserId(std::string id) = 0;
    /// Reports an error that the game survived.
    virtual void ReportException(std::string_view text) = 0;
};

}
