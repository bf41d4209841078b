/*
 * Starts, holds and ends the routines of one task on its host, keeping their handles so that the
 * retrigger rule can be applied at the next start.
 */
#include "framework/Qvn/Tasks/TaskManager.h"

namespace Qvn::Tasks {

using namespace Engine;

TaskManager::TaskManager(Ref<Component> target, RetriggerBehaviour behaviour, std::function<void()> onFinished)
    : _target(target), _behaviour(behaviour), _onFinished(std::move(onFinished)) {
    if (behaviour < RetriggerBehaviour::Restart || behaviour > RetriggerBehaviour::Ignore)
        throw std::out_of_range(fmt::format("{} is not a retrigger behaviour.", behaviour));
    if (!target) throw EmptyRefError("target must not be null");
}

bool TaskManager::IsRunning() const {
    return std::ranges::any_of(_routines, &RoutineHandle::IsRunning);
}

void TaskManager::Start(Routine routine) {
    if (!_target || (_behaviour == RetriggerBehaviour::Ignore && IsRunning())) return;

    if (_behaviour == RetriggerBehaviour::RunParallel) {
        // A parallel start also continues what `Stop` held, before the ended routines are dropped.
        Resume();
        std::erase_if(_routines, std::not_fn(&RoutineHandle::IsRunning));
    } else {
        // Under `Ignore` this is reached only when nothing runs, so it just clears old handles.
        Discard();
    }
    // Attached first, because the next line moves the routine away to the host.
    if (_onFinished) routine.WhenFinished(_onFinished);
    _routines.push_back(_target->Run(std::move(routine)));
}

void TaskManager::Stop() {
    for (const RoutineHandle& routine : _routines) routine.Pause();
}

void TaskManager::Resume() {
    // Over a copy: a step may start the task again.
    for (const RoutineHandle& routine : std::vector(_routines)) routine.Continue();
}

void TaskManager::Discard() {
    // The list is emptied before any routine is stopped.
    for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

}
