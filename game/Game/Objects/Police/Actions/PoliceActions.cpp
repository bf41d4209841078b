/*
 * Moves a patrolling guard, either around a loop of points or by spinning on the spot. The point
 * walk is a small state machine: an initial wait leads to moving, moving leads to waiting on
 * arrival, and waiting picks the next index and moves again. The states share the action's
 * PointIndex and set a target rotation, while UpdateTurn does the actual turning toward it.
 */
#include "game/Game/Objects/Police/Actions/PoliceActions.h"

#include "game/Game/Objects/Police/Animations/PoliceAnimationController.h"
#include "game/Game/Objects/Police/Movement/PolicePatrol.h"
#include "game/Game/Objects/Police/Police.h"

namespace Ostrand::Game {

using namespace Engine;

void PointMoveInitialPosWait::EnterState() {
    _policePointMoveAction.GetPoliceAnimationController().PlayIdleAnimation();
}

void PointMoveInitialPosWait::UpdateState() {
    _waitTimer += Time::Delta();
    // Moving starts with PointIndex still 0, where the constructor placed the guard, so he arrives
    // at once and then also serves the first point's own wait.
    if (_waitTime <= _waitTimer) _policePointMoveAction.ChangeCurrentState(_policePointMoveAction.MovingState());
}

void PointMoveWaiting::EnterState() {
    // Read anew on each entry, because UpdateState counts it down.
    _waitTime = _policePointMoveAction.GetWaitTime();
    _policePointMoveAction.GetPoliceAnimationController().PlayIdleAnimation();
    const Ref<MovePointInfo>& point = _policePointMoveAction.Points().at(_policePointMoveAction.PointIndex);
    if (point) _policePointMoveAction.UpdateRotation(point->GetTransform().Rotation());
}

void PointMoveWaiting::UpdateState() {
    _waitTime -= Time::Delta();
    if (_waitTime >= 0) return;
    PolicePointMoveAction& action = _policePointMoveAction;
    action.SetPointAndState(action.GetNextPointIndex(action.PointIndex), action.MovingState());
}

void PointMoveMoving::EnterState() {
    _policePointMoveAction.GetPoliceAnimationController().PlayMovingAnimation();
}

void PointMoveMoving::UpdateState() {
    const Ref<MovePointInfo>& point = _points.at(_policePointMoveAction.PointIndex);
    if (!point) return;
    const Vec3 position = _transform.Position();
    Vec3 target = point->GetTransform().Position();
    // Only the horizontal way counts: the guard keeps his height, whatever the point's is.
    target.y = position.y;
    const Vec3 next = Math::MoveTowards(position, target, _movementSpeed * Time::Delta());
    const Vec3 step = next - position;
    // A step shorter than 0.00001 gives no usable direction, so the previous target rotation
    // stays.
    if (Math::SquaredLength(step) >= 1e-10f) _policePointMoveAction.UpdateRotation(Math::LookRotation(step));
    _transform.SetPosition(next);
    // The limit is a squared distance: arrival means closer than 0.01 units.
    if (Math::SquaredLength(Math::Flat(target - next)) < 0.0001f)
        _policePointMoveAction.ChangeCurrentState(_policePointMoveAction.WaitingState());
}

PolicePointMoveAction::PolicePointMoveAction(Police& police)
    : APoliceAction(police), MovementSpeed(police.MovementSpeed()), _transform(police.GetTransform()),
      _policeAnimationController(police.AnimationController()) {
    if (const Ref<PolicePointMoveController> controller = police.PointMoveController()) _points = controller->Points();
    // Empty points must go before the moving state is built below, since it takes its own copy of
    // the list and is indexed by the same PointIndex.
    std::erase_if(_points, [](const Ref<MovePointInfo>& point) { return !point; });

    _waitingState = std::make_unique<PointMoveWaiting>(*this);
    _movingState = std::make_unique<PointMoveMoving>(*this, _points, _transform, MovementSpeed);
    _initialPosWaitState = std::make_unique<PointMoveInitialPosWait>(
        *this, police.StayOnInitialPos() ? police.InitialPosStayDuration() : 0);
    _targetLookRotation = _transform.Rotation();

    if (_points.empty()) {
        Log::Error("{} walks by points but has none, so he stands still", police.GetEntity().Path());
        return;
    }
    const Transform& first = _points.front()->GetTransform();
    _transform.SetPosition(first.Position());
    _transform.SetRotation(first.Rotation());
    // Needs the three states built above; without points no state is ever entered, and
    // UpdateAction then does nothing.
    ChangeCurrentState(_initialPosWaitState.get());
}

void PolicePointMoveAction::UpdateAction() {
    if (_isActive && _currentState) _currentState->UpdateState();
}

void PolicePointMoveAction::ResetAction() {
    _isActive = true;
    // PointIndex is kept, so the guard goes on to the point he was heading for instead of starting
    // the loop over.
    if (HasPoints()) ChangeCurrentState(_initialPosWaitState.get());
}

void PolicePointMoveAction::UpdateTurn() {
    if (!_isActive || !HasPoints()) return;
    // Covers a fraction of the remaining angle each time, so the turn eases out: a frame of 0.02
    // seconds at speed 5 closes a tenth of it.
    _transform.SetRotation(
        Math::Slerp(_transform.Rotation(), _targetLookRotation, Time::Delta() * _police.RotationSpeed()));
}

void PolicePointMoveAction::ChangeCurrentState(APointMoveState* state) {
    // A state may call this from its own UpdateState; the action owns all the states, so the one
    // being left stays alive.
    if (_currentState) _currentState->ExitState();
    _currentState = state;
    if (_currentState) _currentState->EnterState();
}

void PolicePointMoveAction::SetPointAndState(int pointIndex, APointMoveState* state) {
    PointIndex = pointIndex;
    ChangeCurrentState(state);
}

int PolicePointMoveAction::GetNextPointIndex(int curPointIndex) const {
    // Wraps around: with three points 2 leads to 0, and a single point leads to itself. The list
    // must not be empty, or this divides by zero.
    return (curPointIndex + 1) % static_cast<int>(_points.size());
}

float PolicePointMoveAction::GetWaitTime() const {
    return _points.at(PointIndex)->WaitingDuration();
}

PoliceInfiniteRotationAction::PoliceInfiniteRotationAction(Police& police)
    : APoliceAction(police), _rotationSpeed(0), _transform(police.GetTransform()) {
    if (const Ref<PoliceInfinitRotationController> controller = police.PoliceInfiniteRotationController())
        _rotationSpeed = controller->GetRotationSpeed();
}

void PoliceInfiniteRotationAction::UpdateAction() {
    Vec3 angles = Math::ToEuler(_transform.Rotation());
    // Brings the heading into one turn before subtracting: from 10 degrees, a step of 18 gives -8,
    // which the next update reads as 352. Pitch and roll are dropped.
    float yaw = Math::Repeat(angles.y, 360);
    _transform.SetRotation(Math::FromEuler({0, yaw - _rotationSpeed * Time::Delta(), 0}));
}

}
