/*
 * Switches a trail renderer and a particle system on and off with the player's speed. Speed events
 * arrive through the subscription made in OnCreate, and SetEmitting passes on changes of state
 * only.
 */
#include "game/Systems/TrailSystem/TrailEmitter.h"

#include "engine/Render/Effects/ParticleSystem.h"
#include "engine/Render/Effects/TrailRenderer.h"
#include "game/Core/Events/PlayerEvents.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(TrailEmitter, Component);

void TrailEmitter::Describe(TypeBuilder<TrailEmitter>& type) {
    type.Field("trailRenderer", &TrailEmitter::trailRenderer)
        .Field("particles", &TrailEmitter::particles)
        .Field("speedThreshold", &TrailEmitter::speedThreshold);
}

void TrailEmitter::OnCreate() {
    if (!trailRenderer) trailRenderer = GetEntity().GetComponent<TrailRenderer>();
    if (!particles) particles = GetEntity().GetComponent<ParticleSystem>();
    // The comparison is strict: with a threshold of 0.05, a speed of 0.05 stops the trail and 0.06
    // starts it.
    Core::PlayerEvents::OnPlayerSpeedChanged.Subscribe(this,
                                                       [this](float speed) { SetEmitting(speed > speedThreshold); });
}

void TrailEmitter::SetEmitting(bool isEmitting) {
    // Repeated speeds on one side of the threshold end here, so the particles are not restarted at
    // each event. The flag starts as true, which lets the first slow speed through to stop both
    // effects.
    if (std::exchange(_isEmitting, isEmitting) == isEmitting) return;
    if (trailRenderer) trailRenderer->emitting = isEmitting;
    if (particles) isEmitting ? particles->Play() : particles->Stop();
}

}
