/*
 * Links a fence button's switch event to a lesson step; however often the event comes,
 * TryActivateIt lets the step start once at most.
 */
#include "game/Game/Onboarding/OB_ElectricityButton.h"

#include "game/Game/Objects/Electricity/ElectricityFenceButton.h"

namespace Ostrand::Onboarding {

using namespace Engine;

ENGINE_TYPE(OB_ElectricityButton, Component);

void OB_ElectricityButton::Describe(TypeBuilder<OB_ElectricityButton>& type) {
    type.Field("_obStep", &OB_ElectricityButton::_obStep).Field("_button", &OB_ElectricityButton::_button);
}

void OB_ElectricityButton::OnCreate() {
    if (_button) _button->Event_OnButtonSwitch.Subscribe(this, &OB_ElectricityButton::OnButtonSwitch);
}

// The event carries no state, so every switch counts as the same request.
void OB_ElectricityButton::OnButtonSwitch() {
    if (_obStep) _obStep->TryActivateIt();
}

}
