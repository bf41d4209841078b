/*
 * Runs coroutines step by step and passes their outcome to those who wait. Step resumes the frame
 * up to its next wait, and the Waker made there brings the next Step. End destroys the frame and
 * then settles the shared TaskState, whose callbacks resume or cancel the awaiters. A frame must
 * not be destroyed while it runs, so a Stop during a step only sets a flag that is acted on
 * afterwards.
 */
#include "engine/Core/Async/Coroutine.h"

#include "engine/Core/Log.h"

#include <utility>

namespace Engine {

namespace {

Coroutine* steppingCoroutine = nullptr;

}

Waker::Waker(Coroutine& waiting) : _coroutine(waiting), _wait(waiting._wait) {}

Coroutine* Waker::Waiting() const {
    // A waker made during wait 3 holds 3. The next step or a pause raises the coroutine's count to
    // 4, and from then on this waker finds nobody.
    return _coroutine && _coroutine->_wait == _wait ? _coroutine.Get() : nullptr;
}

void Waker::Resume() const {
    if (Coroutine* coroutine = Waiting()) coroutine->Step();
}

bool Waker::Poll(const std::function<bool()>& isOver) const {
    Coroutine* coroutine = Waiting();
    if (!coroutine) return false;

    // Counts as a step, so that a Stop from within `isOver` only marks the coroutine; it is ended
    // below, once the call has returned.
    coroutine->_isInStep = true;
    const bool goesOn = !coroutine->IsOrphan() && isOver();
    coroutine->_isInStep = false;
    if (coroutine->_isStopping || coroutine->IsOrphan())
        coroutine->End();
    else if (goesOn)
        Resume();
    return Waiting() != nullptr;
}

void Waker::Cancel() const {
    if (Coroutine* coroutine = Waiting()) coroutine->Stop();
}

TaskState::~TaskState() {
    if (_error && !_isErrorHandled) Log::Exception(_error, _origin);
}

void TaskState::Settle(ETaskStatus status) {
    if (_status != ETaskStatus::Pending) return;
    // Set before the callbacks run: one that calls WhenSettled on this state is then answered at
    // once instead of joining a list already taken.
    _status = status;
    for (const auto& callback : std::exchange(_callbacks, {})) Guarded(nullptr, callback);
}

void TaskState::Fail(std::exception_ptr error, std::string origin) {
    if (_status != ETaskStatus::Pending) return;
    _error = std::move(error);
    _origin = std::move(origin);
    Settle(ETaskStatus::Failed);
}

void TaskState::Cancel() {
    if (coroutine)
        coroutine->Stop();
    else
        Settle(ETaskStatus::Cancelled);
}

std::exception_ptr TaskState::Error() {
    // Asking before there is an error does not count as handling it.
    _isErrorHandled = _error != nullptr;
    return _error;
}

void TaskState::RequireSuccess() {
    if (_status == ETaskStatus::Failed) std::rethrow_exception(Error());
    if (_status != ETaskStatus::Succeeded)
        throw std::logic_error("The task has no result: it is pending or cancelled.");
}

void TaskState::WhenSettled(std::function<void()> callback) {
    if (_status == ETaskStatus::Pending)
        _callbacks.push_back(std::move(callback));
    else
        callback();
}

bool TaskState::IsReady() const {
    // A coroutine that was stopped in this step must come to rest, to be ended there.
    if (steppingCoroutine && (steppingCoroutine->_isStopping || steppingCoroutine->IsOrphan())) return false;
    return _status == ETaskStatus::Succeeded || _status == ETaskStatus::Failed;
}

void TaskState::Await(Waker waker) {
    // Settled but not ready means that the task was cancelled or the awaiter is being stopped.
    // Either way the awaiter ends, as soon as its current step suspends.
    if (_status != ETaskStatus::Pending) return waker.Cancel();
    _callbacks.emplace_back([this, waker] { _status == ETaskStatus::Cancelled ? waker.Cancel() : waker.Resume(); });
}

Coroutine::Coroutine(std::shared_ptr<TaskState> state, const Object* self)
    : _state(std::move(state)), _self(self ? self->GetHandle() : Handle()), _isMethod(self != nullptr) {
    _state->coroutine = this;
}

std::string Coroutine::DebugName() const {
    return _owner.IsAlive() && _owner != UntilShutdown()->GetHandle() ? _owner.Get()->DebugName() : "";
}

void Coroutine::Start(const Object& lifetime, const Object& owner) {
    _lifetime = lifetime.GetHandle();
    _owner = owner.GetHandle();
    if (!_lifetime.IsAlive()) return End();
    // Comes before the first step, which may already run to the end and destroy this object.
    DependOn(lifetime);
    Step();
}

void Coroutine::StartWithin(const Coroutine& parent) {
    if (parent._isStopping || !parent._lifetime.IsAlive()) return End();
    const Object& lifetime = *parent._lifetime.Get();
    Start(lifetime, parent._owner.IsAlive() ? *parent._owner.Get() : lifetime);
}

void Coroutine::StartOwnedBySelf() {
    if (IsOrphan()) return End();
    const Object& owner = _isMethod ? *_self.Get() : *UntilShutdown();
    Start(owner, owner);
}

void Coroutine::Stop() {
    _isStopping = true;
    if (!_isInStep) End();
}

void Coroutine::Pause() {
    _isPaused = true;
    DropWait();
}

void Coroutine::Continue() {
    // The dropped wait is not taken up again: the step resumes the code just behind it.
    if (std::exchange(_isPaused, false) && !_isInStep) Step();
}

void Coroutine::DropWait() {
    // Raised before the part is stopped. The part's end cancels the waker that waits for it, which
    // would stop this coroutine too if its number still matched.
    ++_wait;
    if (_part) _part->Stop();
}

void Coroutine::Step() {
    if (IsOrphan()) return End();

    ++_wait;
    _isInStep = true;
    // Steps nest when one coroutine starts or wakes another, so the outer one is put back
    // afterwards.
    Coroutine* outer = std::exchange(steppingCoroutine, this);
    _frame.resume();
    steppingCoroutine = outer;
    _isInStep = false;

    // A pause during the step could not drop the wait that the step ended in, so that is done
    // below.
    if (_frame.done() || _isStopping || IsOrphan())
        End();
    else if (_isPaused)
        DropWait();
}

void Coroutine::End() {
    // Copied to the stack because the members go with the frame. The state is settled last, so
    // awaiters go on only after the coroutine's locals are destroyed.
    const std::shared_ptr<TaskState> state = _state;
    const std::exception_ptr error = _error;
    const std::string origin = error ? DebugName() : "";
    const bool hasReturned = _frame.done();

    // The destructors of its locals must not find it again. Destroying the frame destroys this object.
    Detach();
    Expire();
    std::coroutine_handle<>(_frame).destroy();

    // Tested first, because a coroutine that threw also counts as done.
    if (error)
        state->Fail(error, origin);
    else
        state->Settle(hasReturned ? ETaskStatus::Succeeded : ETaskStatus::Cancelled);
}

}
