/*
 * Gathers the ways a step can start into ActivateIt, which runs once and raises
 * Event_OnActivation. Trigger crossings and level objects go through TryActivateIt, which respects
 * IsUsable. The automatic start calls ActivateIt directly.
 */
#include "game/Game/Onboarding/OnboaringStepActivator.h"

#include "engine/Physics/Collider.h"
#include "game/Core/Actors/IPlayer.h"

namespace Ostrand::Onboarding {

using namespace Engine;

ENGINE_TYPE(OnboaringStepActivator, Component);

void OnboaringStepActivator::Describe(TypeBuilder<OnboaringStepActivator>& type) {
    type.Field("_autoActivate", &OnboaringStepActivator::_autoActivate)
        .Field("_activationType", &OnboaringStepActivator::_activationType)
        .Field("_stepInfo", &OnboaringStepActivator::_stepInfo);
    type.Method("TryActivateIt", &OnboaringStepActivator::TryActivateIt)
        .Method("ActivateIt", &OnboaringStepActivator::ActivateIt);
}

void OnboaringStepActivator::OnFirstFrame() {
    // Starts the step even if it is marked unusable.
    if (_autoActivate) ActivateIt();
}

void OnboaringStepActivator::TryActivateIt() {
    if (_stepInfo->IsUsable() && !_isActivated) ActivateIt();
}

void OnboaringStepActivator::ActivateIt() {
    if (_isActivated) return;
    // Both flags change before the event is raised, so a handler that asks for this step again
    // finds it already activated.
    _stepInfo->SetIsUsable(false);
    _isActivated = true;
    Event_OnActivation(*_stepInfo);
}

void OnboaringStepActivator::OnTriggerEnter(Collider& other) {
    OnCatCrossed(other, OnboardingStepActivationType::OnEnter);
}

void OnboaringStepActivator::OnTriggerExit(Collider& other) {
    OnCatCrossed(other, OnboardingStepActivationType::OnExit);
}

void OnboaringStepActivator::OnCatCrossed(Collider& other, OnboardingStepActivationType crossing) {
    // ByScript matches neither crossing, so such a step ignores the cat's movement and waits for a
    // call or the automatic start.
    if (_activationType == crossing && other.GetEntity().GetComponentAbove<Core::IPlayer>()) TryActivateIt();
}

}
