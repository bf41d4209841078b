/*
 * Runs a particle simulation on a canvas and draws its particles as turned rectangles.
 * `OnLateFrame` advances the simulation while it is alive, and `Paint` only reads it, sharing one
 * rasterised sprite among all particles.
 */
#include "engine/Ui/Graphics/UiParticles.h"

#include "engine/Ui/Graphics/Painter.h"

namespace Engine {

ENGINE_TYPE(UiParticles, Graphic);

void UiParticles::Describe(TypeBuilder<UiParticles>& type) {
    type.Field("particles", &UiParticles::particles)
        .Field("sprite", &UiParticles::sprite)
        .Field("attractor", &UiParticles::attractor)
        .Field("playOnEnable", &UiParticles::playOnEnable)
        .Method("Play", &UiParticles::Play)
        .Method("Stop", &UiParticles::Stop)
        .Method("Clear", &UiParticles::Clear);
}

void UiParticles::Paint(Painter& painter) const {
    // Relative to the width, so a particle's size is its width: a sprite of 20 x 10 gives (1,
    // 0.5).
    const Vec2 shape = sprite ? sprite->Size() / sprite->Size().x : Vec2(1);
    const AtlasPart* part = sprite ? &painter.PartFor(*sprite, shape * particles.size.y) : nullptr;
    for (const Particle& particle : _simulation.Particles()) {
        const Vec2 half = particle.SizeNow(particles) * shape / 2.0f;
        const Rect rect = Rect::FromMinMax(Vec2(particle.position) - half, Vec2(particle.position) + half);
        const Color shade = particle.ColorNow(particles) * GetColor();
        if (part)
            painter.Draw(rect, *part, shade, particle.angle);
        else
            painter.Draw(rect, nullptr, {}, shade, particle.angle);
    }
}

void UiParticles::OnEnable() {
    if (playOnEnable) Play();
}

void UiParticles::OnDisable() {
    Stop();
    Clear();
}

void UiParticles::OnLateFrame() {
    // Tested before and after the step, so the event is raised only when a step itself ends the
    // run. After `Clear` this returns early.
    if (!IsPlaying()) return;
    ParticleSimulation::Emitter emitter{.isFlat = true};
    // The attractor may be on another canvas, so its origin goes to the screen first and from
    // there into this rectangle's units.
    if (attractor)
        emitter.attractor = Vec3(GetRect().ScreenToLocal(Projection::Of(attractor->GetEntity()).ToScreen(Vec2(0))), 0);
    _simulation.Step(particles, emitter, Time::RealDelta());
    if (!IsPlaying()) OnLastParticleFinished();
}

}
