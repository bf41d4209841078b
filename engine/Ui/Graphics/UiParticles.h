#pragma once

#include "engine/Render/Effects/ParticleSimulation.h"
#include "engine/Ui/Graphics/Graphic.h"
#include "engine/Ui/Graphics/Sprite.h"

namespace Engine {

/// Particles on a canvas, from its pivot and in its own units, on real time. Without a sprite they are plain scraps.
class UiParticles final : public Graphic {
public:
    static void Describe(TypeBuilder<UiParticles>& type);

    /// When a run is over and its last particle is gone, but not after `Clear`.
    Event<> OnLastParticleFinished;

    /// Starts a run from its beginning. Living particles stay, as they do when it stops.
    void Play() { _simulation.Play(); }
    void Stop() { _simulation.Stop(); }
    void Clear() { _simulation.Clear(); }
    bool IsPlaying() const { return _simulation.IsAlive(); }
    ParticleSettings& Settings() { return particles; }
    void SetSprite(Ref<Sprite> value) { sprite = value; }
    /// Where the particles fly to, on any canvas.
    void SetAttractor(Ref<Transform> value) { attractor = value; }

    bool HasInk() const override { return Graphic::HasInk() && !_simulation.Particles().empty(); }
    void Paint(Painter& painter) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    ParticleSettings particles;
    Ref<Sprite> sprite;
    Ref<Transform> attractor;
    bool playOnEnable = false;
    ParticleSimulation _simulation;
};

}
