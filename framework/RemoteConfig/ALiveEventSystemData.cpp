/*
 * Decides whether a timed event is on. The times come from two sources, the authored strings and a
 * remote record, and both are parsed into the same three fields, which the window checks then
 * compare with the clock chosen by `useLocalTime`. A time that cannot be read becomes
 * `DateTime::Min`.
 */
#include "framework/RemoteConfig/ALiveEventSystemData.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time/WallClock.h"

namespace Velmor::RemoteConfig {

using namespace Engine;

ENGINE_TYPE(ASystemData, Asset);
ENGINE_TYPE(ALiveEventSystemData, ASystemData);

void ALiveEventConfigData::Describe(TypeBuilder<ALiveEventConfigData>& type) {
    type.Field("IsFeatureEnabled", &ALiveEventConfigData::IsFeatureEnabled)
        .Field("EarlyAccessTime", &ALiveEventConfigData::EarlyAccessTime)
        .Field("StartTime", &ALiveEventConfigData::StartTime)
        .Field("FinishTime", &ALiveEventConfigData::FinishTime)
        .Field("LateAccessTime", &ALiveEventConfigData::LateAccessTime);
}

void ALiveEventSystemData::Describe(TypeBuilder<ALiveEventSystemData>& type) {
    type.Field("isFeatureEnabled", &ALiveEventSystemData::isFeatureEnabled)
        .Field("useLocalTime", &ALiveEventSystemData::useLocalTime)
        .Field("earlyAccessTimeString", &ALiveEventSystemData::earlyAccessTimeString)
        .Field("startTimeString", &ALiveEventSystemData::startTimeString)
        .Field("finishTimeString", &ALiveEventSystemData::finishTimeString);
}

bool ALiveEventSystemData::IsActive() const {
    // With early access at 10:00, start at 12:00 and finish at 18:00, the event is active from
    // 10:00 until just before 18:00. Without a finish time it is never active, since no moment
    // lies before `DateTime::Min`.
    return isFeatureEnabled && IsNowBetween(HasEarlyAccessTime() ? _earlyAccessTime : _startTime, _finishTime);
}

void ALiveEventSystemData::OnFieldsChanged() {
    _startTime = ParseAuthored("startTimeString", startTimeString);
    _finishTime = ParseAuthored("finishTimeString", finishTimeString);
    _earlyAccessTime = ParseAuthored("earlyAccessTimeString", earlyAccessTimeString);
}

void ALiveEventSystemData::ApplyConfig(const ALiveEventConfigData& data) {
    isFeatureEnabled = data.IsFeatureEnabled;
    // A time that the record lacks clears the authored one instead of keeping it, and unlike in
    // `ParseAuthored` nothing is logged.
    _startTime = Parse(data.StartTime).value_or(DateTime::Min());
    _finishTime = Parse(data.FinishTime).value_or(DateTime::Min());
    _earlyAccessTime = Parse(data.EarlyAccessTime).value_or(DateTime::Min());
}

DateTime ALiveEventSystemData::Now() const {
    return useLocalTime ? WallClock::Now() : WallClock::UtcNow();
}

bool ALiveEventSystemData::IsNowBetween(DateTime from, DateTime until) const {
    const DateTime now = Now();
    // The end is excluded, so at the finish time itself the event counts as finished and no longer
    // as started.
    return from <= now && now < until;
}

TimeSpan ALiveEventSystemData::TimeTo(DateTime moment) const {
    // A moment that has passed, or was never set, gives zero.
    return std::max(moment - Now(), TimeSpan());
}

std::optional<DateTime> ALiveEventSystemData::Parse(std::string_view text) const {
    const std::optional<DateTime> time = DateTime::Parse(text);
    // Only a local result needs moving, and only when `Now` reads UTC: 12:00 with an offset of
    // +02:00 becomes 10:00.
    return time && time->Kind() == EDateTimeKind::Local && !useLocalTime ? time->ToUtc() : time;
}

DateTime ALiveEventSystemData::ParseAuthored(std::string_view field, const std::string& text) const {
    const std::optional<DateTime> time = Parse(text);
    if (!time) Log::Error("{} ({}) is not valid on {}", field, text, Name());
    return time.value_or(DateTime::Min());
}

}
