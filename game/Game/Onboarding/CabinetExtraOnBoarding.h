#pragma once

#include "game/Game/Onboarding/BlinkingArrow.h"
#include "game/Game/Onboarding/OnboaringStepActivator.h"

namespace Ostrand::Game {

class Cabinet;
class Police;

}

namespace Ostrand::Onboarding {

/// Teaches the cabinet: it stands open, arrows blink at it one after another, and the guard waits until the cat is
/// inside; then the cabinet may close, the arrows hide and the guard sets off at once.
class CabinetExtraOnBoarding final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CabinetExtraOnBoarding>& type);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnCatEnteredCabinet(OnboardingStepInfo& stepInfo);
    void KeepCabinetOpen(bool isKept);
    void StartGuard();

    /// Activated when the cat enters the cabinet.
    Engine::Ref<OnboaringStepActivator> _obStep;
    Engine::Ref<Game::Cabinet> _cabinet;
    Engine::Ref<Game::Police> _police;
    std::vector<Engine::Ref<BlinkingArrow>> _blinkingArrows;
    float _blinkingArrowsDelayTimeBase = 0.5f;
    float _blinkingArrowsDelayTimeStep = 0.3f;
};

}
