/*
 * Starts routines, either on their own or as a part of the coroutine that awaits them, and carries
 * their outcome back through the shared TaskState.
 */
#include "engine/Core/Async/Routine.h"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    return _coroutine && _coroutine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (_coroutine) _coroutine->Stop();
}

void RoutineHandle::Pause() const {
    if (_coroutine) _coroutine->Pause();
}

void RoutineHandle::Continue() const {
    if (_coroutine) _coroutine->Continue();
}

Routine::~Routine() {
    if (_state) _state->Cancel();
}

RoutineHandle Routine::Start(const Object& lifetime, const Object& owner) && {
    // Taken out of the routine, whose destructor would otherwise cancel what is started here.
    const std::shared_ptr<TaskState> state = std::move(_state);
    state->coroutine->Start(lifetime, owner);
    return RoutineHandle(state->coroutine);
}

void Routine::WhenFinished(std::function<void()> callback) const {
    // A plain pointer, since the state stores this callback and would keep itself alive through a
    // shared one.
    _state->WhenSettled([state = _state.get(), callback = std::move(callback)] {
        if (state->Status() == ETaskStatus::Succeeded) callback();
    });
}

bool Routine::await_suspend(Waker waker) {
    Coroutine& parent = *waker.Waiting();
    parent._part = _state->coroutine;
    parent._part->StartWithin(parent);
    // The first step may have finished the routine already; the parent then goes on without
    // suspending.
    if (_state->IsReady()) return false;
    _state->Await(waker);
    return true;
}

void Routine::await_resume() const {
    // A parent that was paused and continued gets here with its part cancelled, for which
    // RequireSuccess would throw.
    if (_state->Status() == ETaskStatus::Failed) _state->RequireSuccess();
}

}
