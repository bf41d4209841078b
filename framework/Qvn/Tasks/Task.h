#pragma once

#include "framework/Qvn/Tasks/TaskManager.h"

namespace Qvn::Tasks {

/// A routine that can be run again and again, with a rule for when it is still running. It ends with its host.
///
///     Qvn::Tasks::Task<float, float> _fill{this, &ProgressBar::Fill, RetriggerBehaviour::Ignore};
template <class... Args> class Task {
public:
    /// `source` is a method of `target` that takes `Args` and returns a routine.
    template <class Host, class Source>
    Task(Host* target, Source source, RetriggerBehaviour retriggerBehaviour)
        : _taskManager(target, retriggerBehaviour), _source(std::bind_front(source, target)) {}

    Task& Run(Args... args) {
        _taskManager.Start(_source(std::move(args)...));
        return *this;
    }

private:
    TaskManager _taskManager;
    std::function<Engine::Routine(Args...)> _source;
};

}
