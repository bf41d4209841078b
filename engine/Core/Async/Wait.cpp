/*
 * Parks coroutines in three lists, one for each resume point, until the loop polls that point.
 * Awaiting a `Wait` that is not already over adds a waiter to its list, and `ResumeAll` polls the
 * waiters in order and drops those that are done. A condition that throws also ends its wait, and
 * the coroutine receives the exception when it resumes.
 */
#include "engine/Core/Async/Wait.h"

#include "engine/Core/Objects/Global.h"
#include "engine/Core/Time/Time.h"

#include <array>

namespace Engine {

namespace {

/// Half a second is thirty frames, although neither is exact in binary.
constexpr double WaitSlack = 1e-6;

struct Waiter {
    Waker waker;
    Wait* wait; ///< In the coroutine's frame, and so there for as long as it waits.
    int64_t frame;
};

Global<std::array<std::vector<Waiter>, 3>> waiters;

std::vector<Waiter>& WaitersAt(EResumePoint point) {
    return (*waiters)[static_cast<size_t>(point)];
}

// `due` is fixed when the wait is made, not when it is awaited.
Wait WaitOnClock(double (*now)(), float seconds) {
    return Wait(EResumePoint::Frame, [now, due = now() + seconds - WaitSlack] { return now() >= due; });
}

Task<> CallWhenOver(const Object&, Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

}

void Wait::ResumeAll(EResumePoint point) {
    std::vector<Waiter>& list = WaitersAt(point);
    // A resumed coroutine may wait at the same point again and so append to this list. The count
    // taken beforehand leaves such newcomers for the next call.
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // Copied, because such an append can move the vector's storage.
        const Waiter waiter = list[i];
        const bool isTooEarly = point == EResumePoint::Frame && waiter.frame == Time::Frame();
        if (isTooEarly || waiter.waker.Poll([&] { return waiter.wait->IsOver(); })) list[kept++] = waiter;
    }
    // Cuts only the polled part, so that newcomers close up behind those that were kept.
    list.erase(list.begin() + static_cast<ptrdiff_t>(kept), list.begin() + static_cast<ptrdiff_t>(count));
}

void Wait::await_suspend(Waker waker) {
    WaitersAt(_point).push_back({waker, this, Time::Frame()});
}

void Wait::await_resume() const {
    if (_error) std::rethrow_exception(_error);
}

bool Wait::IsOver() {
    try {
        return !_isOver || _isOver();
    } catch (...) {
        _error = std::current_exception();
        return true;
    }
}

Wait NextFrame() {
    return Wait(EResumePoint::Frame);
}

Wait EndOfFrame() {
    return Wait(EResumePoint::EndOfFrame);
}

Wait PhysicsStep() {
    return Wait(EResumePoint::PhysicsStep);
}

Wait Seconds(float seconds) {
    return WaitOnClock(Time::Now, seconds);
}

Wait RealSeconds(float seconds) {
    return WaitOnClock(Time::RealNow, seconds);
}

Wait Until(std::function<bool()> condition) {
    // Must be asked before `condition` is moved from. If it holds, the coroutine does not suspend
    // at all.
    const bool holds = condition();
    return Wait(EResumePoint::Frame, std::move(condition), holds);
}

Task<> CallAfter(const Object& owner, float seconds, std::function<void()> action) {
    return CallWhenOver(owner, Seconds(seconds), std::move(action));
}

Task<> CallAfterReal(const Object& owner, float seconds, std::function<void()> action) {
    return CallWhenOver(owner, RealSeconds(seconds), std::move(action));
}

}
