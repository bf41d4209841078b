/*
 * Writes analytics and crash reports as records, and derives both the push token and the
 * installation token from the installation id, each with its own prefix.
 */
#include "platform/Local/LocalAppServices.h"

namespace Platform {

using namespace Engine;

Task<std::string> LocalAppServices::CheckDependencies() {
    co_return std::string(co_await RoundTrip() ? Available : "UnavailableOther");
}

Task<> LocalAppServices::DeliverMessages() {
    // A failed round trip ends messaging in silence: neither the token nor a message comes.
    if (!co_await RoundTrip()) co_return;
    // The token is announced before the messages, which follow in the order of the settings.
    OnPushToken.Notify("push-" + InstallationId());
    for (const std::string& message : LocalSettings::Current().pushMessages) OnPushMessage.Notify(message);
}

Task<std::string> LocalAppServices::FetchInstallationToken() {
    co_await Request();
    co_return "local-" + InstallationId();
}

void LocalAppServices::EnableAnalytics(TimeSpan sessionTimeout) {
    Record(AnalyticsFile, Json::Map({{"sessionTimeoutSeconds", sessionTimeout.TotalSeconds()}}));
}

void LocalAppServices::SetUserProperty(std::string_view name, std::string_view value) {
    Record(AnalyticsFile, Json::Map({{"property", name}, {"value", value}}));
}

void LocalAppServices::LogEvent(std::string_view name, const Json& parameters) {
    Record(AnalyticsFile, Json::Map({{"event", name}, {"parameters", parameters}}));
}

void LocalAppServices::ReportException(std::string_view text) {
    // The user is empty until `SetCrashUserId` has been called.
    Record("crashes.jsonl", Json::Map({{"exception", text}, {"user", _crashUserId}}));
}

}
