/*
 * Fires bursts from the carried cannon and draws its aiming line. ActivateIt starts the rhythm;
 * OnFrame then advances it and calls Shoot, which finds a clear starting point and hands it to
 * CreateBullet. Movement events from the player's controller act on the same state: steering sets
 * it to None and stopping returns it to InsideBurst. The aiming line is refreshed on physics
 * steps, apart from the firing.
 */
#include "game/Game/Objects/Shooting/ShootingCannon.h"

#include "engine/Core/Time/Time.h"
#include "engine/Scene/Scene.h"
#include "game/Game/LevelManagement/LevelLoop.h"
#include "game/Game/Objects/Player/PlayerMovementController.h"
#include "game/Game/Objects/Shooting/CannonBullet.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(ShootingCannon, Component);

void ShootingCannon::Describe(TypeBuilder<ShootingCannon>& type) {
    type.Field("_animator", &ShootingCannon::_animator)
        .Field("bullet", &ShootingCannon::bullet)
        .Field("_bulletCreationTr", &ShootingCannon::_bulletCreationTr)
        .Field("_initialShootingDelay", &ShootingCannon::_initialShootingDelay)
        .Field("_numOfShotsInABurst", &ShootingCannon::_numOfShotsInABurst)
        .Field("_delayBetweenShotsInABurst", &ShootingCannon::_delayBetweenShotsInABurst)
        .Field("_delayBetweenBursts", &ShootingCannon::_delayBetweenBursts)
        .Field("layerMask", &ShootingCannon::layerMask)
        .Field("playerMovement", &ShootingCannon::playerMovement)
        .Field("line", &ShootingCannon::line)
        .Field("aimingLineMaxLength", &ShootingCannon::aimingLineMaxLength)
        .Field("_isActivated", &ShootingCannon::_isActivated)
        .Field("_state", &ShootingCannon::_state)
        .Field("_timeCounter", &ShootingCannon::_timeCounter)
        .Field("_bulletCounter", &ShootingCannon::_bulletCounter);
}

void ShootingCannon::OnCreate() {
    // Without a controller nothing interrupts the rhythm, and bursts follow each other whether or
    // not the cat moves.
    if (!playerMovement) return;
    playerMovement->Event_OnMovement.Subscribe(this, &ShootingCannon::PlayerMovement);
    playerMovement->Event_OnMovementFinish.Subscribe(this, &ShootingCannon::PlayerStopped);
}

void ShootingCannon::ActivateIt(Animator& tankAnimator) {
    if (_isActivated) return;
    _isActivated = true;
    Event_OnShootingActive();
    _tankAnimator = &tankAnimator;
    GetEntity().SetActive(true);
    if (_animator) _animator->Play(AnimName_Show);
    SetState(ShootingCannonState::BetweenBursts);
    // Replaces the wait between bursts that SetState has just loaded, so it has to come after it.
    _timeCounter = _initialShootingDelay;
}

void ShootingCannon::SetState(ShootingCannonState state) {
    Rhythm().Set(state);
}

void ShootingCannon::PlayerMovement(Vec2 /*normalizedAxis*/) {
    // Only the state changes, so the shots left in the burst are kept.
    _state = ShootingCannonState::None;
}

void ShootingCannon::PlayerStopped() {
    // Loads the short wait without refilling the count: stopped after one shot of three, the
    // cannon has two left. Steering during the wait between bursts cuts that wait short, as the
    // next shot then comes one short delay after the stop.
    SetState(ShootingCannonState::InsideBurst);
}

// As the gun's rhythm, but steering holds it in `None`.
void ShootingCannon::OnFrame() {
    if (!_isActivated || !LevelLoop::Current().IsLevelRunningNormally()) return;
    if (Rhythm().Advance(Time::Delta())) Shoot();
}

// The muzzle stands out in front of the cat, so a cat pressed against a wall holds it inside the wall: the shot then
// starts short of the wall, where its first step meets it, rather than beyond it.
void ShootingCannon::Shoot() {
    const Vec3 base = GetTransform().Position();
    const Vec3 forward = GetTransform().Forward();
    Vec3 start = _bulletCreationTr ? _bulletCreationTr->Position() : base;
    const float reach = glm::distance(base, start);
    // A muzzle at the cannon's own position gives no direction to test, and dividing by the reach
    // would fail.
    if (reach > 0.0001f)
        if (const std::optional<RaycastHit> wall =
                Physics::Raycast(Ray{base, (start - base) / reach}, reach, bullet->LayerMask()))
            start = base + (start - base) / reach * std::max(0.0f, wall->distance - bullet->GetWidth());
    CreateBullet(start, forward);
    if (_tankAnimator) _tankAnimator->SetTrigger(AnimTrigger_Shoot);
}

void ShootingCannon::CreateBullet(Vec3 pos, Vec3 dir) {
    CannonBullet& shot = Instantiate(*bullet, pos);
    shot.GetEntity().MoveToScene(*Scenes::All().back());
    shot.GetEntity().SetActive(true);
    // Needs the bullet already in place, as its sweep starts from there.
    shot.Init(dir);
}

void ShootingCannon::UpdateAimingLine() {
    if (!line) return;
    const Vec3 muzzle = _bulletCreationTr ? _bulletCreationTr->Position() : GetTransform().Position();
    const Vec3 forward = GetTransform().Forward();
    // Uses the cannon's own mask, while Shoot tests with the bullet's. With nothing in the way the
    // line takes its full length.
    const std::optional<RaycastHit> hit = Physics::Raycast(Ray{muzzle, forward}, aimingLineMaxLength, layerMask);
    const float length = hit ? glm::distance(muzzle, hit->point) : aimingLineMaxLength;
    line->points = {muzzle, muzzle + forward * length};
}

}
