/*
 * Runs a guard from start-up to death. On the first frame he gets his animation controller, his
 * patrol action and his state machine; after that each frame updates the current state and then
 * the turn. The default state drives the patrol and looks for the cat, while catches, shots, stuns
 * and shocks arrive as calls on `Police` that change the state. Much of the work is done as a
 * state is entered, partly by calling back into `Police`, so one change of state can start another
 * before it returns.
 */
#include "game/Game/Objects/Police/Police.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/RigidBody.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "engine/Ui/Graphics/Image.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "game/Core/Signals/QuestSignals.h"
#include "game/Game/LevelManagement/LevelLoop.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Police/Animations/PoliceAnimationController.h"
#include "game/Game/Objects/Police/Movement/PoliceMovementController.h"
#include "game/Game/Objects/Police/Movement/PolicePatrol.h"
#include "game/Game/Objects/Police/PoliceStates.h"
#include "game/Game/Objects/Police/VisionCone/PetCatcher.h"
#include "game/Game/Objects/Police/VisionCone/PoliceVision.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(Police, Component);

void Police::Describe(TypeBuilder<Police>& type) {
    type.Field("rb", &Police::rb)
        .Field("col", &Police::col)
        .Field("policeVision", &Police::policeVision)
        .Field("policeActionType", &Police::policeActionType)
        .Field("pointMoveController", &Police::pointMoveController)
        .Field("policeInfiniteRotationController", &Police::policeInfiniteRotationController)
        .Field("animator", &Police::animator)
        .Field("eyeTr", &Police::eyeTr)
        .Field("movementSpeed", &Police::movementSpeed)
        .Field("rotationSpeed", &Police::rotationSpeed)
        .Field("stayOnInitialPos", &Police::stayOnInitialPos)
        .Field("initialPosStayDuration", &Police::initialPosStayDuration)
        .Field("stunEffect", &Police::stunEffect)
        .Field("stunTimerCanvas", &Police::stunTimerCanvas)
        .Field("stunFillImage", &Police::stunFillImage)
        .Field("isTargetedByRocketAbility", &Police::isTargetedByRocketAbility)
        .Field("coneDrawing", &Police::coneDrawing)
        .Field("computeCone", &Police::computeCone);
}

// Defaulted here because `std::unique_ptr` needs the full types of the controllers and the state
// machine to delete them, and the header only declares those.
Police::Police() = default;
Police::~Police() = default;

// Gives `VisionData` the cone's angle and range before the first frame; without a vision it keeps
// its default value.
void Police::OnCreate() {
    if (policeVision) _visionData = {policeVision->VisionAngle(), policeVision->VisionRange()};
}

void Police::OnFirstFrame() {
    if (policeVision) _visionData = {policeVision->VisionAngle(), policeVision->VisionRange()};
    ShowDrawnCone();
    policeAnimationController = std::make_unique<PoliceAnimationController>(animator);
    policeMovementController = std::make_unique<PoliceMovementController>(*this);
    // Made last, so when it exists both controllers exist too. `OnFrame`, `CatchPlayer` and
    // `ResetPolice` rely on this: they test only `_stateMachine` and then use the controllers
    // unchecked.
    _stateMachine = std::make_unique<PoliceStateMachine>(*this);
    policeMovementController->StartAction();
}

// Shows one cone and hides the other. Only the mesh renderer is switched, not the vision's entity,
// so the vision stays active when the computed cone is drawn.
void Police::ShowDrawnCone() const {
    const bool isComputed = coneDrawing == EPoliceConeDrawing::Compute;
    if (policeVision)
        if (const Ref<MeshRenderer> drawn = policeVision->GetComponent<MeshRenderer>()) drawn->SetEnabled(!isComputed);
    if (computeCone) computeCone->SetActive(isComputed);
}

void Police::OnFrame() {
    if (!_stateMachine) return;
    _stateMachine->UpdateState();
    // Runs whatever the current state is, unlike `UpdateAction`, which the default state calls.
    policeMovementController->UpdateTurn();
}

bool Police::IsDead() const {
    return _stateMachine && _stateMachine->GetCurrentState() &&
           _stateMachine->GetCurrentState() == &_stateMachine->State<PoliceDeathState>();
}

void Police::UpdateAction() {
    if (policeMovementController) policeMovementController->UpdateAction();
}

void Police::CatchPlayer() {
    if (!_stateMachine) return;
    // Entering the state plays the catch animation and tells the cat it is caught; only then is
    // the patrol stopped and the guard turned towards the cat.
    _stateMachine->ChangeState<PoliceCatchState>();
    policeMovementController->StopAction();
    if (rb) rb->SetKinematic(true);
    if (const Ref<Player> cat = Player::Instance()) Tween::LookAt(GetTransform(), cat->Position(), 0.3f);
}

void Police::CatchLethalCat() {
    if (_stateMachine) _stateMachine->ChangeState<PoliceCatchImmuneCatState>();
}

// The guard dies at once, so he neither sees nor moves during the delay, and the shock itself
// comes when the timer ends. A repeated call in that time finds him dead and returns, leaving the
// running timer as it is.
void Police::SetElectrocuted(float delayInSeconds) {
    if (!_stateMachine || IsDead()) return;
    Die();
    // Owned by the guard, so it never outlives him.
    _electrocution.Kill();
    _electrocution = Tween::Timer(*this, delayInSeconds).RealTime().OnComplete(this, &Police::FinishElectrocution);
}

void Police::FinishElectrocution() {
    _stateMachine->ChangeState<PoliceGetElectrocutedState>();
}

void Police::GetShot() {
    if (!_stateMachine || _stateMachine->IsIn<PoliceDeathState>()) return;
    // Dying comes first because the death state's entry stops the patrol and switches off the
    // vision and the collider, while the shot state only plays its animation.
    Die();
    _stateMachine->ChangeState<PoliceGetShotState>();
}

void Police::Die() {
    if (_stateMachine && !IsDead()) _stateMachine->ChangeState<PoliceDeathState>();
}

// A new stun during a stun changes nothing: the first runs to its end and the rocket mark stays.
// In the remaining states the mark is cleared here, as no stun will follow whose end would clear
// it.
void Police::GetStunned(float duration) {
    if (!_stateMachine) return;
    // Only a guard on his patrol is stunned. A stun of a guard who is catching, shot or dead would bring that state
    // back when it ends: a second catch, or a dead guard watching again.
    if (_stateMachine->IsIn<PoliceDefaultState>())
        _stateMachine->GetStunned(duration);
    else if (!_stateMachine->IsIn<PoliceStunnedState>())
        isTargetedByRocketAbility = false;
}

void Police::ResetPolice() {
    if (!_stateMachine) return;
    _stateMachine->ChangeState<PoliceDefaultState>();
    policeMovementController->ResetAction();
    policeAnimationController->PlayIdleAnimation();
}

void Police::ResumeCurrentAction() {
    if (policeMovementController) policeMovementController->StartAction();
}

void Police::OnboardingForceMove() {
    if (policeMovementController) policeMovementController->ForceUpdateInitialWaitTime(0);
}

// The states.

Police& APoliceState::Guard() const {
    return _stateMachine.GetPolice();
}

PoliceDefaultState::PoliceDefaultState(PoliceStateMachine& stateMachine)
    : APoliceState(stateMachine), _petCatcher(std::make_unique<PetCatcher>(stateMachine.GetPolice())) {}

PoliceDefaultState::~PoliceDefaultState() = default;

void PoliceDefaultState::UpdateState() {
    // The counter goes 1, 2, 3, and only 3 is greater than 2, so the try comes on the third frame
    // and the count starts again from 0.
    if (++_frameCounter > TryCatchIntervalFrames - 1) {
        _frameCounter = 0;
        if (_petCatcher->TryCatchPlayer()) Guard().CatchPlayer();
    }
    Guard().UpdateAction();
}

void PoliceCatchState::EnterState() {
    Guard().AnimationController().PlayCatchAnimation();
    if (const Ref<Player> cat = Player::Instance()) cat->SetCaught(Guard());
}

// The full path is catch, death, then after 0.8 seconds electrocution and death again.
// `SetElectrocuted` changes to the death state while this entry is still running, so this state is
// no longer current when it returns.
void PoliceCatchImmuneCatState::EnterState() {
    Guard().AnimationController().PlayCatchAnimation();
    Guard().SetElectrocuted(Police::killAnimationDelay);
}

void PoliceGetElectrocutedState::EnterState() {
    Guard().AnimationController().PlayElectrizedAnimation();
    LevelLoop::Current().PlayElectricShockFeedback();
    if (const Ref<Player> cat = Player::Instance()) cat->ResumePlayerMovement();
    // Electrocution lasts only as long as this entry code; the guard then goes straight back to
    // being dead.
    _stateMachine.ChangeState<PoliceDeathState>();
}

void PoliceGetShotState::EnterState() {
    Guard().AnimationController().PlayGetShotAnimation();
}

void PoliceStunnedState::SetFill(float amount) const {
    if (const Ref<Image> fill = Guard().StunFillImage()) fill->SetFillAmount(amount);
}

// Swaps the stun display against the vision, so a stunned guard cannot see, and keeps the rocket
// mark set for as long as the stun lasts.
void PoliceStunnedState::Show(bool isStunned) const {
    Police& guard = Guard();
    if (const Ref<Entity> effect = guard.StunEffect()) effect->SetActive(isStunned);
    if (const Ref<Entity> canvas = guard.StunTimerCanvas()) canvas->SetActive(isStunned);
    if (const Ref<PoliceVision> vision = guard.Vision()) vision->GetEntity().SetActive(!isStunned);
    guard.SetTargetedByRocketAbility(isStunned);
}

void PoliceStunnedState::EnterState() {
    _stunTimer = 0;
    Show(true);
    SetFill(0);
}

void PoliceStunnedState::UpdateState() {
    _stunTimer += Time::Delta();
    // Tested before the division below, so a stun time of 0 ends on the first update and is never
    // divided by. With a stun time of 2, a timer at 0.5 fills a quarter of the ring.
    if (_stunTime <= _stunTimer) {
        _stateMachine.GoBackToPreviousState();
        Guard().ResumeCurrentAction();
        SetFill(1);
    } else {
        SetFill(Math::Clamp01(_stunTimer / _stunTime));
    }
}

// The vision comes back on whichever state is next. A guard shot while stunned still ends up
// without it, because the death state's entry runs after this exit.
void PoliceStunnedState::ExitState() {
    _stunTimer = 0;
    Show(false);
    SetFill(0);
}

void PoliceDeathState::EnterState() {
    Police& guard = Guard();
    // A guard enters this state twice when electrocuted; he dies once.
    if (!std::exchange(_hasAnnouncedDeath, true)) Velmor::Core::SignalBus<Core::GuardKilledSignal>::Dispatch();
    if (PoliceMovementController* movement = guard.MovementController()) movement->StopAction();
    if (const Ref<PoliceVision> vision = guard.Vision()) vision->GetEntity().SetActive(false);
    if (const Ref<Collider> collider = guard.Collider()) collider->SetEnabled(false);
}

// The states must all be made before the first change, since `State` throws for a kind that is not
// in the map. A new kind of state needs its own line here.
PoliceStateMachine::PoliceStateMachine(Police& police) : _police(police) {
    Make<PoliceDefaultState>();
    Make<PoliceCatchState>();
    Make<PoliceCatchImmuneCatState>();
    Make<PoliceGetElectrocutedState>();
    Make<PoliceGetShotState>();
    Make<PoliceStunnedState>();
    Make<PoliceDeathState>();
    ChangeState<PoliceDefaultState>();
}

PoliceStateMachine::~PoliceStateMachine() = default;

// The new state is made current before its entry code runs, and that entry is the last step, so it
// may itself change the state. Changing to the current state runs its exit and entry again, and
// null leaves the guard with no state.
void PoliceStateMachine::ChangeState(APoliceState* state) {
    if (_currentState) _currentState->ExitState();
    _previousState = _currentState;
    _currentState = state;
    if (_currentState) _currentState->EnterState();
}

void PoliceStateMachine::GoBackToPreviousState() {
    Log::Info("Going back to previous state: {}", _previousState ? _previousState->Name() : "none");
    // The pointer is passed by value, so it survives `_previousState` being overwritten inside.
    // After a stun the default state is current and the stunned state is the previous one, so
    // going back twice would stun him again.
    ChangeState(_previousState);
}

void PoliceStateMachine::UpdateState() {
    if (_currentState) _currentState->UpdateState();
}

void PoliceStateMachine::GetStunned(float stunTime) {
    // Set before the change, because entering the state resets the timer but not the duration.
    State<PoliceStunnedState>().SetStunTime(stunTime);
    ChangeState<PoliceStunnedState>();
}

}
