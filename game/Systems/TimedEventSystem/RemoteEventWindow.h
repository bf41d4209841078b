#pragma once

#include "engine/Content/Asset.h"
#include "engine/Core/Time/DateTime.h"
#include "framework/RemoteConfig/ALiveEventSystemData.h"
#include "game/Systems/TimedEventSystem/ITimedEventHandler.h"

#include <optional>

namespace Ostrand::Core {

/// A seasonal event's window as one remote record gives it, against the UTC time at which it was made. A time that
/// cannot be read closes whatever part of the window it bounds. Times without a zone are taken as UTC.
class RemoteEventWindow {
public:
    explicit RemoteEventWindow(const Velmor::RemoteConfig::ALiveEventConfigData& record);

    bool IsEventEnabled() const { return _isEnabled; }
    /// From the start to the finish, both included.
    bool IsEventTimeNow() const;
    /// From the early-access time up to the start.
    bool IsEarlyAccessTimeNow() const;
    /// After the finish, up to the late-access time included.
    bool IsLateAccessTimeNow() const;
    bool CanAccessEvent() const;
    // Zero when it is not ahead, or the window is not in that phase.
    Engine::TimeSpan GetTimeRemainingUntilStart() const;
    Engine::TimeSpan GetTimeRemainingUntilEnd() const;

    /// A remote time text as a UTC reading; nothing for one that cannot be read.
    static std::optional<Engine::DateTime> ParseUtc(std::string_view text);

private:
    bool _isEnabled;
    std::optional<Engine::DateTime> _earlyAccess;
    std::optional<Engine::DateTime> _start;
    std::optional<Engine::DateTime> _finish;
    std::optional<Engine::DateTime> _lateAccess;
    Engine::DateTime _now;
};

/// A seasonal event's handler that answers each question from a window made afresh of the event's current record.
class ARemoteEventWindowHandler : public Engine::Asset, public ITimedEventHandler {
public:
    bool IsEventEnabled() const final { return Window().IsEventEnabled(); }
    bool IsEventTimeNow() const final { return Window().IsEventTimeNow(); }
    bool IsLateAccessTimeNow() const final { return Window().IsLateAccessTimeNow(); }
    bool IsEarlyAccessTimeNow() const final { return Window().IsEarlyAccessTimeNow(); }
    bool CanAccessEvent() const final { return Window().CanAccessEvent(); }
    Engine::TimeSpan GetTimeRemainingUntilStart() const final { return Window().GetTimeRemainingUntilStart(); }
    Engine::TimeSpan GetTimeRemainingUntilEnd() const final { return Window().GetTimeRemainingUntilEnd(); }

private:
    virtual RemoteEventWindow Window() const = 0;
};

}
