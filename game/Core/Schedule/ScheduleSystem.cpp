/*
 * Triggers listeners once their stored deadline has passed, then starts their next period.
 * Registering creates a ticker on first use, loads or creates the schedule and checks a loaded one
 * at once; after that the ticker calls Update, which runs the same check on the registered
 * listeners. Schedules are written when a period starts, when a deadline is corrected and on
 * Dispose, so a deadline outlives the session.
 */
#include "game/Core/Schedule/ScheduleSystem.h"

#include "engine/Core/Objects/TypeName.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Time/WallClock.h"
#include "framework/Core/Providers/SingletonBehaviour.h"
#include "framework/Systems/ASystemCreator.h"

namespace Ostrand::Core {

using namespace Engine;

// Passes the frame callback on to the system. OnFrame needs the system, so RegisterListener sets
// it in the same statement that adds the component.
class ScheduleTicker final : public Velmor::Core::SingletonBehaviour<ScheduleTicker> {
public:
    Ref<ScheduleSystem> system;

private:
    void OnFrame() override { system->Update(); }
};

ENGINE_TYPE(ScheduleTicker, Velmor::Core::SingletonBehaviour<ScheduleTicker>);
ENGINE_TYPE(ScheduleSystem, Object, Velmor::Systems::ISystem);
SYSTEM_CREATOR(ScheduleSystemCreator, ScheduleSystem);

namespace {

// These strings name what is already saved: with another prefix a listener starts a new period
// without a trigger, and with another deadline key it is triggered at once.
constexpr const char* SavePrefix = "Schedule";
constexpr const char* StartTimeKey = "startTimeString";
constexpr const char* NextTriggerTimeKey = "nextTriggerTimeString";

std::string ClassOf(const IScheduleListener& listener) {
    // IScheduleListener is polymorphic, so typeid gives the deriving class. Two listeners of one
    // class therefore share one stored schedule.
    return ShortTypeName(typeid(listener));
}

std::string KeyOf(const IScheduleListener& listener) {
    return SavePrefix + ClassOf(listener);
}

void StoreSchedule(const IScheduleListener& listener) {
    const ScheduleData& data = listener.GetScheduleData();
    const Json stored = Json::Map(
        {{StartTimeKey, data.ScheduleStartTime.ToString()}, {NextTriggerTimeKey, data.NextTriggerTime.ToString()}});
    StoredSettings::SetString(KeyOf(listener), stored.ToString());
    StoredSettings::Flush();
}

/// A time that cannot be read is the earliest there is, so the listener is triggered and starts afresh.
ScheduleData LoadSchedule(const IScheduleListener& listener) {
    const Json stored = Json::TryParse(StoredSettings::GetString(KeyOf(listener))).value_or(Json());
    const auto timeAt = [&](std::string_view key) {
        const Json* text = stored.Find(key);
        return DateTime::Parse(text && text->IsString() ? text->AsString() : "").value_or(DateTime::Min());
    };
    return {timeAt(StartTimeKey), timeAt(NextTriggerTimeKey)};
}

// CreateSchedule is virtual, so a listener may choose its own times; whatever it sets is stored
// right away.
void StartPeriod(IScheduleListener& listener) {
    listener.CreateSchedule();
    StoreSchedule(listener);
}

void CheckSchedule(IScheduleListener& listener) {
    const ScheduleData& data = listener.GetScheduleData();
    // A period that starts after now (a clock set back, a schedule from elsewhere) counts as one that started today.
    if (data.ScheduleStartTime > WallClock::Now()) return StartPeriod(listener);
    // A turn more than a period ahead is as far from the truth: the period ends one period after its start.
    if (listener.GetRemainingTime() > listener.ScheduleTime()) {
        // With a period of one day, a start on Monday 00:00 and a turn on Friday, the turn becomes
        // Tuesday 00:00.
        listener.SetSchedule({data.ScheduleStartTime, data.ScheduleStartTime + listener.ScheduleTime()});
        StoreSchedule(listener);
    }
    if (listener.GetRemainingTime() > TimeSpan()) return;
    // The trigger comes before the new period, so the listener still sees the old schedule inside
    // it.
    listener.TriggerScheduleComplete();
    StartPeriod(listener);
}

}

void ScheduleSystem::RegisterListener(IScheduleListener& listener) {
    if (std::ranges::count(_listeners, Ref(listener)) != 0)
        return Log::Warning("Schedule listener{} already registered.", ClassOf(listener));

    // The exchange sets the flag as it reads it, so only the first registration makes a ticker.
    if (!std::exchange(_hasTicker, true)) Entity::Create("ScheduleTicker").AddComponent<ScheduleTicker>().system = this;
    _listeners.emplace_back(listener);

    // A listener with nothing stored has no period behind it, so it gets a schedule but no
    // trigger.
    if (!StoredSettings::Has(KeyOf(listener))) return StartPeriod(listener);
    listener.SetSchedule(LoadSchedule(listener));
    CheckSchedule(listener);
}

void ScheduleSystem::UnregisterListener(IScheduleListener& listener) {
    if (std::erase(_listeners, Ref(listener)) == 0)
        Log::Error("You are trying to unregister a non registered scheduler listener of type{}", ClassOf(listener));
}

void ScheduleSystem::Update() {
    // Empty refs go before the loop, since erasing inside it would shift the indices.
    std::erase(_listeners, Ref<IScheduleListener>());
    // By index, in case a listener that is triggered registers another.
    for (size_t i = 0; i < _listeners.size(); ++i)
        if (_listeners[i]) CheckSchedule(*_listeners[i]);
}

void ScheduleSystem::Dispose() {
    // The exchange empties the list, so a second Dispose stores nothing.
    for (const Ref<IScheduleListener>& listener : std::exchange(_listeners, {}))
        if (listener) StoreSchedule(*listener);
}

}
