/*
 * Shows a wall's beams either at full scale or shrinking in turn. The running tweens are kept in
 * _beamTweens, and both switch directions cancel them before doing anything else, so the latest
 * switch decides how the beams look.
 */
#include "game/Game/Objects/Laser/LaserWallEffects.h"

#include "engine/Core/Math/Random.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(LaserWallEffects, Component);

namespace {

constexpr float ShrunkBeamWidth = 0.1f;
constexpr float BeamShrinkSeconds = 0.3f;
constexpr float FirstBeamDelay = 0.1f;
constexpr float BeamDelayStep = 0.05f;

/// Takes the beam's width when the tween starts, after its delay.
Tween ShrinkWidth(Transform& beam, float seconds) {
    return Tween::Custom(beam, seconds, [&beam]() -> Timeline::Change {
        const float from = beam.LocalScale().x;
        // Reads the whole scale again at each step and replaces only x, so y and z keep their
        // current values. From width 1, t = 0.5 gives 0.55.
        return [&beam, from](float t) {
            Vec3 scale = beam.LocalScale();
            scale.x = Math::Lerp(from, ShrunkBeamWidth, t);
            beam.SetLocalScale(scale);
        };
    });
}

}

void LaserWallEffects::Describe(TypeBuilder<LaserWallEffects>& type) {
    type.Field("_scalers", &LaserWallEffects::_scalers)
        .Field("_particles", &LaserWallEffects::_particles)
        .Field("_animator", &LaserWallEffects::_animator)
        .Method("PlayParticles", &LaserWallEffects::PlayParticles)
        .Method("PlayRandomParticle", &LaserWallEffects::PlayRandomParticle);
}

void LaserWallEffects::ActivateVisualBlockers() {
    // A shrink still running or waiting out its delay would otherwise narrow the beams again after
    // this reset.
    KillBeamTweens();
    for (const Ref<Transform>& beam : _scalers)
        if (beam) beam->SetLocalScale(Vec3(1));
}

void LaserWallEffects::DeactivateVisualBlockers() {
    KillBeamTweens();
    if (_animator) _animator->SetTrigger("Pulsate");
    for (size_t i = 0; i < _scalers.size(); ++i) {
        if (!_scalers[i]) continue;
        // The delay follows the slot number, so an empty slot leaves a gap in the rhythm: slot 2
        // starts at 0.2 s and ends at 0.5 s, whether or not slot 1 is filled.
        _beamTweens.push_back(ShrinkWidth(*_scalers[i], BeamShrinkSeconds)
                                  .Ease(EEase::OutSine)
                                  .Delay(FirstBeamDelay + BeamDelayStep * static_cast<float>(i)));
    }
    PlayParticles();
}

void LaserWallEffects::ToggleVisuals(bool isActive) {
    if (isActive)
        ActivateVisualBlockers();
    else
        DeactivateVisualBlockers();
}

void LaserWallEffects::PlayParticles() {
    for (const Ref<ParticleSystem>& particle : _particles)
        if (particle) particle->Play();
}

void LaserWallEffects::PlayRandomParticle() {
    // There is nothing to pick from an empty list.
    if (_particles.empty()) return;
    if (const Ref<ParticleSystem>& particle = Random::Shared().Pick(_particles)) particle->Play();
}

void LaserWallEffects::KillBeamTweens() {
    for (const Tween& tween : _beamTweens) tween.Kill();
    _beamTweens.clear();
}

}
