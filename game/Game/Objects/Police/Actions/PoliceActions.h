#pragma once

#include "engine/Core/Math/Math.h"
#include "engine/Core/Objects/Ref.h"
#include "game/Game/Objects/Police/PoliceStates.h"

#include <memory>
#include <vector>

namespace Engine {

class Transform;

}

namespace Ostrand::Game {

class MovePointInfo;
class Police;
class PoliceAnimationController;
class PoliceMovementController;

/// What a guard does while he is on patrol, one update a frame.
class IPoliceAction {
public:
    virtual ~IPoliceAction() = default;

    virtual void StartAction() = 0;
    virtual void UpdateAction() = 0;
    virtual void StopAction() = 0;
};

class APoliceAction : public IPoliceAction {
public:
    explicit APoliceAction(Police& police) : _police(police) {}

    void StartAction() override { _isActive = true; }
    void UpdateAction() override {}
    void StopAction() override { _isActive = false; }
    virtual void ResetAction() { _isActive = true; }
    /// Once a frame, whatever state the guard is in.
    virtual void UpdateTurn() {}

    bool IsActive() const { return _isActive; }
    Police& GetPolice() const { return _police; }

protected:
    bool _isActive = false;
    Police& _police;
};

class PolicePointMoveAction;

class APointMoveState : public IState {
public:
    explicit APointMoveState(PolicePointMoveAction& action) : _policePointMoveAction(action) {}

protected:
    PolicePointMoveAction& _policePointMoveAction;
};

/// Stays on the first point until the initial wait is over.
class PointMoveInitialPosWait final : public APointMoveState {
public:
    PointMoveInitialPosWait(PolicePointMoveAction& action, float waitTime)
        : APointMoveState(action), _waitTime(waitTime) {}

    void EnterState() override;
    void ExitState() override {}
    void UpdateState() override;
    void ForceSetInitialWaitTime(float waitTime) { _waitTime = waitTime; }

private:
    float _waitTime;
    float _waitTimer = 0;
};

/// Faces the way of the point it stands on, for the point's wait.
class PointMoveWaiting final : public APointMoveState {
public:
    using APointMoveState::APointMoveState;

    void EnterState() override;
    void ExitState() override {}
    void UpdateState() override;

private:
    float _waitTime = 0;
};

/// Walks to the point of the current index, turning toward each step.
class PointMoveMoving final : public APointMoveState {
public:
    PointMoveMoving(PolicePointMoveAction& action, std::vector<Engine::Ref<MovePointInfo>> points,
                    Engine::Transform& transform, float movementSpeed)
        : APointMoveState(action), _points(std::move(points)), _transform(transform), _movementSpeed(movementSpeed) {}

    void EnterState() override;
    void ExitState() override {}
    void UpdateState() override;

private:
    std::vector<Engine::Ref<MovePointInfo>> _points;
    Engine::Transform& _transform;
    float _movementSpeed;
};

/// Walks a loop of patrol points and waits at each. Without points the guard stands where he is.
class PolicePointMoveAction final : public APoliceAction {
public:
    explicit PolicePointMoveAction(Police& police);

    void UpdateAction() override;
    void ResetAction() override;
    void UpdateTurn() override;

    void ChangeCurrentState(APointMoveState* state);
    void SetPointAndState(int pointIndex, APointMoveState* state);
    int GetNextPointIndex(int curPointIndex) const;
    float GetWaitTime() const;
    void ForceUpdateInitialWaitTime(float waitTime) { _initialPosWaitState->ForceSetInitialWaitTime(waitTime); }
    void UpdateRotation(Engine::Quat rotation) { _targetLookRotation = rotation; }
    Engine::Quat TargetLookRotation() const { return _targetLookRotation; }
    PoliceAnimationController& GetPoliceAnimationController() const { return _policeAnimationController; }
    const std::vector<Engine::Ref<MovePointInfo>>& Points() const { return _points; }
    bool HasPoints() const { return !_points.empty(); }

    APointMoveState* WaitingState() const { return _waitingState.get(); }
    APointMoveState* MovingState() const { return _movingState.get(); }
    APointMoveState* CurrentState() const { return _currentState; }

    int PointIndex = 0;
    float MovementSpeed;

private:
    std::vector<Engine::Ref<MovePointInfo>> _points;
    Engine::Quat _targetLookRotation{1, 0, 0, 0};
    Engine::Transform& _transform;
    PoliceAnimationController& _policeAnimationController;
    std::unique_ptr<PointMoveWaiting> _waitingState;
    std::unique_ptr<PointMoveMoving> _movingState;
    std::unique_ptr<PointMoveInitialPosWait> _initialPosWaitState;
    APointMoveState* _currentState = nullptr;
};

/// Turns on the spot forever, with decreasing heading.
class PoliceInfiniteRotationAction final : public APoliceAction {
public:
    explicit PoliceInfiniteRotationAction(Police& police);

    void UpdateAction() override;

private:
    float _rotationSpeed;
    Engine::Transform& _transform;
};

/// Stands still; the guard only watches.
class PoliceStillAction final : public APoliceAction {
public:
    using APoliceAction::APoliceAction;
};

}
