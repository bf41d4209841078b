/*
 * Declares the gun's settings together with the running state that its burst rhythm works on.
 */
#pragma once

#include "engine/Animation/Animator.h"
#include "game/Game/Objects/Shooting/BurstRhythm.h"

namespace Ostrand::Game {

class CannonBullet;

enum class AutomaticGunState { None, BetweenBursts, InsideBurst };
ENGINE_ENUM(AutomaticGunState, None, BetweenBursts, InsideBurst);

/// A fixed gun of the level: it fires bursts of bullets along its forward axis for as long as the level runs.
class AutomaticGun final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AutomaticGun>& type);

    static constexpr std::string_view AnimTrigger_Shoot = "Shoot";

    AutomaticGunState State() const { return _state; }
    void SetState(AutomaticGunState state);
    void Shoot();
    void CreateBullet(Engine::Vec3 pos, Engine::Vec3 dir);

private:
    // Built anew for each call and holding references to this gun's fields, so changes made
    // through it outlast it. The order of the values must match the members of BurstRhythm.
    BurstRhythm<AutomaticGunState> Rhythm() {
        return {
            _state, _timeCounter, _bulletCounter, _delayBetweenShotsInABurst, _delayBetweenBursts, _numOfShotsInABurst};
    }
    void OnCreate() override;
    void OnFrame() override;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<CannonBullet> bullet;
    Engine::Ref<Engine::Transform> _bulletCreationTr;
    Engine::Ref<Engine::Transform> _bulletParent;
    float _initialShootingDelay = 0.3f;
    // The count is lowered after the shot is decided, so zero or less still gives one shot per
    // burst.
    int _numOfShotsInABurst = 3;
    float _delayBetweenShotsInABurst = 0.2f;
    float _delayBetweenBursts = 1;
    bool _isActive = true;

    // In None the wait still runs down, but no shot is fired.
    AutomaticGunState _state = AutomaticGunState::None;
    float _timeCounter = 0;
    // Shots left in the current burst, refilled on entering BetweenBursts.
    int _bulletCounter = 0;
};

}
