#pragma once

#include "engine/Core/Time/DateTime.h"

namespace Ostrand::Core {

/// One period, in local time.
struct ScheduleData {
    Engine::DateTime ScheduleStartTime;
    Engine::DateTime NextTriggerTime;
};

/// A feature that does something once a period. Its schedule is stored under the name of its class, so a class that is
/// renamed starts afresh.
class IScheduleListener {
public:
    virtual ~IScheduleListener() = default;

    /// The period is over. This comes once, however many periods the player was away.
    virtual void TriggerScheduleComplete() = 0;
    /// Sets the schedule of the next period, which starts at today's midnight.
    virtual void CreateSchedule();

    /// With the `ScheduleSystem`, which may trigger it inside this call.
    void RegisterScheduleListener();

    const ScheduleData& GetScheduleData() const { return _scheduleData; }
    void SetSchedule(ScheduleData data) { _scheduleData = data; }
    /// The length of a period: a day at first.
    Engine::TimeSpan ScheduleTime() const { return _scheduleTime; }
    void SetScheduleTime(Engine::TimeSpan period) { _scheduleTime = period; }
    /// Negative when it is overdue.
    Engine::TimeSpan GetRemainingTime() const;

private:
    ScheduleData _scheduleData;
    Engine::TimeSpan _scheduleTime = Engine::TimeSpan::FromDays(1);
};

}
