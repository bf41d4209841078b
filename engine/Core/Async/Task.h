#pragma once

#include "engine/Core/Async/Coroutine.h"

#include <optional>

namespace Engine {

namespace Detail {

template <class T> struct TaskStateOf : TaskState {
    std::optional<T> value;
};

template <> struct TaskStateOf<void> : TaskState {};

}

/// Work that ends later, with a `T`. As a coroutine it runs its first step inside the call, and belongs to the object
/// whose method it is (or that a function takes first, by reference; else it lives until shutdown). It outlasts its
/// owner's deactivation and is never resumed after its destruction: whoever awaits it is then cancelled too, quietly.
/// What it throws reaches the awaiter, or the log if nobody asks. Copies name the same work; dropping one stops
/// nothing.
template <class T = void> class Task {
public:
    /// No work at all; it counts as cancelled.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskStateOf<T>> state) : _state(std::move(state)) {}

    ETaskStatus Status() const { return _state ? _state->Status() : ETaskStatus::Cancelled; }
    bool IsPending() const { return Status() == ETaskStatus::Pending; }
    bool HasSucceeded() const { return Status() == ETaskStatus::Succeeded; }
    /// What a failed task threw.
    std::exception_ptr Error() const { return _state ? _state->Error() : nullptr; }

    /// The value; rethrows what a failed task threw.
    T Result() const {
        State()->RequireSuccess();
        if constexpr (!std::is_void_v<T>) return *_state->value;
    }

    /// Ends the work where it waits, and cancels whoever awaits it.
    void Cancel() const {
        if (_state) State()->Cancel();
    }

    /// Calls `callback(task)` when the task has ended in any way (at once if it has), unless `owner` is gone by then.
    template <class Callback> void WhenDone(const Object* owner, Callback callback) const {
        auto state = State();
        state->WhenSettled([handle = owner->GetHandle(), weak = std::weak_ptr(state), callback]() mutable {
            if (handle.IsAlive()) callback(Task(weak.lock()));
        });
    }

    bool await_ready() const { return _state && _state->IsReady(); }
    void await_suspend(Waker waker) const { State()->Await(waker); }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<Detail::TaskStateOf<T>> State() const {
        if (_state) return _state;
        auto cancelled = std::make_shared<Detail::TaskStateOf<T>>();
        cancelled->Cancel();
        return cancelled;
    }

    std::shared_ptr<Detail::TaskStateOf<T>> _state;
};

/// Makes a task that is completed by hand, from a callback. Dropping the source cancels a task that is still pending.
template <class T = void> class TaskSource {
public:
    TaskSource() = default;
    TaskSource(TaskSource&&) = default;
    TaskSource& operator=(TaskSource other) {
        std::swap(_state, other._state);
        return *this;
    }
    ~TaskSource() {
        if (_state) _state->Cancel();
    }

    Task<T> GetTask() const { return Task<T>(_state); }

    /// Awaiters resume inside this call. Only the first outcome counts.
    template <class... Value> void Succeed(Value&&... value) const {
        const auto state = _state;
        if (state->Status() != ETaskStatus::Pending) return;
        if constexpr (!std::is_void_v<T>) state->value.emplace(std::forward<Value>(value)...);
        state->Settle(ETaskStatus::Succeeded);
    }
    void Fail(std::exception_ptr error) const { std::shared_ptr(_state)->Fail(std::move(error)); }

private:
    std::shared_ptr<Detail::TaskStateOf<T>> _state = std::make_shared<Detail::TaskStateOf<T>>();
};

namespace Detail {

template <class T> struct TaskReturn : Coroutine {
    using Coroutine::Coroutine;
    void return_value(T value) { static_cast<TaskStateOf<T>&>(*_state).value.emplace(std::move(value)); }
};

template <> struct TaskReturn<void> : Coroutine {
    using Coroutine::Coroutine;
    void return_void() {}
};

template <class T> struct TaskPromise final : TaskReturn<T> {
    struct FirstStep : std::suspend_always {
        void await_suspend(std::coroutine_handle<TaskPromise> frame) const { frame.promise().StartOwnedBySelf(); }
    };

    template <class... Parameters>
    explicit TaskPromise(Parameters&... parameters)
        : TaskReturn<T>(std::make_shared<TaskStateOf<T>>(), SelfAmong(parameters...)) {}

    Task<T> get_return_object() {
        this->Adopt(std::coroutine_handle<TaskPromise>::from_promise(*this));
        return Task<T>(std::static_pointer_cast<TaskStateOf<T>>(this->_state));
    }
    FirstStep initial_suspend() const { return {}; }
};

}

}

template <class T, class... Parameters>
struct std::coroutine_traits<Engine::Task<T>, Parameters...>
    : Engine::Detail::CoroutineTraits<Engine::Detail::TaskPromise<T>, Parameters...> {};
