#include "game/Systems/ChristmasSystem/ChristmasRemoteConfig.h"

#include "engine/Core/Time/WallClock.h"

namespace Ostrand::Christmas {

using namespace Engine;

REMOTE_PARAMETER(ChristmasRemoteConfigParameter);
ENGINE_TYPE(ChristmasRemoteConfigHandler, Asset, Core::ITimedEventHandler);

void ChristmasConfigData::Describe(TypeBuilder<ChristmasConfigData>& type) {
    type.Base<ALiveEventConfigData>();
}

ChristmasConfigData ChristmasRemoteConfigParameter::Defaults() const {
    ChristmasConfigData data;
    data.EarlyAccessTime = data.StartTime = data.FinishTime = data.LateAccessTime = DateTime::Min().ToString();
    return data;
}

namespace {

/// The record's times in UTC, each empty when its text cannot be read.
struct Window {
    bool isEnabled = false;
    std::optional<DateTime> earlyAccess, start, finish, lateAccess;
    DateTime now;

    static std::optional<DateTime> Read(std::string_view text) {
        const std::optional<DateTime> time = DateTime::Parse(text);
        return time && time->Kind() == EDateTimeKind::Local ? time->ToUtc() : time;
    }

    static Window Current() {
        const ChristmasConfigData data = ChristmasRemoteConfigParameter::Current();
        return {data.IsFeatureEnabled, Read(data.EarlyAccessTime), Read(data.StartTime),
                Read(data.FinishTime), Read(data.LateAccessTime),  WallClock::UtcNow()};
    }

    bool IsEventTime() const { return isEnabled && start && finish && *start <= now && now <= *finish; }
    bool IsEarlyAccess() const {
        return isEnabled && !IsEventTime() && earlyAccess && start && *earlyAccess <= now && now < *start;
    }
    bool IsLateAccess() const {
        return isEnabled && !IsEventTime() && !IsEarlyAccess() && finish && lateAccess && *finish < now &&
               now <= *lateAccess;
    }
};

}

bool ChristmasRemoteConfigHandler::IsEventEnabled() const {
    return Window::Current().isEnabled;
}

bool ChristmasRemoteConfigHandler::IsEventTimeNow() const {
    return Window::Current().IsEventTime();
}

bool ChristmasRemoteConfigHandler::IsLateAccessTimeNow() const {
    return Window::Current().IsLateAccess();
}

bool ChristmasRemoteConfigHandler::IsEarlyAccessTimeNow() const {
    return Window::Current().IsEarlyAccess();
}

bool ChristmasRemoteConfigHandler::CanAccessEvent() const {
    const Window window = Window::Current();
    return window.isEnabled && (window.IsEarlyAccess() || window.IsEventTime() || window.IsLateAccess());
}

TimeSpan ChristmasRemoteConfigHandler::GetTimeRemainingUntilStart() const {
    const Window window = Window::Current();
    if (window.IsEventTime() || !window.isEnabled || !window.start || *window.start <= window.now) return {};
    return *window.start - window.now;
}

TimeSpan ChristmasRemoteConfigHandler::GetTimeRemainingUntilEnd() const {
    const Window window = Window::Current();
    if (!window.IsEventTime() || *window.finish <= window.now) return {};
    return *window.finish - window.now;
}

}
