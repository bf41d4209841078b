/*
 * Hands actions to the queue of their type, and clears both queues when the one for the level's
 * end has played out.
 */
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"

#include "framework/Systems/ASystemCreator.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(ActionQueueSystem, Object, Velmor::Systems::ISystem);
SYSTEM_CREATOR(ActionQueueSystemCreator, ActionQueueSystem);

ActionQueueSystem::ActionQueueSystem() {
    // Subscribed in the constructor to come ahead of outside listeners, which can subscribe only
    // once the system exists.
    SubscribeToQueueFinished(EQueueType::LevelEndSuccess, this, &ActionQueueSystem::EmptyQueues);
}

void ActionQueueSystem::JoinAction(IActionQueueable& action) {
    ActionQueue& queue = Queue(action.ActionQueueType());
    queue.Add(action);
    queue.NextAction();
}

void ActionQueueSystem::EmptyQueues() {
    _levelStart.Empty();
    _levelEndSuccess.Empty();
}

}
