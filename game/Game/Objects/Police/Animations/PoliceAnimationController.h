/*
 * Lets callers ask for a guard animation by name, each named method passing one enum value to
 * `PlayAnimation`; without an animator these calls do nothing.
 */
#pragma once

#include "engine/Animation/Animator.h"

namespace Ostrand::Game {

// The numbers are indexes into the name and id tables in the source file, so a new value needs an
// entry at the same place in both.
enum class EPoliceAnimation { Catch = 0, Electrized = 1, GetShot = 2, Idle = 3, Moving = 4 };

/// Jumps the guard's animator straight to one of its five states.
class PoliceAnimationController {
public:
    explicit PoliceAnimationController(Engine::Ref<Engine::Animator> animator) : _animator(animator) {}

    /// The animator state that shows it.
    static std::string_view StateName(EPoliceAnimation animation);

    void PlayAnimation(EPoliceAnimation animation);
    void PlayCatchAnimation() { PlayAnimation(EPoliceAnimation::Catch); }
    void PlayElectrizedAnimation() { PlayAnimation(EPoliceAnimation::Electrized); }
    void PlayGetShotAnimation() { PlayAnimation(EPoliceAnimation::GetShot); }
    void PlayIdleAnimation() { PlayAnimation(EPoliceAnimation::Idle); }
    void PlayMovingAnimation() { PlayAnimation(EPoliceAnimation::Moving); }

private:
    Engine::Ref<Engine::Animator> _animator;
};

}
