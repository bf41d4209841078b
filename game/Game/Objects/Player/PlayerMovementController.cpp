/*
 * Turns a held finger into steering events, once a physics step. Nothing is read until the initial
 * delay has passed and movement is allowed. The first step with a touch only fixes the anchor,
 * later steps send the offset from it, and the step that finds the touch gone sends the finish
 * event. The pet care panel blocks movement while it is shown.
 */
#include "game/Game/Objects/Player/PlayerMovementController.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Core/Log.h"
#include "game/Game/LevelManagement/LevelLoop.h"
#include "game/Game/Objects/Shooting/ShootingCannon.h"
#include "game/Game/TouchManager.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(PlayerMovementController, Component);

void PlayerMovementController::Describe(TypeBuilder<PlayerMovementController>& type) {
    type.Field("_movementTouchMaxRadius", &PlayerMovementController::_movementTouchMaxRadius)
        .Field("_shootingCannonActiveMaxRadius", &PlayerMovementController::_shootingCannonActiveMaxRadius)
        .Field("initialMoveDelaySeconds", &PlayerMovementController::initialMoveDelaySeconds);
}

void PlayerMovementController::OnCreate() {
    ShootingCannon::Event_OnShootingActive.Subscribe(this, &PlayerMovementController::OnShootingCannonActivate);
    CallAfterReal(*this, initialMoveDelaySeconds, [this] {
        _isMoveDelayPassed = true;
        Log::Info("The cat's move delay has passed");
    });
}

void PlayerMovementController::OnEnable() {
    PetCare::PetCareEvents::OnPetCarePanelShow.SubscribeWhileEnabled(this, [this] { SetIsMovementAllowed(false); });
    PetCare::PetCareEvents::OnPetCarePanelHide.SubscribeWhileEnabled(this, [this] { SetIsMovementAllowed(true); });
}

void PlayerMovementController::OnFirstFrame() {
    _touchManager = TouchManager::Instance();
}

void PlayerMovementController::FinishMovementValidTouch() {
    _isMovementValidPointerDown = false;
    Event_OnMovementFinish();
}

void PlayerMovementController::OnShootingCannonActivate() {
    // A wider radius makes steering finer: 40 pixels of offset give 0.8 at radius 50 but 0.5 at
    // radius 80.
    _movementTouchMaxRadius = _shootingCannonActiveMaxRadius;
}

bool PlayerMovementController::IsAnyTouchDown() const {
    // Inactive input counts as a lifted finger, so switching it off during a hold ends the
    // movement at the next check.
    return _isInputActive && _touchManager && _touchManager->IsTouchPressed();
}

void PlayerMovementController::CheckMovement() {
    if (!_touchManager || !_isMoveDelayPassed || !_isMovementAllowed) return;

    const bool down = IsAnyTouchDown();
    if (!_isMovementValidPointerDown) {
        if (!down) return;
        _movementPointerStartPos = _touchManager->Position();
        _isMovementValidPointerDown = true;
        // The exchange lets only the first accepted touch report to the level loop.
        if (!std::exchange(_isOnboardingMovingFingerGotHidden, true))
            LevelLoop::Current().SetCatDidTheFirstMovementInCurrentLevel();
        return;
    }
    if (!down) return FinishMovementValidTouch();

    Vec2 offset = _touchManager->Position() - _movementPointerStartPos;
    const float length = glm::length(offset);
    if (length > _movementTouchMaxRadius) {
        // The anchor is dragged along by the excess, so that turning back responds at once. With
        // radius 50 and the finger 80 pixels to the right, the anchor moves 30 and the event
        // carries 1; moving back 25 pixels then gives 0.5.
        _movementPointerStartPos += offset / length * (length - _movementTouchMaxRadius);
        offset = offset / length * _movementTouchMaxRadius;
    }
    Event_OnMovement(offset / _movementTouchMaxRadius);
}

}
