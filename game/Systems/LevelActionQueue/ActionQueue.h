#pragma once

#include "game/Systems/LevelActionQueue/IActionQueueable.h"

namespace Ostrand::Core {

/// Runs actions strictly one after another. Only the head ever runs, and an action that is destroyed drops out.
class ActionQueue final : public Engine::Object {
public:
    /// What a listener adds to this queue is dropped again.
    Engine::Event<> OnQueueFinished;

    /// Does nothing if the action is queued already.
    void Add(IActionQueueable& action);
    /// As near to `index` as there is a place, but never ahead of a running action. Does not look for duplicates.
    void Insert(IActionQueueable& action, int index);
    /// Starts the head unless it runs already. With nothing left, raises `OnQueueFinished`.
    void NextAction();
    /// Forgets every action, a running one too, without raising anything.
    void Empty();

private:
    bool IsRunning() const;
    void DropDestroyed();
    void Release(IActionQueueable& action);
    void OnHeadFinished();

    std::vector<Engine::Ref<IActionQueueable>> _actions;
};

}
