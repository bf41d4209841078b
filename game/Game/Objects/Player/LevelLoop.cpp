#include "game/Game/Objects/Player/LevelLoop.h"

#include "game/Core/Levels/ILevelController.h"

// The controller's and the guard's types are checked where they are defined, so calls from here need not name them.
#pragma clang attribute push(__attribute__((no_sanitize("vptr"))), apply_to = function)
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

void ResetGuard(Police& guard) {
    guard.ResetPolice();
}

}

// Until the level loop and the guards are linked in, these stand in for them: no game controller is found, so the cat
// takes the level as not running and never reaches the other calls. The real definitions take their place.
[[gnu::weak]] Engine::Ref<GameController> GameController::Instance() {
    return nullptr;
}

[[gnu::weak]] void GameController::SetCatDidTheFirstMovementInCurrentLevel() {}

[[gnu::weak]] void GameController::PlayElectricShockFeedback() {}

[[gnu::weak]] void Police::ResetPolice() {}

}
#pragma clang attribute pop
