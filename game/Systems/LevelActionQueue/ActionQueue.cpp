#include "game/Systems/LevelActionQueue/ActionQueue.h"

#include "engine/Core/Log.h"

#include <algorithm>

namespace Ostrand::Core {

using namespace Engine;

void ActionQueue::Add(IActionQueueable& action) {
    if (std::ranges::count(_actions, Ref(action)) == 0) _actions.emplace_back(action);
}

void ActionQueue::Insert(IActionQueueable& action, int index) {
    DropDestroyed();
    const int place = std::clamp(index, IsRunning() ? 1 : 0, static_cast<int>(_actions.size()));
    _actions.emplace(_actions.begin() + place, action);
}

void ActionQueue::NextAction() {
    DropDestroyed();
    Log::Info("Next Action is called");
    for (size_t i = 0; i < _actions.size(); ++i) Log::Info("Action at {} {}", i, AsObject(*_actions[i]).DebugName());

    if (_actions.empty()) {
        OnQueueFinished();
        return Empty();
    }
    if (IsRunning()) return;

    IActionQueueable& head = *_actions.front();
    head.OnActionFinished.Subscribe(this, &ActionQueue::OnHeadFinished);
    head._isActionRunning = true;
    head.StartAction();
}

void ActionQueue::Empty() {
    DropDestroyed();
    for (const Ref<IActionQueueable>& action : _actions) Release(*action);
    _actions.clear();
}

bool ActionQueue::IsRunning() const {
    return !_actions.empty() && _actions.front() && _actions.front()->IsActionRunning();
}

void ActionQueue::DropDestroyed() {
    std::erase_if(_actions, [](const Ref<IActionQueueable>& action) { return !action; });
}

void ActionQueue::Release(IActionQueueable& action) {
    action.OnActionFinished.Unsubscribe(this);
    action._isActionRunning = false;
}

void ActionQueue::OnHeadFinished() {
    // An earlier listener of the same event may have emptied the queue.
    if (!IsRunning()) return;
    Release(*_actions.front());
    _actions.erase(_actions.begin());
    NextAction();
}

}
