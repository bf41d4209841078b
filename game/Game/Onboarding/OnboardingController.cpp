/*
 * Listens to all steps of a level and, at each activation, swaps the hints on show and unlocks the
 * steps that the new one lists.
 */
#include "game/Game/Onboarding/OnboardingController.h"

namespace Ostrand::Onboarding {

using namespace Engine;

ENGINE_TYPE(OnboardingController, Component);

void OnboardingController::Describe(TypeBuilder<OnboardingController>& type) {
    type.Field("_steps", &OnboardingController::_steps);
}

void OnboardingController::OnCreate() {
    // No entry is checked, so every one in the list must be set.
    for (const Ref<OnboaringStepActivator>& step : _steps)
        step->Event_OnActivation.Subscribe(this, &OnboardingController::OnActivationAnyStep);
}

void OnboardingController::OnActivationAnyStep(OnboardingStepInfo& stepInfo) {
    // Hiding comes first, so a hint that both steps list gets its Show last.
    if (_prevStepInfo)
        for (const Ref<InWorldUI_Item>& item : _prevStepInfo->ItemsToShow()) item->Hide();
    for (const Ref<InWorldUI_Item>& item : stepInfo.ItemsToShow()) item->Show();
    for (const Ref<OnboardingStepInfo>& next : stepInfo.StepsToMakeUsableToActivation()) next->SetIsUsable(true);
    _prevStepInfo = &stepInfo;
}

}
