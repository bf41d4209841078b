#include "game/Game/Onboarding/CabinetExtraOnBoarding.h"

// The cabinet and the guard are built on their own; until both are in the game, the lesson drives only its arrows.
#if __has_include("game/Game/Objects/Cabinet/Cabinet.h")
#include "game/Game/Objects/Cabinet/Cabinet.h"
#define MIRROWEN_LESSON_HAS_CABINET 1
#endif
#if __has_include("game/Game/Objects/Police/Police.cpp")
#include "game/Game/Objects/Police/Police.h"
#define MIRROWEN_LESSON_HAS_GUARD 1
#endif

namespace Ostrand::Onboarding {

using namespace Engine;

ENGINE_TYPE(CabinetExtraOnBoarding, Component);

void CabinetExtraOnBoarding::Describe(TypeBuilder<CabinetExtraOnBoarding>& type) {
    type.Field("_obStep", &CabinetExtraOnBoarding::_obStep)
        .Field("_blinkingArrows", &CabinetExtraOnBoarding::_blinkingArrows)
        .Field("_blinkingArrowsDelayTimeBase", &CabinetExtraOnBoarding::_blinkingArrowsDelayTimeBase)
        .Field("_blinkingArrowsDelayTimeStep", &CabinetExtraOnBoarding::_blinkingArrowsDelayTimeStep);
#ifdef MIRROWEN_LESSON_HAS_CABINET
    type.Field("_cabinet", &CabinetExtraOnBoarding::_cabinet);
#endif
#ifdef MIRROWEN_LESSON_HAS_GUARD
    type.Field("_police", &CabinetExtraOnBoarding::_police);
#endif
}

void CabinetExtraOnBoarding::OnCreate() {
    if (_obStep) _obStep->Event_OnActivation.Subscribe(this, &CabinetExtraOnBoarding::OnCatEnteredCabinet);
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
    for (const Ref<BlinkingArrow>& arrow : _blinkingArrows) arrow->PlayAnim(BlinkingArrow::AnimType::Hide, 0);
}

void CabinetExtraOnBoarding::KeepCabinetOpen([[maybe_unused]] bool isKept) {
#ifdef MIRROWEN_LESSON_HAS_CABINET
    if (_cabinet) _cabinet->SetShouldKeepItOpen(isKept);
#endif
}

void CabinetExtraOnBoarding::StartGuard() {
#ifdef MIRROWEN_LESSON_HAS_GUARD
    if (_police) _police->OnboardingForceMove();
#endif
}

}
