#pragma once

#include "engine/Physics/Physics.h"
#include "engine/Scene/Component.h"

namespace Ostrand::Game {

class BreakableWallPart;

/// A bullet of a gun or of the cat's cannon. It flies in the horizontal plane and, each physics step, reacts to what
/// its sweep meets by that thing's tag: it shoots guards, switches buttons, breaks walls, pushes loose things, hits
/// the cat, passes portals, and bounces off the rest a limited number of times.
class CannonBullet final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CannonBullet>& type);

    /// How long a bullet lives at most.
    static constexpr float LifeSeconds = 10;

    void Init(Engine::Vec3 initialDirection);
    /// Flat: the height of the direction is dropped.
    void SetDirection(Engine::Vec3 direction);
    void SetPos(Engine::Vec3 pos);
    /// Hides the effects and the trail for a moment, so that they do not streak from one portal to the other.
    void TemporaryHideParticlesForPortal();
    void Die(bool didHitCat);
    void TryBounce(const Engine::RaycastHit& hit);
    void DoHitForABreakableWall(BreakableWallPart& wallBlock, const Engine::RaycastHit& hit);

    bool CanHitCat() const { return _canHitCat; }
    float GetWidth() const { return _bulletWidth; }
    Engine::LayerMask LayerMask() const { return _layerMask; }
    bool IsDead() const { return _isDead; }
    Engine::Vec3 Direction() const { return _direction; }
    int BouncesLeft() const { return _curBounceCount; }

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    /// Answers whether the bullet moves on this step.
    bool React(const Engine::RaycastHit& hit);
    bool HitCat(const Engine::RaycastHit& hit);
    Engine::Routine ShowAfter(std::vector<Engine::Ref<Engine::Entity>> objects, float seconds);

    bool _canHitCat = false;
    bool _onlyDoHapticsOnCatHit = false;
    std::vector<Engine::Ref<Engine::Entity>> _effectObjs;
    std::vector<Engine::Ref<Engine::Entity>> _trailObjs;
    float _effectObjsHideDuration = 0.2f;
    float _trailObjsHideDuration = 0.5f;
    int _maxNumOfBounces = 10;
    float _moveSpeed = 8;
    float _bulletWidth = 0.12f;
    Engine::LayerMask _layerMask;
    Engine::Ref<Engine::Entity> bulletHitFX;

    bool _isDead = false;
    Engine::Vec3 _prevPos{0};
    Engine::Vec3 _direction{0};
    int _curBounceCount = 0;
    Engine::RoutineHandle _effectsReshow;
    Engine::RoutineHandle _trailsReshow;
};

}
