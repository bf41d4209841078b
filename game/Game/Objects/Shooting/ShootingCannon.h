#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Render/Effects/LineRenderer.h"
#include "engine/Scene/Layer.h"
#include "game/Game/Objects/Shooting/BurstRhythm.h"

namespace Ostrand::Game {

class CannonBullet;
class PlayerMovementController;

enum class ShootingCannonState { None, BetweenBursts, InsideBurst };
ENGINE_ENUM(ShootingCannonState, None, BetweenBursts, InsideBurst);

/// The cannon that the cat carries once it has taken the pickup: it fires bursts while the cat stands still.
class ShootingCannon final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShootingCannon>& type);

    static constexpr std::string_view AnimTrigger_Shoot = "Shoot";
    static constexpr std::string_view AnimName_Show = "Show";

    /// Raised when any cannon is switched on.
    static inline Engine::GlobalEvent<> Event_OnShootingActive;

    /// Switches the cannon on, once; `tankAnimator` is the cat's animator of the cannon.
    void ActivateIt(Engine::Animator& tankAnimator);
    bool IsActivated() const { return _isActivated; }

    ShootingCannonState State() const { return _state; }
    void SetState(ShootingCannonState state);
    void Shoot();
    void CreateBullet(Engine::Vec3 pos, Engine::Vec3 dir);

    /// The cat is steered: the cannon holds its fire.
    void PlayerMovement(Engine::Vec2 normalizedAxis);
    /// The cat stands still: the burst goes on with the shots that it has left.
    void PlayerStopped();

private:
    BurstRhythm<ShootingCannonState> Rhythm() {
        return {
            _state, _timeCounter, _bulletCounter, _delayBetweenShotsInABurst, _delayBetweenBursts, _numOfShotsInABurst};
    }
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override { UpdateAimingLine(); }

    void UpdateAimingLine();

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<CannonBullet> bullet;
    Engine::Ref<Engine::Transform> _bulletCreationTr;
    float _initialShootingDelay = 0.3f;
    int _numOfShotsInABurst = 3;
    float _delayBetweenShotsInABurst = 0.2f;
    float _delayBetweenBursts = 1;
    Engine::LayerMask layerMask;
    Engine::Ref<PlayerMovementController> playerMovement;
    Engine::Ref<Engine::LineRenderer> line;
    float aimingLineMaxLength = 6;

    bool _isActivated = false;
    Engine::Ref<Engine::Animator> _tankAnimator;
    ShootingCannonState _state = ShootingCannonState::None;
    float _timeCounter = 0;
    int _bulletCounter = 0;
};

}
