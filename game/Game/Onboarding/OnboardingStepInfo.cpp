/*
 * Registers the fields of a step, whose data OnboaringStepActivator checks before a start and
 * OnboardingController reads after it.
 */
#include "game/Game/Onboarding/OnboardingStepInfo.h"

namespace Ostrand::Onboarding {

using namespace Engine;

ENGINE_TYPE(OnboardingStepInfo, Component);

void OnboardingStepInfo::Describe(TypeBuilder<OnboardingStepInfo>& type) {
    type.Field("_isUsable", &OnboardingStepInfo::_isUsable)
        .Field("_itemsToShow", &OnboardingStepInfo::_itemsToShow)
        .Field("_stepsToMakeUsableToActivation", &OnboardingStepInfo::_stepsToMakeUsableToActivation);
}

}
