#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Render/Effects/ParticleSystem.h"

namespace Ostrand::Game {

/// The look of live wires: they grow out of a line with sparks when played and shrink back when stopped. Level content
/// drives it, calling `Initialize` before the rest.
class ElectricityEffects final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ElectricityEffects>& type);

    /// Takes the first wire's scale as the live one and starts every wire shrunk to a line.
    void Initialize();
    void Play() { PlayWireVisuals(); }
    void Stop() { StopWireVisuals(); }

    void GetWireScale();
    void ShowVisuals();
    void ResetVisuals();
    void PlayWireVisuals();
    void StopWireVisuals();
    void PlayParticles();
    void StopParticles();

private:
    /// The first three wires, scaling together.
    void AnimateWires(Engine::Vec3 scale, float seconds);

    Engine::Ref<Engine::Entity> _activatablePart;
    std::vector<Engine::Ref<Engine::Transform>> _wires;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
    Engine::Vec3 _activeWireScale{1};
    Engine::Vec3 _inactiveWireScale{0, 0, 1};
    Engine::Tween _visualSequence;
};

}
