#pragma once

#include "engine/Core/Objects/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

/// What `Task` and `Routine` are made of. Only a new kind of wait needs anything here: see `Waker`.
namespace Engine {

class Coroutine;

/// Resumes a waiting coroutine, once; it does nothing if the coroutine has ended or gone on meanwhile.
/// A wait is a type with `await_ready`, `await_resume` and `void await_suspend(Waker)`.
class Waker {
public:
    template <class Promise> Waker(std::coroutine_handle<Promise> waiting) : Waker(waiting.promise()) {}
    explicit Waker(Coroutine& waiting);

    /// The coroutine, while it still waits for this waker.
    Coroutine* Waiting() const;
    void Resume() const;
    /// Asks `isOver` as a part of the coroutine, which it may therefore stop, and resumes if so. True while it waits
    /// on.
    bool Poll(const std::function<bool()>& isOver) const;
    /// Ends the coroutine quietly: what it waits for will never come.
    void Cancel() const;

private:
    Ref<Coroutine> _coroutine;
    uint32_t _wait = 0;
};

enum class ETaskStatus { Pending, Succeeded, Failed, Cancelled };

/// The outcome of a task or routine, shared by all who wait for it.
class TaskState {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    /// Logs a failure that nobody asked about.
    virtual ~TaskState();

    ETaskStatus Status() const { return _status; }
    /// Settles a pending state and tells those who wait; does nothing to a settled one.
    void Settle(ETaskStatus status);
    void Fail(std::exception_ptr error, std::string origin = {});
    /// Ends the coroutine behind this state, if there is one, and cancels those who wait.
    void Cancel();
    /// What was thrown; asking counts as having handled it.
    std::exception_ptr Error();
    /// Throws unless the outcome is a success.
    void RequireSuccess();

    /// Calls back when the state is settled, at once if it is.
    void WhenSettled(std::function<void()> callback);
    /// Whether an await can go on without suspending.
    bool IsReady() const;
    void Await(Waker waker);

    Ref<Coroutine> coroutine;

private:
    ETaskStatus _status = ETaskStatus::Pending;
    bool _isErrorHandled = false;
    std::exception_ptr _error;
    std::string _origin;
    std::vector<std::function<void()>> _callbacks;
};

/// The promise of a task or routine: one running piece of code, which ends when its owner does.
class Coroutine : public Object, Dependent {
public:
    Coroutine(std::shared_ptr<TaskState> state, const Object* self);

    std::string DebugName() const override;

    /// Runs the first step. The coroutine ends with `lifetime`, and with the object whose method it is.
    void Start(const Object& lifetime, const Object& owner);
    /// Starts as a part of `parent`.
    void StartWithin(const Coroutine& parent);
    void StartOwnedBySelf();
    /// Ends it without resuming it; if it is running, once it next waits.
    void Stop();
    /// Drops the wait that it is in, until `Continue`.
    void Pause();
    void Continue();
    bool IsRunning() const { return !_isStopping && !_isPaused; }

    std::suspend_always final_suspend() const noexcept { return {}; }
    void unhandled_exception() { _error = std::current_exception(); }

protected:
    void Adopt(std::coroutine_handle<> frame) { _frame = frame; }

    std::shared_ptr<TaskState> _state;

private:
    friend class Routine;
    friend class TaskState;
    friend class Waker;

    void OnObjectGone() override { Stop(); }
    bool IsOrphan() const { return _isMethod && !_self.IsAlive(); }
    void DropWait();
    void Step();
    void End();

    std::coroutine_handle<> _frame;
    Handle _self;
    Handle _owner;
    Handle _lifetime;
    Ref<Coroutine> _part; ///< The routine that it awaits.
    std::exception_ptr _error;
    uint32_t _wait = 0; ///< Counts waits, so that the waker of an earlier one is ignored.
    bool _isMethod = false;
    bool _isInStep = false;
    bool _isStopping = false;
    bool _isPaused = false;
};

namespace Detail {

template <class T>
concept ByValue = !std::is_reference_v<T> && !std::same_as<std::remove_cv_t<T>, std::string_view>;

/// A coroutine's first parameter may be the object of a method. That of a lambda is its closure, which is refused:
/// whether it captures is not known yet.
template <class T>
concept SafeFirstParameter = ByValue<T> || std::convertible_to<std::remove_reference_t<T>*, const Object*>;

template <class... Parameters> constexpr bool SafeParameters = true;
template <class First, class... Rest>
constexpr bool SafeParameters<First, Rest...> = SafeFirstParameter<First> && (ByValue<Rest> && ...);

template <class Promise, class... Parameters> struct CoroutineTraits {
    static_assert(SafeParameters<Parameters...>,
                  "A coroutine outlives its call: take parameters by value (a Ref for an object, a std::string for a "
                  "text), make it a method of an Engine::Object or a function, and never a lambda.");
    using promise_type = Promise;
};

inline const Object* SelfAmong() {
    return nullptr;
}

template <class First, class... Rest> const Object* SelfAmong(First& first, Rest&...) {
    if constexpr (std::derived_from<First, Object>)
        return &first;
    else
        return nullptr;
}

}

}
