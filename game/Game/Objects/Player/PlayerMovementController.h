#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Game {

class GameController;
class TouchManager;

/// A floating joystick under the finger, read once a physics step: the first touch sets its anchor, and the finger's
/// offset from it, at most a radius, steers the cat.
class PlayerMovementController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerMovementController>& type);

    /// With the offset over the radius: of length 1 at most.
    Engine::Event<Engine::Vec2> Event_OnMovement;
    Engine::Event<> Event_OnMovementFinish;

    bool IsMovementAllowed() const { return _isMovementAllowed; }
    /// Touches count only once the first moment after the cat appears has passed.
    bool IsMoveDelayPassed() const { return _isMoveDelayPassed; }
    void SetIsMovementAllowed(bool isAllowed) { _isMovementAllowed = isAllowed; }
    /// Whether the finger is down on the game field rather than a button.
    bool IsInputActive() const { return _isInputActive; }
    void SetIsInputActive(bool isActive) { _isInputActive = isActive; }
    void FinishMovementValidTouch();
    void OnShootingCannonActivate();
    bool IsAnyTouchDown() const;

    /// A finger holds the joystick, whose anchor is in screen pixels.
    bool IsMovementValidPointerDown() const { return _isMovementValidPointerDown; }
    Engine::Vec2 MovementPointerStartPos() const { return _movementPointerStartPos; }
    float MovementTouchMaxRadius() const { return _movementTouchMaxRadius; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override { CheckMovement(); }

    void CheckMovement();

    float _movementTouchMaxRadius = 50;
    float _shootingCannonActiveMaxRadius = 80;
    float initialMoveDelaySeconds = 0.5f;

    bool _isMovementAllowed = false;
    bool _isInputActive = false;
    bool _isMoveDelayPassed = false;
    bool _isMovementValidPointerDown = false;
    bool _isOnboardingMovingFingerGotHidden = false;
    Engine::Vec2 _movementPointerStartPos{0};
    Engine::Ref<TouchManager> _touchManager;
};

}
