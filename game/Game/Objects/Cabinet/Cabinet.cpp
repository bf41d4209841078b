/*
 * Two trigger volumes let only the cat through and raise enter and exit events, which the cabinet
 * subscribes to in OnCreate. One volume works the door; the other tells the player that it is
 * inside or out. `_keepItOpen` silences the door's handlers but leaves the inside volume working.
 */
#include "game/Game/Objects/Cabinet/Cabinet.h"

#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Props/PropCues.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(CabinetTrigger, Component);
ENGINE_TYPE(Cabinet, Component);

void CabinetTrigger::Describe(TypeBuilder<CabinetTrigger>& /*type*/) {}

void CabinetTrigger::OnTriggerEnter(Collider& other) {
    if (Player::Of(other)) Event_OnCatEnter();
}

void CabinetTrigger::OnTriggerExit(Collider& other) {
    if (Player::Of(other)) Event_OnCatExit();
}

void Cabinet::Describe(TypeBuilder<Cabinet>& type) {
    type.Field("_doorOpenTrigger", &Cabinet::_doorOpenTrigger)
        .Field("_insideTrigger", &Cabinet::_insideTrigger)
        .Field("_animator", &Cabinet::_animator)
        .Field("_keepItOpen", &Cabinet::_keepItOpen)
        .Field("_modelTransform", &Cabinet::_modelTransform)
        .Field("_wiggleCurve", &Cabinet::_wiggleCurve);
}

void Cabinet::OnCreate() {
    if (_doorOpenTrigger) {
        _doorOpenTrigger->Event_OnCatEnter.Subscribe(this, &Cabinet::OpenDoor);
        _doorOpenTrigger->Event_OnCatExit.Subscribe(this, &Cabinet::CloseDoor);
    }
    if (_insideTrigger) {
        // The player is looked up when the event comes, so it need not exist yet when the cabinet
        // is created.
        _insideTrigger->Event_OnCatEnter.Subscribe(this, [] {
            AddInGameActionNotifier(Onboarding::EOnboardingConstants::EnterCabinet);
            if (const Ref<Player> cat = Player::Instance()) cat->SetEnteredACabinet();
        });
        _insideTrigger->Event_OnCatExit.Subscribe(this, [] {
            if (const Ref<Player> cat = Player::Instance()) cat->SetExitedACabinet();
        });
    }
}

void Cabinet::OnFirstFrame() {
    // OpenDoor does nothing while the flag is set, so a cabinet that starts out kept open is
    // opened here.
    if (_keepItOpen && _animator) _animator->Play("Open");
}

void Cabinet::SetShouldKeepItOpen(bool value) {
    _keepItOpen = value;
    // Clearing the flag does not close the door; that waits until the cat next leaves the door's
    // volume.
    if (value && _animator) _animator->Play("Open");
}

void Cabinet::OpenDoor() {
    if (!_keepItOpen && _animator) _animator->Play("Open");
}

void Cabinet::CloseDoor() {
    if (_keepItOpen) return;
    if (_animator) _animator->Play("Close");
    Wiggle();
}

void Cabinet::Wiggle() {
    if (!_modelTransform) return;
    // Without this, a door closed twice within 0.42 seconds (0.28 of delay and 0.14 of scaling)
    // would have two tweens working on one scale.
    _wiggleTween.Kill();
    _wiggleTween = Tween::ScaleTo(*_modelTransform, 0.9f, 0.14f).Ease(_wiggleCurve).Delay(0.28f);
}

}
