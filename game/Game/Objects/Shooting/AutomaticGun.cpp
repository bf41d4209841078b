/*
 * Drives the gun frame by frame through the shared burst rhythm and turns each shot it reports
 * into a new bullet. OnFrame feeds the frame time to the rhythm, Shoot picks the muzzle and
 * direction, and CreateBullet copies the template and starts it with Init. The wait, state and
 * shot count live in the gun's own fields, so they stand still while the gun is inactive or the
 * level is not running normally.
 */
#include "game/Game/Objects/Shooting/AutomaticGun.h"

#include "engine/Core/Time/Time.h"
#include "engine/Scene/Scene.h"
#include "game/Game/LevelManagement/LevelLoop.h"
#include "game/Game/Objects/Shooting/CannonBullet.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(AutomaticGun, Component);

void AutomaticGun::Describe(TypeBuilder<AutomaticGun>& type) {
    type.Field("_animator", &AutomaticGun::_animator)
        .Field("bullet", &AutomaticGun::bullet)
        .Field("_bulletCreationTr", &AutomaticGun::_bulletCreationTr)
        .Field("_bulletParent", &AutomaticGun::_bulletParent)
        .Field("_initialShootingDelay", &AutomaticGun::_initialShootingDelay)
        .Field("_numOfShotsInABurst", &AutomaticGun::_numOfShotsInABurst)
        .Field("_delayBetweenShotsInABurst", &AutomaticGun::_delayBetweenShotsInABurst)
        .Field("_delayBetweenBursts", &AutomaticGun::_delayBetweenBursts)
        .Field("_isActive", &AutomaticGun::_isActive)
        .Field("_state", &AutomaticGun::_state)
        .Field("_timeCounter", &AutomaticGun::_timeCounter)
        .Field("_bulletCounter", &AutomaticGun::_bulletCounter);
}

void AutomaticGun::OnCreate() {
    SetState(AutomaticGunState::BetweenBursts);
    // Must follow SetState, which has just loaded the longer wait between bursts. With the
    // defaults the first shot comes after 0.3 + 0.2 = 0.5 seconds, as the burst opens with a short
    // wait.
    _timeCounter = _initialShootingDelay;
}

void AutomaticGun::SetState(AutomaticGunState state) {
    Rhythm().Set(state);
}

void AutomaticGun::OnFrame() {
    if (!_isActive || !LevelLoop::Current().IsLevelRunningNormally()) return;
    if (Rhythm().Advance(Time::Delta())) Shoot();
}

void AutomaticGun::Shoot() {
    const Transform& muzzle = _bulletCreationTr ? *_bulletCreationTr : GetTransform();
    CreateBullet(muzzle.Position(), GetTransform().Forward());
    if (_animator) _animator->SetTrigger(AnimTrigger_Shoot);
}

void AutomaticGun::CreateBullet(Vec3 pos, Vec3 dir) {
    const Ref<Entity> parent = _bulletParent ? &_bulletParent->GetEntity() : nullptr;
    CannonBullet& shot = Instantiate(*bullet, pos, Quat(1, 0, 0, 0), parent);
    if (!parent) shot.GetEntity().MoveToScene(*Scenes::All().back());
    // The template may be kept switched off beside the gun, so that it does not fly itself.
    shot.GetEntity().SetActive(true);
    // Last, because Init takes the bullet's current position as the start of its first sweep.
    shot.Init(dir);
}

}
