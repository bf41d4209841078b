#pragma once

#include "framework/Systems/API/ISystem.h"
#include "game/Systems/LevelActionQueue/ActionQueue.h"

namespace Ostrand::Core {

/// Keeps one `ActionQueue` for the start of a level and one for its successful end. When the second has finished, both
/// are emptied before anyone else hears of it.
class ActionQueueSystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    ActionQueueSystem();

    void AddAction(IActionQueueable& action) { Queue(action.ActionQueueType()).Add(action); }
    void AddAction(IActionQueueable& action, int index) { Queue(action.ActionQueueType()).Insert(action, index); }
    /// For an action that may come once its queue has played out: adds it, and starts the queue unless an action
    /// runs in it already, so that it waits for whatever stands open and then opens alone.
    void JoinAction(IActionQueueable& action);
    void NextAction(EQueueType queueType) { Queue(queueType).NextAction(); }
    /// Until the queue has played out, at most this many of its sales open, those that `SpendSales` counts too.
    void LimitSales(EQueueType queueType, int count) { Queue(queueType).LimitSales(count); }
    int SalesLeft(EQueueType queueType) { return Queue(queueType).SalesLeft(); }
    void SpendSales(EQueueType queueType, int count) { Queue(queueType).SpendSales(count); }
    void EmptyQueue(EQueueType queueType) { Queue(queueType).Empty(); }
    void EmptyQueues();

    void SubscribeToQueueFinished(EQueueType queueType, auto* listener, auto handler) {
        Queue(queueType).OnQueueFinished.Subscribe(listener, std::move(handler));
    }
    void UnsubscribeFromQueueFinished(EQueueType queueType, const Object* listener, auto method) {
        Queue(queueType).OnQueueFinished.Unsubscribe(listener, method);
    }

private:
    ActionQueue& Queue(EQueueType type) { return type == EQueueType::LevelStart ? _levelStart : _levelEndSuccess; }

    ActionQueue _levelStart;
    ActionQueue _levelEndSuccess;
};

}
