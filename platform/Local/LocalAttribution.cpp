/*
 * Answers from the installation id, the settings and the clock, and records the rest. An event is
 * filled through `AddDimension` before `Publish` writes it. The fetched user id, the attribution's
 * and the one linked to mediation are the same.
 */
#include "platform/Local/LocalAttribution.h"

#include "engine/Core/Time/WallClock.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr size_t MostDimensions = 11;

}

void LocalAttribution::Start(std::string_view) {
    Record(AnalyticsFile, Json::Map({{"started", true}}));
}

Task<std::string> LocalAttribution::FetchUserId() {
    co_await Request();
    co_return InstallationId();
}

Task<std::optional<int>> LocalAttribution::FetchTestGroup() {
    co_await Request();
    co_return LocalSettings::Current().testGroup;
}

Task<Attribution> LocalAttribution::FetchAttribution() {
    co_await Request();
    // The creation time is that of the call, so it differs from one fetch to the next; the
    // channel, campaign and source bundle stay empty.
    co_return Attribution{
        .userId = InstallationId(), .partner = LocalSettings::Current().network, .createdAt = WallClock::UtcNow()};
}

void LocalAttribution::LinkMediation() {
    Record(AnalyticsFile, Json::Map({{"mediationLinkedTo", InstallationId()}}));
}

bool LocalAttribution::AddDimension(AttributionEvent& event, const std::string& key, const std::string& value) {
    // With 11 keys a twelfth is refused and the event stays unchanged, but a key already there can
    // still get a new value.
    if (event.dimensions.size() >= MostDimensions && !event.dimensions.contains(key)) return false;
    event.dimensions[key] = value;
    return true;
}

void LocalAttribution::Publish(const AttributionEvent& event) {
    Json entry = Json::Map({{"event", event.name}, {"parameters", WriteValue(event.dimensions)}});
    if (!event.progression.empty()) entry.Set("progression", WriteValue(event.progression));
    // Tests for presence, so a value of 0 is written too. 1500 is stored under "milliseconds" for
    // a duration and under "count" otherwise.
    if (event.value) entry.Set(event.isDuration ? "milliseconds" : "count", *event.value);
    Record(AnalyticsFile, std::move(entry));
}

}
