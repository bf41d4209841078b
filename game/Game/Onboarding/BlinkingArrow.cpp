#include "game/Game/Onboarding/BlinkingArrow.h"

namespace Ostrand::Onboarding {

using namespace Engine;

ENGINE_TYPE(BlinkingArrow, Component);

namespace {

const AnimationId IdleTrigger("Idle");
const AnimationId HideTrigger("Hide");

}

void BlinkingArrow::Describe(TypeBuilder<BlinkingArrow>& type) {
    type.Field("_animator", &BlinkingArrow::_animator)
        .Field("_autoStart", &BlinkingArrow::_autoStart)
        .Field("_autoStartDelay", &BlinkingArrow::_autoStartDelay);
}

void BlinkingArrow::OnFirstFrame() {
    if (_autoStart) PlayAnim(AnimType::Idle, _autoStartDelay);
}

void BlinkingArrow::PlayAnim(AnimType anim, float delay) {
    // A wait still under way would undo this call when it ends: an arrow told to hide would blink again.
    _delayRoutine.Stop();
    if (delay > 0) {
        // The wait belongs to this arrow, so it ends when the arrow does.
        _delayRoutine = Run(PlayAfter(anim, delay));
        return;
    }
    Fire(anim);
}

void BlinkingArrow::Fire(AnimType anim) {
    if (_lastTrigger) _animator->ResetTrigger(*_lastTrigger);
    _lastTrigger = anim == AnimType::Idle ? IdleTrigger : HideTrigger;
    _animator->SetTrigger(*_lastTrigger);
}

Routine BlinkingArrow::PlayAfter(AnimType anim, float delay) {
    co_await Seconds(delay);
    Fire(anim);
}

}
