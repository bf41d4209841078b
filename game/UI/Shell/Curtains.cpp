/*
 * Hides a change of screen behind an animation. A signal queues its callbacks and triggers the
 * clip, whose own calls then empty the queues, one when the curtains have closed and the other
 * when they are open again.
 */
#include "game/UI/Shell/Curtains.h"

#include "engine/Animation/Animator.h"
#include "framework/Core/Signals/Core/SignalBus.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(Curtains, Component);

void Curtains::Describe(TypeBuilder<Curtains>& type) {
    type.Field("curtainObjects", &Curtains::curtainObjects).Field("inputBlocker", &Curtains::inputBlocker);
    type.Method("CurtainsClosed", &Curtains::CurtainsClosed).Method("CurtainsOpenAgain", &Curtains::CurtainsOpenAgain);
    type.Attribute(Velmor::Core::SignalReceiver(&Curtains::StartCurtainAnimation));
}

void Curtains::OnCreate() {
    Velmor::Core::SignalBus<Core::StartCurtainAnimationSignal>::Subscribe(this);
    inputBlocker->SetActive(false);
}

void Curtains::StartCurtainAnimation(const Core::StartCurtainAnimationSignal& signal) {
    SetShown(true);
    if (signal.CloseCallback) _onCurtainsClosed.push_back(signal.CloseCallback);
    if (signal.OpenCallback) _onCurtainsOpen.push_back(signal.OpenCallback);
    // A signal that comes while the curtains are closing joins the run in progress, without a
    // second trigger.
    if (!std::exchange(_isClosing, true)) GetComponent<Animator>()->SetTrigger("curtains");
}

void Curtains::CurtainsClosed() {
    _isClosing = false;
    // The list is emptied first, so a callback that starts the curtains again adds to a new list,
    // not to the one being walked.
    for (const auto& callback : std::exchange(_onCurtainsClosed, {})) callback();
}

void Curtains::CurtainsOpenAgain() {
    // A new run began before the last one finished opening, so the screen stays covered and the
    // callbacks wait for the next opening.
    if (_isClosing) return;
    SetShown(false);
    for (const auto& callback : std::exchange(_onCurtainsOpen, {})) callback();
}

void Curtains::SetShown(bool isShown) const {
    inputBlocker->SetActive(isShown);
    for (const Ref<Entity>& curtain : curtainObjects) curtain->SetActive(isShown);
}

}
