/*
 * Keeps the logical state of a control apart from the one its animator last played, and turns a
 * change into one trigger. Activation, with or without an intro, ends in SetState, which sets the
 * canvas group, raises the event and plays the move. Deactivation stores the state to come back
 * to. Delayed requests share one routine handle.
 */
#include "game/UI/Base/UIControl.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Core/Log.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(UIControl, Component);
ENGINE_TYPE(UIControlAnimEventHandler, Component);
ENGINE_TYPE(RaycastReceiver, Component);

namespace {

AnimationId TriggerFor(UIControlState state, UIControlState before) {
    // Indexed by the previous state, so it must keep the order of UIControlState: Pressed is 2 and
    // gives "PressedToIdle".
    constexpr std::array<AnimationId, 4> ToIdle{"Idle", "HiddenToIdle", "PressedToIdle", "DisabledToIdle"};
    switch (state) {
    case UIControlState::Idle: return ToIdle.at(static_cast<size_t>(before));
    case UIControlState::Hidden: return before == UIControlState::Idle ? "IdleToHidden" : "Hide";
    case UIControlState::Pressed: return "Press";
    default: return "Disable";
    }
}

}

void UIControl::Describe(TypeBuilder<UIControl>& type) {
    type.Field("LogicIndex", &UIControl::LogicIndex)
        .Field("_animator", &UIControl::_animator)
        .Field("_canvasGroup", &UIControl::_canvasGroup)
        .Field("_isClickable", &UIControl::_isClickable)
        .Field("_initialStateOnActivate", &UIControl::_initialStateOnActivate)
        .Field("_doIntroOnActivate", &UIControl::_doIntroOnActivate)
        .Field("_introDelayOnActivate", &UIControl::_introDelayOnActivate)
        .Field("_outroDefaultDelay", &UIControl::_outroDefaultDelay);
}

void UIControl::SetState(UIControlState state, float delay) {
    // A delayed change does these three steps at once as well; only its animation waits.
    SetIsInteractable(state == UIControlState::Idle || state == UIControlState::Pressed);
    _currentState = state;
    StateChanged(state);

    if (_isAlreadyDeactivated) {
        if (delay > 0)
            Log::Error("It's not possible to request a DELAYED task for a deactivated UIControl. The task will be "
                       "considered as a normal one.");
        // The next activation then picks its trigger as if coming from hidden, so Idle plays
        // "HiddenToIdle".
        _playedState = UIControlState::Hidden;
        return CorrectAndSetStateForNextActivation(state);
    }
    if (delay > 0) return Later(delay, [this, state] { SetState(state); });
    // A waiting change would otherwise play over this newer one.
    _delayed.Stop();
    // The exchange hands over the state played before: Idle to Hidden plays "IdleToHidden",
    // Pressed to Hidden plays "Hide".
    PlayAnimation(TriggerFor(state, std::exchange(_playedState, state)));
}

void UIControl::DoInro(float delay) {
    if (delay > 0) return Later(delay, [this] { DoInro(); });
    InitActivation();
    _animator->SetTrigger("Intro");
    _isAlreadyInAFinishedOutro = false;
}

void UIControl::DoOutro(float delay) {
    // A repeated outro does nothing until an intro has cleared the flag.
    if (_isAlreadyInAFinishedOutro) return;
    if (delay > 0) return Later(delay, [this] { DoOutro(); });
    InitDeactivation();
    _animator->SetTrigger("Outro");
    _isAlreadyInAFinishedOutro = true;
}

void UIControl::InstantHide() {
    PlayAnimation("InstantHide");
    SetIsInteractable(false);
}

void UIControl::OnDisable() {
    _delayed.Stop();
    // An outro has already stored the state and blocked input.
    if (!_isAlreadyInAFinishedOutro) InitDeactivation();
    InstantHide();
}

void UIControl::OnPointerDown(const PointerEvent&) {
    if (IsPointerEventAllowed() && _currentState == UIControlState::Idle) SetState(UIControlState::Pressed);
}

void UIControl::OnPointerUp(const PointerEvent&) {
    // If the state changed during the press, say to Disabled, the release must not bring back
    // Idle.
    if (IsPointerEventAllowed() && _currentState == UIControlState::Pressed) SetState(UIControlState::Idle);
}

void UIControl::OnPointerClick(const PointerEvent&) {
    if (IsPointerEventAllowed()) Event_OnClick(*this);
}

void UIControl::InitActivation() {
    // The flag has to be cleared before SetState runs, or SetState would only store the state
    // again. The first activation takes the configured state, later ones the remembered one.
    SetState(std::exchange(_isAlreadyDeactivated, false) ? _stateForNextActivate : GetStateByInitialState());
}

void UIControl::InitDeactivation() {
    _delayed.Stop();
    // The current state is already the target of any delayed change, so stopping the wait loses
    // only its animation.
    CorrectAndSetStateForNextActivation(_currentState);
    SetIsInteractable(false);
    _isAlreadyDeactivated = true;
}

void UIControl::SetIsInteractable(bool isInteractable) const {
    _canvasGroup->SetInteractable(isInteractable);
    _canvasGroup->SetBlocksTaps(isInteractable);
}

void UIControl::PlayAnimation(AnimationId trigger) {
    // Keeps at most one state move pending in the animator. Intro and Outro are set directly and
    // don't pass through here.
    if (_lastTrigger) _animator->ResetTrigger(_lastTrigger);
    _animator->SetTrigger(trigger);
    _lastTrigger = trigger;
}

void UIControl::CorrectAndSetStateForNextActivation(UIControlState state) {
    // A press doesn't outlive a deactivation: a control that goes away pressed comes back idle.
    _stateForNextActivate = state == UIControlState::Pressed ? UIControlState::Idle : state;
}

UIControlState UIControl::GetStateByInitialState() const {
    // The two enums number their values differently, so a plain cast won't do: Disabled is 2 here,
    // which is Pressed in UIControlState.
    constexpr std::array States{UIControlState::Idle, UIControlState::Hidden, UIControlState::Disabled};
    return States.at(static_cast<size_t>(_initialStateOnActivate));
}

void UIControl::Later(float delay, std::function<void()> task) {
    _delayed.Stop();
    _delayed = Run(After(delay, std::move(task)));
}

Routine UIControl::After(float delay, std::function<void()> task) {
    co_await RealSeconds(delay);
    // The task may stop or replace the handle, so it must no longer point to the routine that is
    // running the task.
    _delayed = {};
    task();
}

void UIControlAnimEventHandler::Describe(TypeBuilder<UIControlAnimEventHandler>& type) {
    type.Field("_uiControl", &UIControlAnimEventHandler::_uiControl);
    type.Method("OnOutroAnimFinish", &UIControlAnimEventHandler::OnOutroAnimFinish);
}

void RaycastReceiver::Describe(TypeBuilder<RaycastReceiver>& type) {
    type.Field("raycastHit", &RaycastReceiver::raycastHit);
    type.Method("HandleRaycastHit", &RaycastReceiver::HandleRaycastHit);
}

}
