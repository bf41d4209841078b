#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Content/Bindings.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Pointer/PointerHandlers.h"

namespace Ostrand::UI {

enum class UIControlState { Idle, Hidden, Pressed, Disabled };
enum class UIControlInitialState { Idle, Hidden, Disabled };
ENGINE_ENUM(UIControlInitialState, Idle, Hidden, Disabled);

/// An animated element of a panel, with an intro, an outro and four states. Its delays are in real time, and a new
/// request calls off the one that is waiting. Its animator takes the triggers of Ui/ControlMoves.
class UIControl final : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::TypeBuilder<UIControl>& type);

    Engine::Event<UIControl&> Event_OnClick;
    /// At every request, and again when a delayed one is carried out.
    Engine::Event<UIControlState> StateChanged;
    int LogicIndex = 0; ///< For its owner.

    UIControlState CurrentState() const { return _currentState; }
    bool Interactable() const { return _isClickable; }
    void SetInteractable(bool value) { _isClickable = value; }

    /// While it is inactive or after its outro, the state is only remembered for the next activation.
    void SetState(UIControlState state, float delay = 0);
    void DoInro(float delay = 0);
    void DoOutro(float delay = 0);
    void DoOutroWithDefaultDelay() { DoOutro(_outroDefaultDelay); }
    /// Leaves the state as it is.
    void InstantHide();

private:
    void OnCreate() override { _currentState = GetStateByInitialState(); }
    void OnEnable() override { _doIntroOnActivate ? DoInro(_introDelayOnActivate) : InitActivation(); }
    void OnDisable() override;
    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerUp(const Engine::PointerEvent&) override;
    void OnPointerClick(const Engine::PointerEvent&) override;

    void InitActivation();
    void InitDeactivation();
    void SetIsInteractable(bool isInteractable) const;
    void PlayAnimation(Engine::AnimationId trigger);
    void CorrectAndSetStateForNextActivation(UIControlState state);
    UIControlState GetStateByInitialState() const;
    bool IsPointerEventAllowed() const { return _isClickable && !_isAlreadyDeactivated && !_isAlreadyInAFinishedOutro; }
    void Later(float delay, std::function<void()> task);
    Engine::Routine After(float delay, std::function<void()> task);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    bool _isClickable = false;
    UIControlInitialState _initialStateOnActivate = UIControlInitialState::Idle;
    bool _doIntroOnActivate = true;
    float _introDelayOnActivate = 0;
    float _outroDefaultDelay = 0;

    UIControlState _currentState = UIControlState::Hidden;
    UIControlState _playedState = UIControlState::Hidden;
    UIControlState _stateForNextActivate = UIControlState::Idle;
    Engine::AnimationId _lastTrigger;
    bool _isAlreadyDeactivated = false;
    bool _isAlreadyInAFinishedOutro = false;
    Engine::RoutineHandle _delayed;
};

/// What the end of an outro clip calls.
class UIControlAnimEventHandler final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIControlAnimEventHandler>& type);

private:
    void OnOutroAnimFinish() { _uiControl->InstantHide(); }

    Engine::Ref<UIControl> _uiControl;
};

class RaycastReceiver final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RaycastReceiver>& type);

    void HandleRaycastHit() { raycastHit(); }

private:
    Engine::Bindings raycastHit;
};

}
