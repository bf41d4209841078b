/*
 * Sets up the cabinet lesson and ends it when its step is activated. OnCreate subscribes to the
 * step and gives each arrow its start delay, and OnFirstFrame asks the cabinet to stay open. The
 * activation then undoes this through OnCatEnteredCabinet.
 */
#include "game/Game/Onboarding/CabinetExtraOnBoarding.h"

#include "game/Game/Objects/Cabinet/Cabinet.h"
#include "game/Game/Objects/Police/Police.h"

namespace Ostrand::Onboarding {

using namespace Engine;

ENGINE_TYPE(CabinetExtraOnBoarding, Component);

void CabinetExtraOnBoarding::Describe(TypeBuilder<CabinetExtraOnBoarding>& type) {
    type.Field("_obStep", &CabinetExtraOnBoarding::_obStep)
        .Field("_blinkingArrows", &CabinetExtraOnBoarding::_blinkingArrows)
        .Field("_blinkingArrowsDelayTimeBase", &CabinetExtraOnBoarding::_blinkingArrowsDelayTimeBase)
        .Field("_blinkingArrowsDelayTimeStep", &CabinetExtraOnBoarding::_blinkingArrowsDelayTimeStep)
        .Field("_cabinet", &CabinetExtraOnBoarding::_cabinet)
        .Field("_police", &CabinetExtraOnBoarding::_police);
}

void CabinetExtraOnBoarding::OnCreate() {
    if (_obStep) _obStep->Event_OnActivation.Subscribe(this, &CabinetExtraOnBoarding::OnCatEnteredCabinet);
    // The arrows start in list order: with a base of 0.5 and a step of 0.3 they begin after 0.5,
    // 0.8 and 1.1 seconds. Each arrow reads these settings in its own OnFirstFrame, so they must
    // be in place before that.
    for (size_t i = 0; i < _blinkingArrows.size(); ++i) {
        _blinkingArrows[i]->SetAutoStart(true);
        _blinkingArrows[i]->SetAutoStartDelay(_blinkingArrowsDelayTimeBase +
                                              _blinkingArrowsDelayTimeStep * static_cast<float>(i));
    }
}

void CabinetExtraOnBoarding::OnFirstFrame() {
    KeepCabinetOpen(true);
}

void CabinetExtraOnBoarding::OnCatEnteredCabinet(OnboardingStepInfo&) {
    KeepCabinetOpen(false);
    StartGuard();
    // Besides hiding the arrow, this call drops a start delay still running, so an arrow that was
    // waiting does not begin to blink afterwards.
    for (const Ref<BlinkingArrow>& arrow : _blinkingArrows) arrow->PlayAnim(BlinkingArrow::AnimType::Hide, 0);
}

void CabinetExtraOnBoarding::KeepCabinetOpen(bool isKept) {
    if (_cabinet) _cabinet->SetShouldKeepItOpen(isKept);
}

void CabinetExtraOnBoarding::StartGuard() {
    if (_police) _police->OnboardingForceMove();
}

}
