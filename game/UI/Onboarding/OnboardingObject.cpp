/*
 * Shows and hides a hint as in-game actions are recorded as notifiers. Each object subscribes to
 * the added signal when created and then compares its two constants with the notifiers present.
 */
#include "game/UI/Onboarding/OnboardingObject.h"

#include "engine/Physics/Collider.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "game/Notifiers/NotifierCategories.h"

namespace Ostrand::Onboarding {

using namespace Engine;
using namespace Velmor::Notifiers;

ENGINE_TYPE(OnboardingObject, Component);
ENGINE_TYPE(OnboardingObjectVisuals, Component);

void OnboardingObject::Describe(TypeBuilder<OnboardingObject>& type) {
    type.Field("activationConstant", &OnboardingObject::activationConstant)
        .Field("deActivationConstant", &OnboardingObject::deActivationConstant)
        .Field("onboardingActivated", &OnboardingObject::onboardingActivated)
        .Field("onboardingDeactivated", &OnboardingObject::onboardingDeactivated);
    type.Attribute(Velmor::Core::SignalReceiver<NotifierAddedSignal>(&OnboardingObject::HandleNotifierAdded));
}

void OnboardingObject::ActivateOnboarding() {
    // The bindings run before the entity is switched on, and likewise before it is switched off
    // below.
    onboardingActivated();
    GetEntity().SetActive(true);
}

void OnboardingObject::DeActivateOnboarding() {
    onboardingDeactivated();
    GetEntity().SetActive(false);
}

void OnboardingObject::OnCreate() {
    Velmor::Core::SignalBus<NotifierAddedSignal>::Subscribe(this);
    // With `None` the hint is there from the start; otherwise it waits, hidden, for its action.
    // This hiding skips the deactivation bindings, since nothing was shown yet.
    activationConstant == EOnboardingConstants::None ? ActivateOnboarding() : GetEntity().SetActive(false);
}

void OnboardingObject::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Cat")) DeActivateOnboarding();
}

void OnboardingObject::HandleNotifierAdded() {
    const auto isDone = [](EOnboardingConstants action) {
        return NotifierController::HasNotifier(std::string(Core::NotifierCategories::InGameActions), EnumName(action));
    };
    // Looks up what is present, not what was just added, so an action recorded earlier counts too.
    // The order matters: if both actions are done, the hint ends up hidden.
    if (isDone(activationConstant)) ActivateOnboarding();
    if (isDone(deActivationConstant)) DeActivateOnboarding();
}

void OnboardingObjectVisuals::Describe(TypeBuilder<OnboardingObjectVisuals>& type) {
    type.Field("onboardingText", &OnboardingObjectVisuals::onboardingText)
        .Field("localizedString", &OnboardingObjectVisuals::localizedString);
    type.Method("EnableVisuals", &OnboardingObjectVisuals::EnableVisuals)
        .Method("DisableVisuals", &OnboardingObjectVisuals::DisableVisuals);
}

}
