#pragma once

#include "game/Systems/LevelActionQueue/IActionQueueable.h"

#include <limits>

namespace Ostrand::Core {

/// Runs actions strictly one after another. Only the head ever runs, and an action that is destroyed drops out.
/// Actions stand in the order of their kinds, each kind in the order in which they came.
class ActionQueue final : public Engine::Object {
public:
    /// What a listener adds to this queue is dropped again.
    Engine::Event<> OnQueueFinished;

    /// Last among those of its kind. Does nothing if the action is queued already.
    void Add(IActionQueueable& action);
    /// As near to `index` as there is a place among those of its kind, but never ahead of a running action. Does not
    /// look for duplicates.
    void Insert(IActionQueueable& action, int index);
    /// Until the queue has played out, sales beyond this many are passed over unstarted, counting those that opened
    /// already.
    void LimitSales(int count) { _salesAllowed = count; }
    int SalesLeft() const { return _salesAllowed - _salesOpened; }
    /// For sales that open beside its actions: those after the first of an action that opens several, and a sale
    /// that opens over the level by itself as it loads.
    void SpendSales(int count) { _salesOpened += count; }
    /// Starts the head unless it runs already. With nothing left, raises `OnQueueFinished`.
    void NextAction();
    /// Forgets every action, a running one too, without raising anything.
    void Empty();

private:
    bool IsRunning() const;
    /// Where the actions of that kind end.
    int EndOfKind(EActionKind kind) const;
    void DropDestroyed();
    void Release(IActionQueueable& action);
    void OnHeadFinished();

    std::vector<Engine::Ref<IActionQueueable>> _actions;
    int _salesAllowed = std::numeric_limits<int>::max();
    int _salesOpened = 0;
};

}
