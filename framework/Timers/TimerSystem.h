#pragma once

#include "engine/Core/Time/DateTime.h"
#include "framework/Core/Data/SortedList.h"
#include "framework/Core/Providers/SingletonBehaviour.h"

namespace Velmor::Timers {

struct TimedCallback;

/// Names a timer. Dropping it stops nothing.
class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::weak_ptr<TimedCallback> timer) : _timer(std::move(timer)) {}

    /// Cancels the timer, if it is still waiting.
    void Dispose() const;

private:
    std::weak_ptr<TimedCallback> _timer;
};

/// Calls back at times of the wall clock, looking once a frame. Timers fire in the order of their times, and then of
/// their registration. A timer ends with its owner.
class TimerSystem final : public Core::SingletonBehaviour<TimerSystem> {
public:
    using Action = std::function<void()>;

    static void Describe(Engine::TypeBuilder<TimerSystem>& type);

    /// Fires once; in the next frame if the time is past.
    TimerHandle RegisterTimedCallback(const Object* owner, Engine::DateTime triggerTimeUtc, Action onTimerComplete);
    /// A repeating timer counts each period from the frame in which it fired: it fires once a frame at most, and never
    /// makes up for periods that it missed.
    TimerHandle RegisterTimedCallback(const Object* owner, Engine::TimeSpan duration, Action onTimerComplete,
                                      bool isRepeating = false);

private:
    friend class TimerHandle;

    using Timer = std::shared_ptr<TimedCallback>;

    struct TimedCallbackComparer {
        bool operator()(const Timer& a, const Timer& b) const;
    };

    void OnFrame() override;
    void Fire(Timer timer, Engine::DateTime now);
    void RemoveOrRearm(const Timer& timer, Engine::DateTime now);
    TimerHandle AddCallback(TimedCallback callback);

    Core::SortedList<Timer, TimedCallbackComparer> _callbacks;
};

}
