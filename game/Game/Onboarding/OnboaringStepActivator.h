#pragma once

#include "game/Game/Onboarding/OnboardingStepInfo.h"

namespace Ostrand::Onboarding {

enum class OnboardingStepActivationType { OnEnter, OnExit, ByScript };
ENGINE_ENUM(OnboardingStepActivationType, OnEnter, OnExit, ByScript);

/// Starts a step of the lesson, once: when the level starts, when the cat walks into or out of its area, or when a
/// level object asks.
class OnboaringStepActivator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OnboaringStepActivator>& type);

    Engine::Event<OnboardingStepInfo&> Event_OnActivation;

    OnboardingStepInfo& StepInfo() const { return *_stepInfo; }
    bool IsActivated() const { return _isActivated; }

    /// Only while the step is usable.
    void TryActivateIt();
    void ActivateIt();

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnCatCrossed(Engine::Collider& other, OnboardingStepActivationType crossing);

    bool _autoActivate = false;
    OnboardingStepActivationType _activationType = OnboardingStepActivationType::OnEnter;
    Engine::Ref<OnboardingStepInfo> _stepInfo;
    bool _isActivated = false;
};

}
