/*
 * Reads the time texts of one remote record into an event window and tells which phase of it
 * holds. The clock is read once, at construction, so the answers of one object rest on the same
 * instant. The phases exclude one another: each later test first rules out those before it.
 */
#include "game/Systems/TimedEventSystem/RemoteEventWindow.h"

#include "engine/Core/Time/WallClock.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(ARemoteEventWindowHandler, Asset, ITimedEventHandler);

RemoteEventWindow::RemoteEventWindow(const Velmor::RemoteConfig::ALiveEventConfigData& record)
    : _isEnabled(record.IsFeatureEnabled), _earlyAccess(ParseUtc(record.EarlyAccessTime)),
      _start(ParseUtc(record.StartTime)), _finish(ParseUtc(record.FinishTime)),
      _lateAccess(ParseUtc(record.LateAccessTime)), _now(WallClock::UtcNow()) {}

std::optional<DateTime> RemoteEventWindow::ParseUtc(std::string_view text) {
    const std::optional<DateTime> time = DateTime::ParseRoundTrip(text);
    if (!time) return std::nullopt;
    // A local reading is converted, while any other keeps its digits and is only marked as UTC:
    // 10:00 without a zone becomes 10:00 UTC.
    return time->Kind() == EDateTimeKind::Local ? time->ToUtc() : time->WithKind(EDateTimeKind::Utc);
}

bool RemoteEventWindow::IsEventTimeNow() const {
    return _isEnabled && _start && _finish && *_start <= _now && _now <= *_finish;
}

bool RemoteEventWindow::IsEarlyAccessTimeNow() const {
    return _isEnabled && !IsEventTimeNow() && _earlyAccess && _start && *_earlyAccess <= _now && _now < *_start;
}

bool RemoteEventWindow::IsLateAccessTimeNow() const {
    return _isEnabled && !IsEventTimeNow() && !IsEarlyAccessTimeNow() && _finish && _lateAccess && *_finish < _now &&
           _now <= *_lateAccess;
}

bool RemoteEventWindow::CanAccessEvent() const {
    return _isEnabled && (IsEarlyAccessTimeNow() || IsEventTimeNow() || IsLateAccessTimeNow());
}

TimeSpan RemoteEventWindow::GetTimeRemainingUntilStart() const {
    return _isEnabled && !IsEventTimeNow() && _start && *_start > _now ? *_start - _now : TimeSpan();
}

TimeSpan RemoteEventWindow::GetTimeRemainingUntilEnd() const {
    // IsEventTimeNow is true only with a finish present, so it must stay the first test before the
    // dereference.
    return IsEventTimeNow() && *_finish > _now ? *_finish - _now : TimeSpan();
}

}
