#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Render/Effects/ParticleSystem.h"
#include "engine/Scene/Layer.h"
#include "framework/Audio/AudioDefinitions.h"

namespace Ostrand::PetCare {

class PetCareSystem;

/// Marks where a level's food bag stands.
class PetFoodBagPlaceHolder final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetFoodBagPlaceHolder>&) {}
};

/// A bag of kitten food in a level: the cat takes it by walking into it.
class PetFoodBag final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetFoodBag>& type);

    static constexpr std::string_view CatTag = "Cat";

    void PlayAndUnparentGrabParticle();
    void Disappear();
    bool IsDisappearing() const { return _isDisappearing; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Entity> _collectHintRootTr;
    Engine::Ref<Engine::ParticleSystem> _grabParticle;
    Velmor::Audio::Sfx munchSfx;
    bool _isDisappearing = false;
};

/// A "+1" that floats up and goes.
class PetBagPlusOne final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetBagPlusOne>&) {}

private:
    void OnFirstFrame() override;
};

/// Shows its part of the level only while the level is the kitten's rescue level.
class PetRescueLevelLogic final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetRescueLevelLogic>& type);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Engine::Ref<Engine::Entity> KittyRescuePart;
};

/// Shows its part of the level only while the kitten waits to be rescued, as a foretaste of the rescue level.
class PetTrappedLevelLogic final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetTrappedLevelLogic>& type);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Engine::Ref<Engine::Entity> trappedPart;
    Engine::Ref<Engine::Animator> kittyAnimator;
};

/// The kitten's cage, which opens once when the cat touches it.
class PetCage final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetCage>& type);

    Engine::Event<> Event_OnKittyCageUnlock;

    void Unlock();
    bool IsUnlocked() const { return _isUnlocked; }

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void ShowUnlockEffects();

    Engine::LayerMask _layerMask;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Entity> _goUnlockFX;
    Velmor::Audio::Sfx shortSuccessSfx;
    Velmor::Audio::Sfx cageOpenSfx;
    bool _isUnlocked = false;
};

enum class PetState { Trapped, JustFreed, Normal };
ENGINE_ENUM(PetState, Trapped, JustFreed, Normal);

/// The kitten in a level: sad in its cage, then free, following the cat on a way around the walls.
class Pet final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Pet>& type);

    void SetState(PetState state);
    void FreeKittyNow(Engine::Ref<Engine::Transform> followTarget);
    void SetMoveFollowTarget(Engine::Ref<Engine::Transform> target);
    PetState CurrentState() const { return _currentState; }
    /// The floor points that it walks through to reach its target.
    const std::vector<Engine::Vec3>& Path() const { return _path; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void UpdateDestination();
    void Walk();

    Engine::Ref<Engine::Animator> _animator;
    float _freeingDuration = 0.7f;
    float speed = 3.5f;
    float stoppingDistance = 1.2f;
    float turnSpeed = 10;
    Engine::LayerMask obstacles;
    PetState _currentState = PetState::Trapped;
    Engine::Ref<Engine::Transform> _moveTarget;
    bool _isMoveTargetNull = true;
    std::vector<Engine::Vec3> _path;
    float _repathTimer = 0;
    float _speed = 0;
};

/// Frees the kitten when its cage opens, to follow the cat.
class PetUnlockLogic final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetUnlockLogic>& type);

private:
    void OnFirstFrame() override;
    void HandleUnlock();

    Engine::Ref<PetCage> petCage;
    Engine::Ref<Pet> pet;
};

}
