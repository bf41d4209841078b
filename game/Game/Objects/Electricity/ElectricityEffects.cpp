/*
 * Scales wires between a live size and a flat line, and starts or stops particles along with them.
 * Initialize stores both sizes and flattens the wires; Play and Stop then animate towards one size
 * or the other. They share one sequence, so the later call replaces a motion still under way.
 */
#include "game/Game/Objects/Electricity/ElectricityEffects.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(ElectricityEffects, Component);

namespace {

constexpr size_t AnimatedWires = 3;
constexpr float GrowSeconds = 0.22f;
constexpr float ShrinkSeconds = 0.15f;

}

void ElectricityEffects::Describe(TypeBuilder<ElectricityEffects>& type) {
    type.Field("_activatablePart", &ElectricityEffects::_activatablePart)
        .Field("_wires", &ElectricityEffects::_wires)
        .Field("_particles", &ElectricityEffects::_particles)
        .Method("Initialize", &ElectricityEffects::Initialize)
        .Method("Play", &ElectricityEffects::Play)
        .Method("Stop", &ElectricityEffects::Stop);
}

// The scale must be read before the reset overwrites it. A second call on flattened wires would
// store the flat scale as the live one.
void ElectricityEffects::Initialize() {
    GetWireScale();
    ShowVisuals();
    ResetVisuals();
}

void ElectricityEffects::GetWireScale() {
    // Without a first wire, the default scales from the header stay in use.
    if (_wires.empty() || !_wires.front()) return;
    _activeWireScale = _wires.front()->LocalScale();
    // Only the z extent is kept: a live scale of (0.5, 0.5, 2) gives (0, 0, 2).
    _inactiveWireScale = {0, 0, _activeWireScale.z};
}

void ElectricityEffects::ShowVisuals() {
    if (_activatablePart) _activatablePart->SetActive(true);
}

void ElectricityEffects::ResetVisuals() {
    for (const Ref<Transform>& wire : _wires)
        if (wire) wire->SetLocalScale(_inactiveWireScale);
}

void ElectricityEffects::PlayWireVisuals() {
    PlayParticles();
    AnimateWires(_activeWireScale, GrowSeconds);
}

void ElectricityEffects::StopWireVisuals() {
    StopParticles();
    AnimateWires(_inactiveWireScale, ShrinkSeconds);
}

void ElectricityEffects::PlayParticles() {
    for (const Ref<ParticleSystem>& particle : _particles)
        if (particle) particle->Play();
}

void ElectricityEffects::StopParticles() {
    for (const Ref<ParticleSystem>& particle : _particles)
        if (particle) particle->Stop();
}

void ElectricityEffects::AnimateWires(Vec3 scale, float seconds) {
    // The old sequence is ended first, or two would pull the same wires towards different scales.
    _visualSequence.Kill();
    _visualSequence = Tween::Sequence(*this);
    bool isFirst = true;
    // Counts slots, not wires: an empty slot among the first three is skipped, and the fourth wire
    // does not take its place.
    for (size_t i = 0; i < std::min(AnimatedWires, _wires.size()); ++i) {
        if (!_wires[i]) continue;
        const Tween wire = Tween::ScaleTo(*_wires[i], scale, seconds).Ease(EEase::InExpo);
        // The first wire present opens the sequence and the others join it to run together. The
        // index cannot decide this, as slot 0 may be empty.
        if (std::exchange(isFirst, false))
            _visualSequence.Append(wire);
        else
            _visualSequence.Join(wire);
    }
}

}
