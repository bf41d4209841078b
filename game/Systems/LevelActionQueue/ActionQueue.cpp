/*
 * Plays queued actions one at a time: `NextAction` starts the head, and the head's finished event
 * leads through `OnHeadFinished` to its removal and the next start. A head that finishes inside
 * `StartAction` therefore runs the following ones nested, within the outer `NextAction`. Destroyed
 * actions leave null references, which `Add`, `Insert`, `NextAction` and `Empty` drop first. The
 * sales limit and count last until `Empty`.
 */
#include "game/Systems/LevelActionQueue/ActionQueue.h"

#include "engine/Core/Log.h"

#include <algorithm>

namespace Ostrand::Core {

using namespace Engine;

void ActionQueue::Add(IActionQueueable& action) {
    DropDestroyed();
    if (std::ranges::count(_actions, Ref(action)) == 0)
        _actions.emplace(_actions.begin() + EndOfKind(action.ActionKind()), action);
}

void ActionQueue::Insert(IActionQueueable& action, int index) {
    DropDestroyed();
    const EActionKind kind = action.ActionKind();
    // The block of a kind starts where the kind before it ends. With reward, sale, sale, sequence
    // and nothing running, a sale for index 0 has start 1 and end 3 and goes to place 1; index 9
    // gives place 3.
    const int start = kind == EActionKind::Reward ? 0 : EndOfKind(static_cast<EActionKind>(static_cast<int>(kind) - 1));
    const int place = std::clamp(index, std::max(start, IsRunning() ? 1 : 0), EndOfKind(kind));
    _actions.emplace(_actions.begin() + place, action);
}

int ActionQueue::EndOfKind(EActionKind kind) const {
    // A running head stays where it is, whatever its kind.
    const auto rest = _actions.begin() + (IsRunning() ? 1 : 0);
    // Stops at the first later kind, not at an equal one, so that a newcomer stands behind its
    // peers.
    const auto end = std::find_if(rest, _actions.end(), [&](const Ref<IActionQueueable>& queued) {
        return queued && queued->ActionKind() > kind;
    });
    return static_cast<int>(end - _actions.begin());
}

void ActionQueue::NextAction() {
    DropDestroyed();
    Log::Info("Next Action is called");
    for (size_t i = 0; i < _actions.size(); ++i) Log::Info("Action at {} {}", i, AsObject(*_actions[i]).DebugName());

    if (IsRunning()) return;
    while (!_actions.empty() && _actions.front()->ActionKind() == EActionKind::Sale && SalesLeft() <= 0) {
        Log::Info("Passed over {}: enough sales have opened", AsObject(*_actions.front()).DebugName());
        _actions.erase(_actions.begin());
    }
    if (_actions.empty()) {
        OnQueueFinished();
        return Empty();
    }

    // A reference of its own, since the entry in the list may be erased before `StartAction`
    // returns.
    const Ref<IActionQueueable> head = _actions.front();
    head->OnActionFinished.Subscribe(this, &ActionQueue::OnHeadFinished);
    // Set before the start, or `OnHeadFinished` would ignore an action that finishes at once and
    // the queue would stall.
    head->_isActionRunning = true;
    head->StartAction();
    // What finished inside its start showed nothing.
    if (head && head->ActionKind() == EActionKind::Sale && head->IsActionRunning()) ++_salesOpened;
}

void ActionQueue::Empty() {
    DropDestroyed();
    for (const Ref<IActionQueueable>& action : _actions) Release(*action);
    _actions.clear();
    _salesAllowed = std::numeric_limits<int>::max();
    _salesOpened = 0;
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
