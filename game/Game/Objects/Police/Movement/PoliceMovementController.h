#pragma once

#include "game/Game/Objects/Police/Actions/PoliceActions.h"

namespace Ostrand::Game {

/// Makes the patrol action that the guard's action type asks for, and passes calls on to it.
class PoliceMovementController {
public:
    /// Throws `std::out_of_range` for an action type that is not one of the four.
    explicit PoliceMovementController(Police& police);

    void StartAction() { _currentAction->StartAction(); }
    void UpdateAction() { _currentAction->UpdateAction(); }
    void StopAction() { _currentAction->StopAction(); }
    void ResetAction() { _currentAction->ResetAction(); }
    void UpdateTurn() { _currentAction->UpdateTurn(); }
    /// Only a guard that walks by points has an initial wait; it is then over at once.
    void ForceUpdateInitialWaitTime(float waitTime);

    APoliceAction& CurrentAction() const { return *_currentAction; }

private:
    std::unique_ptr<APoliceAction> _currentAction;
};

}
