#pragma once

#include "engine/Core/Async/Task.h"

namespace Engine {

/// The points of a frame at which waiting coroutines go on.
enum class EResumePoint { PhysicsStep, Frame, EndOfFrame };

/// Something to `co_await` that the loop ends. Coroutines that are due together resume in the order they began to wait.
class [[nodiscard]] Wait {
public:
    explicit Wait(EResumePoint point, std::function<bool()> isOver = {}, bool isAlreadyOver = false)
        : _point(point), _isOver(std::move(isOver)), _isAlreadyOver(isAlreadyOver) {}

    /// Resumes those whose wait is over. For the loop.
    static void ResumeAll(EResumePoint point);

    bool await_ready() const { return _isAlreadyOver; }
    void await_suspend(Waker waker);
    void await_resume() const;

private:
    bool IsOver();

    EResumePoint _point;
    std::function<bool()> _isOver;
    bool _isAlreadyOver;
    std::exception_ptr _error; ///< What the condition threw, for the coroutine to receive.
};

/// Until the next frame's hooks have run.
Wait NextFrame();
/// Until this frame is over and what was destroyed in it is gone.
Wait EndOfFrame();
/// Until the next physics step has been simulated.
Wait PhysicsStep();
/// Game time. Like `RealSeconds`, it lasts until the next frame at least.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Asks now, and then once in every later frame.
Wait Until(std::function<bool()> condition);

/// Calls `action` after that much game time, whether or not `owner` is active then, unless it has been destroyed.
Task<> CallAfter(const Object& owner, float seconds, std::function<void()> action);
Task<> CallAfterReal(const Object& owner, float seconds, std::function<void()> action);

}
