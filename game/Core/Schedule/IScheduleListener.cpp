/*
 * Works out a listener's period from the wall clock: by default it runs from today's midnight for
 * one period length, and the time left is measured to its end.
 */
#include "game/Core/Schedule/IScheduleListener.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time/WallClock.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Schedule/ScheduleSystem.h"

namespace Ostrand::Core {

using namespace Engine;

void IScheduleListener::CreateSchedule() {
    // Counting from midnight keeps the turn at a fixed hour: a one-day schedule made at 15:00 ends
    // 9 hours later.
    const DateTime start = WallClock::Today();
    const DateTime end = start + _scheduleTime;
    Log::Info("---Creating Scedule with start time {}, end time {} and timespan {}---", start, end, _scheduleTime);
    SetSchedule({start, end});
}

void IScheduleListener::RegisterScheduleListener() {
    Velmor::Systems::SystemProvider::Get<ScheduleSystem>()->RegisterListener(*this);
}

TimeSpan IScheduleListener::GetRemainingTime() const {
    return _scheduleData.NextTriggerTime - WallClock::Now();
}

}
