#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Animation/Curve.h"
#include "engine/Animation/Tween.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/RigidBody.h"
#include "engine/Render/Effects/ParticleSystem.h"
#include "engine/Scene/Component.h"
#include "game/Core/Actors/IPlayer.h"
#include "game/Core/Actors/KillAttemptValidator.h"
#include "game/Core/Actors/PlayerPositionProvider.h"
#include "game/Core/Levels/LevelFailReason.h"

namespace Ostrand::Game {

class Police;
class ShootingCannon;
class Teleport_Enter;
class Teleport_Exit;
class BreakableWall;
class PlayerCosmeticsController;
class PlayerMovementController;
class PlayerSafeArea;

enum class EPlayerState { None, Normal, Caught, Electrocuted, Teleporting, HitByBullet };
ENGINE_ENUM(EPlayerState, None, Normal, Caught, Electrocuted, Teleporting, HitByBullet);

/// The phases of a teleport: into the entrance, gone, and out of the exit.
enum class ETeleportingSubstate { None, Start, Going, ComingBack };
ENGINE_ENUM(ETeleportingSubstate, None, Start, Going, ComingBack);

/// The states of the cat's animator, by name.
enum class EPlayerAnimationName {
    IdleMove,
    Catched,
    Electrized,
    Teleport,
    IdleMoveToHidden,
    HiddenToIdleMove,
    HitByBullet
};
ENGINE_ENUM(EPlayerAnimationName, IdleMove, Catched, Electrized, Teleport, IdleMoveToHidden, HiddenToIdleMove,
            HitByBullet);

/// The cat that the player steers through a level. Every level holds one; the level's things reach it through
/// `Instance`. Each loss is told to the current level controller, once, while the level runs.
class Player final : public Engine::Component, public Core::IPlayer, public Core::IPlayerPositionProvider {
public:
    static void Describe(Engine::TypeBuilder<Player>& type);

    static constexpr float ImmunityCooldown = 3;
    static constexpr std::string_view PlayerDefaultLayer = "Cat";
    static constexpr std::string_view PlayerImmunityLayer = "CatImmuneToGuards";

    /// The cat that was created last; empty once it is destroyed with its scene.
    static Engine::Ref<Player> Instance() { return *instance; }
    /// The cat that this collider, or the body that it is part of, belongs to; empty for anything else.
    static Engine::Ref<Player> Of(const Engine::Collider& collider);

    PlayerMovementController& PlayerMovement() const { return *playerMovement; }
    EPlayerState CurState() const { return _curState; }
    bool IsBig() const { return _isBig; }
    bool IsBusy() const { return _isBusy; }
    bool IsHidingBoxFeatureEnabled() const { return _isHidingBoxFeatureEnabled; }
    bool IsCurrentlyHidingInBox() const { return _isCurrentlyHidingInBox; }
    bool IsInsideCabinet() const { return _isInsideCabinet; }
    bool IsShootingCannonActive() const { return _isShootingCannonActive; }
    ETeleportingSubstate TeleportingSubstate() const { return _teleportingSubstate; }
    Engine::Vec3 Position() const override;
    Engine::Vec3 Forward() const override;

    // Losses; each is ignored unless the level runs normally.
    void SetCaught(Police& guard);
    void SetElectrocuted();
    void SetHitByBullet();
    /// Into `enter`, and out of `exit` a moment later.
    void StartTeleporting(Teleport_Enter& enter, Teleport_Exit& exit);

    void PausePlayerMovement();
    void ResumePlayerMovement();
    /// Back on its feet where it stands, held for a moment and then immune to guards for a while.
    void SetUpRespawn();
    void SetEnteredACabinet();
    void SetExitedACabinet();
    void SetScaleForCabinet();
    void ResetScaleFromCabinet();
    void SetCatFoodIsEaten(bool isInstant);
    void SetHidingBoxFeatureEnabled();
    /// The cat takes its cannon, once, and wears the plain skin with it.
    void SetShootingCannonActive();
    void ResetForChallengeLevelRoom(bool isShootingEnabled, bool isHidingEnabled, bool hasEatenFood);

    bool IsInTheSafeArea() const { return !_currentActiveSafeAreas.empty(); }
    void TryAddActiveSafeArea(PlayerSafeArea& area);
    void TryRemoveActiveSafeArea(PlayerSafeArea& area);

    /// What the level asks of the cat's looks, for the rest of the level.
    PlayerCosmeticsController& CosmeticsController() const { return *cosmeticsController; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollision(const Engine::Collision& collision) override;

    void StartState(EPlayerState state);
    void StopCurrentState();
    void PlayAnim(EPlayerAnimationName name);
    void HandlePlayerMove(Engine::Vec2 normalizedAxis);
    void HandlePlayerMoveFinish();
    Engine::Vec3 AroundCorner(Engine::Vec3 push) const;
    void Turn();
    void UpdateMoveSpeed();
    void UpdateHidingBox();
    void StartHidingInBox();
    void StopHidingInBox();
    void ChangeMeshSize(float size, float duration, const Engine::Curve& curve);
    float NormalSize() const { return _isBig ? _bigSizeCoef : 1.0f; }
    void SpawnCaptureEffect();
    void HandleImmunity(Core::ECatThreatState& state, float killAnimationDelay);
    Engine::Routine Co_Immunity(float cooldown);
    void HandleLevelSuccess();
    /// The cannon is worn over the plain coat.
    void OverrideCatSkinByDefaultSkin();
    void UpdateTeleporting();
    void PlaceAtFloorPointOf(const Engine::Transform& target);
    void HoldBodyForTeleport(bool isHeld);

    // Tuning.
    float _maxMoveSpeed = 0.8f;
    float _maxRotationSpeed = 14;
    float _bigSizeCoef = 1.4f;
    float _pawParticleNormalStartSize = 0.23f;
    float _caughtEffectsDelay = 0.7f;
    float bumpParticleCooldown = 0.5f;
    /// With the cannon the cat turns slowly, so that it can aim.
    bool _isTankRotationLinear = true;
    float _maxTankRotationCap = 0.3f;
    float _maxTankRotationLinearSpeed = 300;
    float _teleportStartMaxTime = 0.16f;
    float _teleportGoingMaxTime = 0.12f;
    float _teleportComingBackMaxTime = 0.12f;
    float _teleportPosLerpSpeed = 12;

    // Filled in with the cat.
    Engine::Ref<PlayerMovementController> playerMovement;
    Engine::Ref<PlayerCosmeticsController> cosmeticsController;
    Engine::Ref<ShootingCannon> _shootingCannon;
    Engine::Ref<Engine::Animator> _tankAnimator;
    Engine::Ref<Engine::Entity> _tankMeshObj;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Transform> _model;
    Engine::Ref<Engine::RigidBody> _rigid;
    Engine::Ref<Engine::CapsuleCollider> _collider;
    Engine::Ref<Engine::Entity> _catFoodEffectRootObj;
    Engine::Curve _defaultAnimationCurve;
    Engine::Curve _catFoodGrowthCurve;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _pawParticles;
    Engine::Ref<Engine::Animator> _hidingBoxAnimator;
    Engine::Ref<Engine::Entity> hidingBox;
    Engine::Ref<Engine::Entity> bumpEffect;
    Engine::Ref<Engine::Entity> captureEffect;
    Engine::Ref<Engine::Entity> spawnIndicator;
    Engine::Ref<Engine::Entity> reviveSpawnVFX;
    Engine::Ref<Engine::Entity> immunityVFX;

    EPlayerState _curState = EPlayerState::None;
    bool _isBig = false;
    bool _isBusy = false;
    bool _isHidingBoxFeatureEnabled = false;
    bool _isCurrentlyHidingInBox = false;
    bool _isInsideCabinet = false;
    bool _isShootingCannonActive = false;
    bool _isCatMovedByPlayerInLastUpdate = false;
    bool isBumpParticleOnCooldown = false;
    bool _isImmune = false;
    Engine::Quat _targetLookRotation{1, 0, 0, 0};
    Engine::Vec3 _previousPos{0};
    float _moveAnimSpeed = 0;
    float _currentTankRotationCap = 0;
    float _colliderOriginalRadius = 0;
    float _colliderOriginalCenterY = 0;
    std::vector<Engine::Ref<PlayerSafeArea>> _currentActiveSafeAreas;
    Engine::Ref<Police> _catchingGuard;
    Engine::Tween _sizeTween;
    Engine::RoutineHandle _immunityRoutine;

    // Teleporting.
    ETeleportingSubstate _teleportingSubstate = ETeleportingSubstate::None;
    float _timeCounter = 0;
    Engine::Ref<Teleport_Enter> _teleportEnter;
    Engine::Ref<Teleport_Exit> _teleportExit;
    bool _isBodyHeldForTeleport = false;
    bool _wasKinematicBeforeTeleport = false;
    std::vector<Engine::Ref<BreakableWall>> _sceneWalls;

    static inline Engine::Global<Engine::Ref<Player>> instance;
};

}
