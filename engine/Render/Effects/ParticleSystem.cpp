/*
 * Steps a particle simulation in the Effects phase and adds its living particles to the draw list
 * as copies of one mesh. Step moves the particles, in the world or in the entity's own space; Draw
 * only reads them, and Placement carries local ones to the world. Play, Stop and Clear reach the
 * whole family, while enabling and disabling act on this system's simulation alone.
 */
#include "engine/Render/Effects/ParticleSystem.h"

#include "engine/Render/Drawables/DrawList.h"
#include "engine/Render/Drawables/SoftShapes.h"
#include "engine/Scene/Loop.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

ENGINE_TYPE(ParticleSystem, Drawable);

namespace {

struct ParticleShapes {
    MeshData disc = SoftShapes::Disc(14, {{0.8f, 1}, {1, 0}});
    MeshData glow = SoftShapes::Disc(10, {{0.45f, 0.4f}, {1, 0}});
    MeshData square = SoftShapes::Square();
};

Global<ParticleShapes> particleShapes;

}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Field("settings", &ParticleSystem::settings)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("local", &ParticleSystem::local)
        .Field("shape", &ParticleSystem::shape)
        .Field("mesh", &ParticleSystem::mesh)
        .Field("facing", &ParticleSystem::facing)
        .Field("material", &ParticleSystem::material)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Play() {
    // A looping system that is under way is left alone, so a repeated call does not restart its
    // run; one that does not loop starts over.
    for (const Ref<ParticleSystem>& system : Family())
        if (!system->settings.loop || !system->IsPlaying()) system->_simulation.Play();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Family()) system->_simulation.Stop();
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Family()) system->_simulation.Clear();
}

void ParticleSystem::Draw(DrawList& list) const {
    if (Particles().empty()) return;
    list.AddLoose(material ? *material : SoftShapes::BlendedMaterial(), [&](MeshData& data) {
        for (const Particle& particle : Particles())
            data.Append(Shape(), Placement(particle, list.EyeRotation()), particle.ColorNow(settings));
    });
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    Loop::On(EPhase::Effects).SubscribeWhileEnabled(this, &ParticleSystem::Step);
    if (playOnEnable) _simulation.Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    _simulation.Stop();
    _simulation.Clear();
}

void ParticleSystem::Step() {
    if (!_simulation.IsAlive()) return;
    ParticleSimulation::Emitter emitter;
    // Local particles live in the entity's space, so their emitter stays at the origin, unturned.
    if (!local) emitter = {GetTransform().Position(), GetTransform().Rotation()};
    _simulation.Step(settings, emitter, Time::Delta());
}

const MeshData& ParticleSystem::Shape() const {
    if (mesh) return mesh->Data();
    if (shape == EParticleShape::Square) return particleShapes->square;
    return shape == EParticleShape::Glow ? particleShapes->glow : particleShapes->disc;
}

Mat4 ParticleSystem::Placement(const Particle& particle, Quat eyeRotation) const {
    const Vec3 position = local ? GetTransform().PointToWorld(particle.position) : particle.position;
    const Vec2 size = particle.SizeNow(settings) * (local ? GetTransform().Scale().x : 1);
    // A local entity's rotation moves only the particle's centre: the shape itself faces the eye,
    // or lies flat by its heading.
    const Quat turned = facing == EFacing::Up ? Math::FromEuler({90, particle.heading, 0}) : eyeRotation;
    const Mat4 rotation = glm::mat4_cast(turned * Math::AngleAxis(-particle.angle, Axis::Forward));
    // Scaled, then turned, then moved, so that the angle does not skew a particle of unequal
    // sides. Depth takes the width's factor: a size of {2, 1} scales x and z by 2 and y by 1.
    return glm::scale(glm::translate(Mat4(1), position) * rotation, Vec3(size, size.x));
}

}
