#pragma once

#include "engine/Physics/RigidBody.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "framework/Audio/AudioDefinitions.h"

namespace Ostrand::Game {

/// A belt that carries the bodies on it along its forward axis, with stripes that run at its speed.
class ConveyorBelt final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ConveyorBelt>& type);

    const std::vector<Engine::Ref<Engine::RigidBody>>& RigidsInside() const { return _rigidsInside; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Ref<Engine::MeshRenderer> rend;
    Engine::LayerMask _layerMask;
    float _speed = 1;
    float _textureOffsetSpeedCoef = 1;
    std::vector<Engine::Ref<Engine::RigidBody>> _rigidsInside;
    float _textureOffsetTimeCounter = 0;
};

/// Switches its entity off a while after each time it is switched on.
class AutoDisableSelf final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AutoDisableSelf>& type);

private:
    void OnEnable() override;
    Engine::Routine DisableLater();

    float delay = 1;
};

/// Moves, turns or scales its entity once, when the level starts or a little later.
class InitializeWithTransformation final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<InitializeWithTransformation>& type);

    void Initialize();

private:
    void OnFirstFrame() override;
    Engine::Routine InitializeLater();

    bool applyRotation = false;
    bool applyOffset = false;
    bool applyScale = false;
    Engine::Vec3 eulerRotation{0};
    Engine::Vec3 offset{0};
    Engine::Vec3 scale{1};
    float initDelaySeconds = 0;
    bool worldSpace = true;
};

/// Plays a sound when something of the given layers walks in.
class PlaySoundOnTriggerEnter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlaySoundOnTriggerEnter>& type);

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Velmor::Audio::Sfx sfxToPlay;
    Engine::LayerMask _layerMask;
};

}
