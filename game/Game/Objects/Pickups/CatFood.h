#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Render/Effects/ParticleSystem.h"
#include "framework/Audio/AudioDefinitions.h"

namespace Ostrand::Game {

/// A bowl of food that makes the cat big. Once one is eaten, every bowl of the level goes.
class CatFood final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CatFood>& type);

    /// Plays out and goes, once; the cat calls it on every bowl when it grows.
    void Disappear();
    bool IsDisappearing() const { return _isDisappearing; }

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::ParticleSystem> _flareParticle;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _idleParticles;
    Velmor::Audio::Sfx munchSfx;
    bool _isDisappearing = false;
};

}
