#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Scene/Component.h"

namespace Ostrand::Onboarding {

/// A pointer that blinks at something in the level until it is told to hide.
class BlinkingArrow final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BlinkingArrow>& type);

    enum class AnimType { Idle, Hide };

    bool AutoStart() const { return _autoStart; }
    void SetAutoStart(bool autoStart) { _autoStart = autoStart; }
    float AutoStartDelay() const { return _autoStartDelay; }
    void SetAutoStartDelay(float delay) { _autoStartDelay = delay; }

    /// After `delay` seconds of game time. Any later call replaces a wait still under way.
    void PlayAnim(AnimType anim, float delay = 0);

private:
    void OnFirstFrame() override;
    void Fire(AnimType anim);
    Engine::Routine PlayAfter(AnimType anim, float delay);

    Engine::Ref<Engine::Animator> _animator;
    bool _autoStart = false;
    float _autoStartDelay = 0;
    std::optional<Engine::AnimationId> _lastTrigger;
    Engine::RoutineHandle _delayRoutine;
};

}
