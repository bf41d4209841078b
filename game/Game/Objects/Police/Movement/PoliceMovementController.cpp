/*
 * Picks the patrol action from the guard's action type once, at construction, and starts it
 * straight away; a later change of type does not replace the action.
 */
#include "game/Game/Objects/Police/Movement/PoliceMovementController.h"

#include "game/Game/Objects/Police/Police.h"

#include <stdexcept>

namespace Ostrand::Game {

namespace {

std::unique_ptr<APoliceAction> MakeAction(Police& police) {
    switch (police.ActionType()) {
    case PoliceActionType::None:
    case PoliceActionType::PointMovement: return std::make_unique<PolicePointMoveAction>(police);
    case PoliceActionType::InfinitRotation: return std::make_unique<PoliceInfiniteRotationAction>(police);
    case PoliceActionType::Still: return std::make_unique<PoliceStillAction>(police);
    }
    // Reached only by a value outside the four, such as 7 cast to the enum, since each named case
    // returns.
    throw std::out_of_range(fmt::format("policeActionType {}", static_cast<int>(police.ActionType())));
}

}

PoliceMovementController::PoliceMovementController(Police& police) : _currentAction(MakeAction(police)) {
    _currentAction->StartAction();
}

void PoliceMovementController::ForceUpdateInitialWaitTime(float /*waitTime*/) {
    // The cast gives null for a guard that turns or stands still, and the call then does nothing.
    if (auto* pointMove = dynamic_cast<PolicePointMoveAction*>(_currentAction.get()))
        pointMove->ForceUpdateInitialWaitTime(0);
}

}
