#pragma once

#include "engine/Core/Async/Coroutine.h"

namespace Engine {

/// Names a routine that was started. Dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Coroutine> coroutine) : _coroutine(coroutine) {}

    /// False once it has ended, and while it is paused.
    bool IsRunning() const;
    void Stop() const;
    /// Holds the routine where it is and drops the wait that it is in.
    void Pause() const;
    /// Runs a paused routine's next step at once.
    void Continue() const;

private:
    Ref<Coroutine> _coroutine;
};

/// Behaviour over several frames. It does nothing until `Component::Run` starts it or another coroutine awaits it, and
/// stops when that component's entity is deactivated or destroyed, finishing the step that it is in. What it throws
/// reaches the coroutine that awaits it, or else the log.
class [[nodiscard]] Routine {
public:
    explicit Routine(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}
    Routine(Routine&&) = default;
    ~Routine();

    /// Runs the first step. The routine ends with `lifetime`, and the log knows it by the name of `owner`.
    RoutineHandle Start(const Object& lifetime, const Object& owner) &&;
    /// Before it is started: has it call back if it runs to its end, rather than being stopped or throwing.
    void WhenFinished(std::function<void()> callback) const;

    bool await_ready() const { return false; }
    bool await_suspend(Waker waker);
    void await_resume() const;

private:
    std::shared_ptr<TaskState> _state; ///< Until it is started on its own.
};

namespace Detail {

struct RoutinePromise final : Coroutine {
    template <class... Parameters>
    explicit RoutinePromise(Parameters&... parameters)
        : Coroutine(std::make_shared<TaskState>(), SelfAmong(parameters...)) {}

    Routine get_return_object() {
        Adopt(std::coroutine_handle<RoutinePromise>::from_promise(*this));
        return Routine(_state);
    }
    std::suspend_always initial_suspend() const { return {}; }
    void return_void() {}
};

}

}

template <class... Parameters>
struct std::coroutine_traits<Engine::Routine, Parameters...>
    : Engine::Detail::CoroutineTraits<Engine::Detail::RoutinePromise, Parameters...> {};
