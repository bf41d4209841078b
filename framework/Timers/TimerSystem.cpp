/*
 * Runs callbacks from a list sorted by due time, so each frame needs to look only at its front.
 * Registering makes a shared record that the list owns, while the handle holds it weakly. After
 * its callback a record is taken out, and a repeating one goes back in with a new time.
 */
#include "framework/Timers/TimerSystem.h"

#include "engine/Core/Time/WallClock.h"

namespace Velmor::Timers {

using namespace Engine;

ENGINE_TYPE(TimerSystem, Core::SingletonBehaviour<TimerSystem>);

// The due time is the sort key of the list, so it is changed only while the record is out of it.
// One-shot timers have no period.
struct TimedCallback {
    Ref<TimerSystem> service;
    Ref<const Object> owner;
    DateTime triggerTimeUtc;
    std::optional<TimeSpan> period;
    TimerSystem::Action onTimerComplete;
};

// The lock fails once the record is gone, so disposing twice or late does nothing.
void TimerHandle::Dispose() const {
    const std::shared_ptr timer = _timer.lock();
    if (timer && timer->service) timer->service->_callbacks.Remove(timer);
}

void TimerSystem::Describe(TypeBuilder<TimerSystem>& type) {
    type.Attribute(ExecutionOrder{-11000});
}

TimerHandle TimerSystem::RegisterTimedCallback(const Object* owner, DateTime triggerTimeUtc, Action onTimerComplete) {
    return AddCallback({this, owner, triggerTimeUtc, std::nullopt, std::move(onTimerComplete)});
}

TimerHandle TimerSystem::RegisterTimedCallback(const Object* owner, TimeSpan duration, Action onTimerComplete,
                                               bool isRepeating) {
    const auto period = isRepeating ? std::optional(duration) : std::nullopt;
    return AddCallback({this, owner, WallClock::UtcNow() + duration, period, std::move(onTimerComplete)});
}

bool TimerSystem::TimedCallbackComparer::operator()(const Timer& a, const Timer& b) const {
    return a->triggerTimeUtc < b->triggerTimeUtc;
}

void TimerSystem::OnFrame() {
    // Read once, so all timers of this pass are measured against the same moment.
    const DateTime now = WallClock::UtcNow();
    while (_callbacks.Count() > 0 && _callbacks[0]->triggerTimeUtc <= now) Fire(_callbacks[0], now);
}

// The timer is taken by value: the callback may dispose of its own handle, and the record must
// outlive that.
void TimerSystem::Fire(Timer timer, DateTime now) {
    try {
        if (timer->owner && timer->onTimerComplete) timer->onTimerComplete();
    } catch (...) {
        // Left at the front, it would fail again in every frame and hold up all behind it.
        RemoveOrRearm(timer, now);
        throw;
    }
    RemoveOrRearm(timer, now);
}

void TimerSystem::RemoveOrRearm(const Timer& timer, DateTime now) {
    // False when the callback cancelled its own timer, which must then not be armed again. For a
    // repeating one, a 10 s period due at 100 s but seen at 135 s is next due at 145 s.
    const bool wasWaiting = _callbacks.Remove(timer);
    if (!wasWaiting || !timer->period || !timer->owner) return;

    // At least a tick ahead, or it would be due again within this pass, for ever.
    timer->triggerTimeUtc = now + std::max(*timer->period, TimeSpan::FromTicks(1));
    _callbacks.AddSorted(timer);
}

TimerHandle TimerSystem::AddCallback(TimedCallback callback) {
    const auto timer = std::make_shared<TimedCallback>(std::move(callback));
    _callbacks.AddSorted(timer);
    return TimerHandle(timer);
}

}
