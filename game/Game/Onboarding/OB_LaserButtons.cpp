/*
 * Ties several laser buttons to one lesson step, so that the first turn-off to arrive while the
 * step is usable starts it.
 */
#include "game/Game/Onboarding/OB_LaserButtons.h"

#include "game/Game/Objects/Laser/LaserWallButton.h"

namespace Ostrand::Onboarding {

using namespace Engine;

ENGINE_TYPE(OB_LaserButtons, Component);

void OB_LaserButtons::Describe(TypeBuilder<OB_LaserButtons>& type) {
    type.Field("_obStep", &OB_LaserButtons::_obStep).Field("_buttons", &OB_LaserButtons::_buttons);
}

void OB_LaserButtons::OnCreate() {
    // All buttons share one handler, which ignores which of them called; empty entries in the list
    // are skipped.
    for (const Ref<Game::LaserWallButton>& button : _buttons)
        if (button) button->Event_OnTurnOff.Subscribe(this, &OB_LaserButtons::OnTurnOff);
}

void OB_LaserButtons::OnTurnOff(Game::LaserWallButton&) {
    if (_obStep) _obStep->TryActivateIt();
}

}
