#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

class ParticleSystem;
class TrailRenderer;

}

namespace Ostrand::Game {

/// Lays the trail only while the cat moves: a standing cat leaves nothing behind.
class TrailEmitter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TrailEmitter>& type);

    /// The cat's movement animation speed at or below which the trail stops.
    float SpeedThreshold() const { return speedThreshold; }
    bool IsEmitting() const { return _isEmitting; }

private:
    void OnCreate() override;
    void SetEmitting(bool isEmitting);

    /// Either effect may be left out; one on this entity stands in for it.
    Engine::Ref<Engine::TrailRenderer> trailRenderer;
    Engine::Ref<Engine::ParticleSystem> particles;
    float speedThreshold = 0.05f;
    bool _isEmitting = true;
};

}
