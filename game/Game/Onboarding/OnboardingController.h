#pragma once

#include "game/Game/Onboarding/OnboaringStepActivator.h"

namespace Ostrand::Onboarding {

/// Runs a level's lesson: each step that starts hides the hints of the one before and shows its own.
class OnboardingController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OnboardingController>& type);

    void OnActivationAnyStep(OnboardingStepInfo& stepInfo);

private:
    void OnCreate() override;

    std::vector<Engine::Ref<OnboaringStepActivator>> _steps;
    Engine::Ref<OnboardingStepInfo> _prevStepInfo;
};

}
