#pragma once

#include "engine/Scene/Component.h"

namespace Qvn::Tasks {

/// What starting a task does while it still runs.
enum class RetriggerBehaviour { Restart, RunParallel, Ignore };
ENGINE_ENUM(RetriggerBehaviour, Restart, RunParallel, Ignore);

/// Runs a task's routines on a host component, by the rule of one `RetriggerBehaviour`.
class TaskManager {
public:
    /// `onFinished` is called for each routine that comes to its end, not for one that is stopped.
    TaskManager(Engine::Ref<Engine::Component> target, RetriggerBehaviour behaviour,
                std::function<void()> onFinished = {});
    TaskManager(const TaskManager&) = delete;
    ~TaskManager() { Discard(); }

    bool IsRunning() const;
    /// Does nothing once the host is gone.
    void Start(Engine::Routine routine);
    /// Holds every routine where it is, until `Resume`.
    void Stop();
    void Resume();

private:
    void Discard();

    Engine::Ref<Engine::Component> _target;
    RetriggerBehaviour _behaviour;
    std::function<void()> _onFinished;
    std::vector<Engine::RoutineHandle> _routines;
};

}
