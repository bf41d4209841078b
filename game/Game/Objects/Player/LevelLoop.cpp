/*
 * Passes requests on to the GameController, which is looked up afresh in each call that needs it,
 * so no pointer to it is kept between calls.
 */
#include "game/Game/Objects/Player/LevelLoop.h"

#include "game/Core/Levels/ILevelController.h"

#include "game/Game/LevelManagement/GameController.h"
#include "game/Game/Objects/Police/Police.h"

namespace Ostrand::Game {

namespace LevelLoop {

bool IsLevelRunningNormally() {
    const GameController* controller = GameController::Instance().Get();
    return controller && controller->IsLevelRunningNormally();
}

void FailCurrentLevel(Core::ELevelFailReason reason, int catImageIndex) {
    if (const GameController* controller = GameController::Instance().Get())
        controller->CurrentLevelController().SetCurrentLevelFailed(reason, catImageIndex);
}

void PlayElectricShockFeedback() {
    if (GameController* controller = GameController::Instance().Get()) controller->PlayElectricShockFeedback();
}

void ReportCatsFirstMove() {
    if (GameController* controller = GameController::Instance().Get())
        controller->SetCatDidTheFirstMovementInCurrentLevel();
}

// Goes straight to the guard and needs no GameController, so unlike its neighbours it also works
// when there is none.
void ResetGuard(Police& guard) {
    guard.ResetPolice();
}

}

}
