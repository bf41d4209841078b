/*
 * Holds four independent components for level pieces: a conveyor belt, a timed self-disabler, a
 * one-time transform change and a trigger sound. They share no state. In the belt, trigger entries
 * and exits maintain the list of bodies, the physics step pushes those bodies, and the frame
 * update only scrolls the stripes.
 */
#include "game/Game/Objects/Level/LevelComponents.h"

#include "game/Game/Objects/Props/PropCues.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(ConveyorBelt, Component);
ENGINE_TYPE(AutoDisableSelf, Component);
ENGINE_TYPE(InitializeWithTransformation, Component);
ENGINE_TYPE(PlaySoundOnTriggerEnter, Component);

void ConveyorBelt::Describe(TypeBuilder<ConveyorBelt>& type) {
    type.Field("rend", &ConveyorBelt::rend)
        .Field("_layerMask", &ConveyorBelt::_layerMask)
        .Field("_speed", &ConveyorBelt::_speed)
        .Field("_textureOffsetSpeedCoef", &ConveyorBelt::_textureOffsetSpeedCoef);
}

void ConveyorBelt::OnCreate() {
    // The stripes keep their size however long the belt is.
    if (rend) rend->OwnMaterial().textureScale = {1, GetTransform().LocalScale().z};
}

void ConveyorBelt::OnFrame() {
    _textureOffsetTimeCounter += _speed * _textureOffsetSpeedCoef * Time::Delta();
    // Wrapping keeps the counter small: 1.02 becomes 0.02. One subtraction is enough as long as a
    // single frame adds less than 1.
    if (_textureOffsetTimeCounter > 1) _textureOffsetTimeCounter -= 1;
    if (rend) rend->OwnMaterial().textureOffset = {0, -_textureOffsetTimeCounter};
}

void ConveyorBelt::OnPhysicsStep() {
    // The push is a change of velocity per physics step, so it builds up: at _speed 1 a body gains
    // 1 unit per second over each second, before friction or other forces.
    const Vec3 push = GetTransform().Forward() * (_speed * Time::PhysicsDelta);
    for (size_t i = 0; i < _rigidsInside.size();) {
        // Bodies that no longer exist are dropped here. The index stays put after an erase,
        // because the next body slides into the same slot.
        if (!_rigidsInside[i]) {
            _rigidsInside.erase(_rigidsInside.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        _rigidsInside[i]->AddForce(push, EForceMode::VelocityChange);
        ++i;
    }
}

void ConveyorBelt::OnTriggerEnter(Collider& other) {
    if (!_layerMask.Contains(other.GetLayer())) return;
    const Ref<RigidBody> body = other.Body();
    // A body with several colliders enters several times; it is listed once so that it is pushed
    // once per step.
    if (body && std::ranges::count(_rigidsInside, body) == 0) _rigidsInside.push_back(body);
}

void ConveyorBelt::OnTriggerExit(Collider& other) {
    if (!_layerMask.Contains(other.GetLayer())) return;
    std::erase(_rigidsInside, other.Body());
}

void AutoDisableSelf::Describe(TypeBuilder<AutoDisableSelf>& type) {
    type.Field("delay", &AutoDisableSelf::delay);
}

void AutoDisableSelf::OnEnable() {
    // Ends a countdown left from an earlier enable, which could otherwise switch the entity off
    // before the new delay has passed.
    StopRoutines();
    Run(DisableLater());
}

Routine AutoDisableSelf::DisableLater() {
    co_await Seconds(delay);
    GetEntity().SetActive(false);
}

void InitializeWithTransformation::Describe(TypeBuilder<InitializeWithTransformation>& type) {
    type.Field("applyRotation", &InitializeWithTransformation::applyRotation)
        .Field("applyOffset", &InitializeWithTransformation::applyOffset)
        .Field("applyScale", &InitializeWithTransformation::applyScale)
        .Field("eulerRotation", &InitializeWithTransformation::eulerRotation)
        .Field("offset", &InitializeWithTransformation::offset)
        .Field("scale", &InitializeWithTransformation::scale)
        .Field("initDelaySeconds", &InitializeWithTransformation::initDelaySeconds)
        .Field("worldSpace", &InitializeWithTransformation::worldSpace);
}

void InitializeWithTransformation::OnFirstFrame() {
    // A delay of zero or less applies the change within the first frame itself.
    if (initDelaySeconds > 0)
        Run(InitializeLater());
    else
        Initialize();
}

Routine InitializeWithTransformation::InitializeLater() {
    co_await Seconds(initDelaySeconds);
    Initialize();
}

// The offset is added to the current position, while rotation and scale are replaced. A second
// call would therefore move the entity again but leave its rotation and scale as they were.
void InitializeWithTransformation::Initialize() {
    Transform& transform = GetTransform();
    if (worldSpace) {
        if (applyOffset) transform.SetPosition(transform.Position() + offset);
        if (applyRotation) transform.SetEuler(eulerRotation);
        if (applyScale) {
            // Without a parent the world scale is the local one.
            const Ref<Entity> parent = GetEntity().Parent();
            const Vec3 parentScale = parent ? parent->GetTransform().Scale() : Vec3(1);
            // Dividing by the parent's scale makes the result come out at the requested world
            // scale: 2 under a parent of scale 4 gives a local scale of 0.5.
            transform.SetLocalScale(scale / parentScale);
        }
    } else {
        if (applyOffset) transform.SetLocalPosition(transform.LocalPosition() + offset);
        if (applyRotation) transform.SetLocalEuler(eulerRotation);
        if (applyScale) transform.SetLocalScale(scale);
    }
}

void PlaySoundOnTriggerEnter::Describe(TypeBuilder<PlaySoundOnTriggerEnter>& type) {
    type.Field("sfxToPlay", &PlaySoundOnTriggerEnter::sfxToPlay)
        .Field("_layerMask", &PlaySoundOnTriggerEnter::_layerMask);
}

void PlaySoundOnTriggerEnter::OnTriggerEnter(Collider& other) {
    if (_layerMask.Contains(other.GetLayer())) PlayPropSound(sfxToPlay);
}

}
