/*
 * Passes a bullet from an entrance to its linked exit: the entrance reports the action, has the
 * exit place and turn the bullet, hides its effects and then raises its event. Without a linked
 * exit the bullet keeps its place and direction.
 */
#include "game/Game/Objects/Shooting/BulletPortal.h"

#include "game/Game/Objects/Props/PropCues.h"
#include "game/Game/Objects/Shooting/CannonBullet.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(BulletPortalEnter, Component);
ENGINE_TYPE(BulletPortalExit, Component);

namespace {

/// How far in front of the exit a bullet comes out, in bullet widths: clear of the exit's own ring.
constexpr float ExitClearance = 1.5f;

}

void BulletPortalEnter::Describe(TypeBuilder<BulletPortalEnter>& type) {
    type.Field("destPortal", &BulletPortalEnter::destPortal);
}

void BulletPortalEnter::SetBulletIsEntered(CannonBullet& bullet) {
    AddInGameActionNotifier(Onboarding::EOnboardingConstants::ShootThroughPortal);
    if (destPortal) destPortal->MoveBulletToThis(bullet);
    bullet.TemporaryHideParticlesForPortal();
    Event_OnBulletEnter(*this);
}

void BulletPortalExit::Describe(TypeBuilder<BulletPortalExit>& /*type*/) {}

void BulletPortalExit::MoveBulletToThis(CannonBullet& bullet) const {
    const Vec3 forward = GetTransform().Forward();
    bullet.SetDirection(forward);
    // SetPos also restarts the bullet's sweep here, so the gap between the portals is not swept. A
    // width of 0.12 gives 0.18 in front.
    bullet.SetPos(GetTransform().Position() + forward * bullet.GetWidth() * ExitClearance);
}

}
