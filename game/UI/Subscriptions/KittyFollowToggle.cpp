/*
 * Shows one of two objects according to whether the follow benefit is active, and flips the
 * benefit on a click. The state lives in the benefit, not here, so enabling, a click and the
 * benefit's signal each read it again.
 */
#include "game/UI/Subscriptions/KittyFollowToggle.h"

#include "engine/Core/Log.h"
#include "framework/Core/Signals/Core/SignalBus.h"

namespace Ostrand::Subscriptions {

using namespace Engine;
using Velmor::Core::SignalReceiver;

ENGINE_TYPE(KittyFollowToggle, Component);

void KittyFollowToggle::Describe(TypeBuilder<KittyFollowToggle>& type) {
    type.Field("toggleOn", &KittyFollowToggle::toggleOn)
        .Field("toggleOff", &KittyFollowToggle::toggleOff)
        .Field("followKittyBenefit", &KittyFollowToggle::followKittyBenefit)
        .Method("OnToggleClicked", &KittyFollowToggle::OnToggleClicked)
        .Attribute(SignalReceiver(&KittyFollowToggle::OnBenefitChanged));
}

void KittyFollowToggle::OnCreate() {
    Velmor::Core::SignalBus<GameBenefitChangedSignal>::Subscribe(this);
}

void KittyFollowToggle::RefreshToggle() {
    const bool isOn = followKittyBenefit->IsActive();
    toggleOn->SetActive(isOn);
    toggleOff->SetActive(!isOn);
}

void KittyFollowToggle::OnToggleClicked() {
    Log::Info("Toggle clicked");
    followKittyBenefit->SetToggled(!followKittyBenefit->IsActive());
    // Reads the benefit back instead of trusting the value just asked for, so the switch stays
    // right even if the request changed nothing.
    RefreshToggle();
}

void KittyFollowToggle::OnBenefitChanged(const GameBenefitChangedSignal& signal) {
    if (signal.BenefitId == followKittyBenefit->BenefitID()) RefreshToggle();
}

}
