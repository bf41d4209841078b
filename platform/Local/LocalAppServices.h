/*
 * Puts the app services on top of the local service base: events, properties and reports are
 * recorded within the call, while the dependency check, the tokens and the messages come from
 * tasks.
 */
#pragma once

#include "platform/IAppServices.h"
#include "platform/Local/LocalService.h"

namespace Platform {

/// Keeps events in analytics.jsonl and reports in crashes.jsonl, and delivers the settings' push messages at start.
class LocalAppServices final : public LocalService, public IAppServices {
public:
    LocalAppServices() : LocalService("app-services") {}

    Engine::Task<std::string> CheckDependencies() override;
    // The task is let go, so the caller is not told when it ends.
    void StartMessaging() override { DeliverMessages(); }
    Engine::Task<std::string> FetchInstallationToken() override;

    void EnableAnalytics(Engine::TimeSpan sessionTimeout) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name, const Engine::Json& parameters) override;

    void SetCrashUserId(std::string id) override { _crashUserId = std::move(id); }
    void ReportException(std::string_view text) override;

private:
    Engine::Task<> DeliverMessages();

    std::string _crashUserId;
};

}
