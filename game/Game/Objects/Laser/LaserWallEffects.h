#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Animation/Tween.h"
#include "engine/Render/Effects/ParticleSystem.h"

namespace Ostrand::Game {

/// The look of a laser wall: its beams stand at full size while it is on, and when it goes off they pulse and shrink
/// one after another, with sparks.
class LaserWallEffects final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LaserWallEffects>& type);

    /// Every beam at full size, at once.
    void ActivateVisualBlockers();
    /// Beam i shrinks to a thread over 0.3 s, starting 0.1 + 0.05 i s from now.
    void DeactivateVisualBlockers();
    void ToggleVisuals(bool isActive);
    void PlayParticles();
    void PlayRandomParticle();

private:
    void KillBeamTweens();

    std::vector<Engine::Ref<Engine::Transform>> _scalers;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
    Engine::Ref<Engine::Animator> _animator;
    std::vector<Engine::Tween> _beamTweens;
};

}
