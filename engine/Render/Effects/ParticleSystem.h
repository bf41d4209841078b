#pragma once

#include "engine/Render/Assets/Mesh.h"
#include "engine/Render/Drawables/Drawable.h"
#include "engine/Render/Effects/Facing.h"
#include "engine/Render/Effects/ParticleSimulation.h"

namespace Engine {

enum class EParticleShape { Disc, Glow, Square };
ENGINE_ENUM(EParticleShape, Disc, Glow, Square);

/// Particles in the world. Playing, stopping and clearing reach the systems below it too; disabling stops and clears.
class ParticleSystem final : public Drawable {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts a run from its beginning, unless it loops and is under way.
    void Play();
    /// Living particles stay.
    void Stop();
    void Clear();
    /// Whether a run is under way. Particles may outlive it.
    bool IsPlaying() const { return _simulation.IsEmitting(); }
    std::span<const Particle> Particles() const { return _simulation.Particles(); }

    void Draw(DrawList& list) const override;

    ParticleSettings settings;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Step();
    std::vector<Ref<ParticleSystem>> Family() const { return GetEntity().GetComponentsBelow<ParticleSystem>(); }
    const MeshData& Shape() const;
    /// From the particle's shape to the world.
    Mat4 Placement(const Particle& particle, Quat eyeRotation) const;

    bool playOnEnable = true;
    /// Whether particles move along with the entity after their birth.
    bool local = false;
    EParticleShape shape = EParticleShape::Disc;
    /// In place of `shape`: about one unit across, with its top towards y and its front towards -z.
    Ref<Mesh> mesh;
    EFacing facing = EFacing::Camera;
    Ref<Material> material;
    ParticleSimulation _simulation;
};

}
