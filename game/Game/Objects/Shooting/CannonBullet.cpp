/*
 * Moves a bullet by sweeping a sphere along its path each physics step and letting one hit decide
 * what happens. Init must run once the bullet stands at its start; from then on OnPhysicsStep
 * collects and sorts the hits, React acts on the chosen one by its tag, and the bullet advances
 * unless React or its death forbids it. Bounces, portals and walls all work through the shared
 * direction, position and bounce count. The ways for a bullet to end here lead to Die, which acts
 * only once.
 */
#include "game/Game/Objects/Shooting/CannonBullet.h"

#include "engine/Core/Time/Time.h"
#include "engine/Scene/Scene.h"
#include "game/Core/Actors/KillAttemptValidator.h"
#include "game/Game/LevelManagement/GameController.h"
#include "game/Game/Objects/BreakableWall/BreakableWall.h"
#include "game/Game/Objects/Decorations/Decorations.h"
#include "game/Game/Objects/Electricity/ElectricityFenceButton.h"
#include "game/Game/Objects/Laser/LaserWallButton.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Police/Police.h"
#include "game/Game/Objects/Props/PropCues.h"
#include "game/Game/Objects/Pushables/PushableObject.h"
#include "game/Game/Objects/Shooting/BulletPortal.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(CannonBullet, Component);

namespace {

using Onboarding::EOnboardingConstants;

constexpr std::string_view Tag_BulletLaserWall = "BulletLaserWall";
constexpr std::string_view Tag_ShootableDecoration = "ShootableDecoration";
/// The sweep starts this far behind the bullet, so that it finds what it has just come to touch.
constexpr float SweepLead = 0.1f;
constexpr float HitEffectSeconds = 1.5f;

// Vectors too short to give a direction become zero instead of being divided by almost nothing.
Vec3 UnitOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length < 0.00001f ? Vec3(0) : v / length;
}

}

void CannonBullet::Describe(TypeBuilder<CannonBullet>& type) {
    type.Field("_canHitCat", &CannonBullet::_canHitCat)
        .Field("_onlyDoHapticsOnCatHit", &CannonBullet::_onlyDoHapticsOnCatHit)
        .Field("_effectObjs", &CannonBullet::_effectObjs)
        .Field("_trailObjs", &CannonBullet::_trailObjs)
        .Field("_effectObjsHideDuration", &CannonBullet::_effectObjsHideDuration)
        .Field("_trailObjsHideDuration", &CannonBullet::_trailObjsHideDuration)
        .Field("_maxNumOfBounces", &CannonBullet::_maxNumOfBounces)
        .Field("_moveSpeed", &CannonBullet::_moveSpeed)
        .Field("_bulletWidth", &CannonBullet::_bulletWidth)
        .Field("_layerMask", &CannonBullet::_layerMask)
        .Field("bulletHitFX", &CannonBullet::bulletHitFX)
        .Field("_isDead", &CannonBullet::_isDead)
        .Field("_curBounceCount", &CannonBullet::_curBounceCount);
}

// Refills the bounces and ties the sweep to the current position, so the bullet must be placed
// before this call.
void CannonBullet::Init(Vec3 initialDirection) {
    SetDirection(UnitOrZero(initialDirection));
    _prevPos = GetTransform().Position();
    _curBounceCount = _maxNumOfBounces;
}

void CannonBullet::OnFirstFrame() {
    CallAfter(*this, LifeSeconds, [this] { Die(false); });
    LevelLoop::Current().PlayTankBulletCreateFeedback(!_onlyDoHapticsOnCatHit);
}

void CannonBullet::SetDirection(Vec3 direction) {
    _direction = UnitOrZero(direction);
    // The height goes after the scaling, so a tilted direction ends up shorter than one: (0, 0.6,
    // 0.8) becomes (0, 0, 0.8).
    _direction.y = 0;
    // A direction with no horizontal part leaves nothing to look along, so the old rotation stays.
    if (glm::dot(_direction, _direction) >= 1e-10f) GetTransform().SetRotation(Math::LookRotation(_direction));
}

// Moves the start of the next sweep along with the bullet; otherwise that sweep would begin at the
// place it has left.
void CannonBullet::SetPos(Vec3 pos) {
    GetTransform().SetPosition(pos);
    _prevPos = pos;
}

void CannonBullet::OnPhysicsStep() {
    if (_isDead) return;
    // The distance for this step: at speed 8, a step of 0.02 seconds gives 0.16.
    const float step = _moveSpeed * Time::Delta();
    // Scaled again because the stored direction can be shorter than one or zero.
    const Ray ray{_prevPos - SweepLead * _direction, UnitOrZero(_direction)};
    std::vector<RaycastHit> hits = Physics::SphereCastAll(ray, _bulletWidth, step, _layerMask);
    std::erase_if(hits, [](const RaycastHit& hit) { return !hit.collider; });

    bool movesOn = true;
    if (!hits.empty()) {
        // Nearest first, so that the search below meets things in the order in which the bullet
        // reaches them.
        std::ranges::stable_sort(hits, {},
                                 [&ray](const RaycastHit& hit) { return glm::distance(ray.origin, hit.point); });
        // What bullets may pass does not stop them, unless nothing else is met.
        const auto decisive = std::ranges::find_if(hits, [&hits](const RaycastHit& hit) {
            // Accepting the last hit means the search always finds one, so the result can be
            // dereferenced. A passable thing followed by a wall yields the wall; passable things
            // alone yield the farthest, which React lets through.
            return &hit == &hits.back() || !hit.collider->GetEntity().HasTag(GameController::Tag_BulletCanPass);
        });
        movesOn = React(*decisive);
    }
    // The death check is needed besides the answer: a bounce that uses up the count kills the
    // bullet, yet React still answers true. After a bounce that it survives, this step already
    // follows the new direction.
    if (movesOn && !_isDead) SetPos(GetTransform().Position() + _direction * step);
}

// Reactions that finish the bullet fall through to the Die at the end, as does a known tag whose
// expected component is absent. Tags that are not listed bounce.
bool CannonBullet::React(const RaycastHit& hit) {
    const Entity& target = hit.collider->GetEntity();
    const std::string& tag = target.Tag();

    if (tag == GameController::Tag_BulletCanPass) return true;
    // A bullet that may not hurt the cat bounces off it and uses up a bounce.
    if (tag == GameController::Tag_Cat) return _canHitCat ? HitCat(hit) : (TryBounce(hit), true);
    if (tag == GameController::Tag_BulletPortal) {
        if (const Ref<BulletPortalEnter> portal = target.GetComponentAbove<BulletPortalEnter>()) {
            portal->SetBulletIsEntered(*this);
            // The bullet lives on, but the exit has already placed it, so it must not take this
            // step as well.
            return false;
        }
    } else if (tag == GameController::Tag_Police) {
        const Ref<Police> guard = target.GetComponentAbove<Police>();
        // A guard who is already dead is not shot again, though the bullet still ends on him.
        if (guard && !guard->IsDead() && LevelLoop::Current().IsLevelRunningNormally()) guard->GetShot();
    } else if (tag == GameController::Tag_BulletElecButton) {
        if (const Ref<ElectricityFenceButton> button = target.GetComponentAbove<ElectricityFenceButton>()) {
            // Asked before the switch, while the answer still tells the old state: a fence that is
            // on is reported as being deactivated.
            AddInGameActionNotifier(button->IsElectricityOn() ? EOnboardingConstants::DeactivateElectricFence
                                                              : EOnboardingConstants::ActivateElectricFence);
            button->SwitchPower();
        }
    } else if (tag == GameController::Tag_BulletLaserButton) {
        if (const Ref<LaserWallButton> button = target.GetComponentAbove<LaserWallButton>()) {
            button->Press();
            AddInGameActionNotifier(EOnboardingConstants::DeactivateBarricade);
        }
    } else if (tag == GameController::Tag_BreakableWallBlock) {
        if (const Ref<BreakableWallPart> part = target.GetComponentAbove<BreakableWallPart>())
            return DoHitForABreakableWall(*part, hit), false;
    } else if (tag == GameController::Tag_BreakableWallVisionBlock) {
        const Ref<BreakableWallVisionBlock> block = target.GetComponentAbove<BreakableWallVisionBlock>();
        // The vision block only stands in for a wall part, so the hit is passed to the part that
        // owns it.
        if (const Ref<BreakableWallPart> part = block ? block->Owner() : nullptr)
            return DoHitForABreakableWall(*part, hit), false;
    } else if (tag == GameController::Tag_PushableObject) {
        if (const Ref<PushableObject> pushable = target.GetComponentAbove<PushableObject>())
            pushable->SetHitByBullet(hit);
    } else if (tag == Tag_ShootableDecoration) {
        if (const Ref<DecorationBulletHit> decoration = target.GetComponentAbove<DecorationBulletHit>())
            decoration->DecorationHitByBullet(GetTransform().Forward());
    } else if (tag != Tag_BulletLaserWall) {
        TryBounce(hit);
        return true;
    }
    Die(false);
    return false;
}

// Once the level has been won or lost the cat is out of harm's way, and its shield is not asked either: a shield
// that counts its uses would spend one on a shot that could not have hurt.
bool CannonBullet::HitCat(const RaycastHit& hit) {
    if (!LevelLoop::Current().IsLevelRunningNormally()) {
        Die(false);
        return false;
    }
    Core::ECatThreatState threat = Core::ECatThreatState::None;
    // The answer comes back in `threat`, which starts at None; only its Immune flag spares the
    // cat.
    Core::KillAttemptValidator::RequestKillAttemptValidation(threat, -1);
    const bool isImmune = Core::HasFlag(threat, Core::ECatThreatState::Immune);
    if (!isImmune) {
        Ref<Player> cat = Player::Of(*hit.collider);
        if (!cat) cat = Player::Instance();
        if (cat) cat->SetHitByBullet();
    }
    // A shot stopped by immunity counts as no cat hit, which matters to the feedback when haptics
    // are kept for cat hits.
    Die(!isImmune);
    return false;
}

void CannonBullet::TryBounce(const RaycastHit& hit) {
    // Counted before turning, so a count of 10 gives nine bounces and the tenth contact ends the
    // bullet.
    if (--_curBounceCount <= 0) return Die(false);
    // Flattened so that sloped surfaces turn the bullet only sideways. Direction (0.6, 0, 0.8)
    // against normal (0, 0, -1) has a dot product of -0.8 and leaves as (0.6, 0, -0.8).
    const Vec3 normal = UnitOrZero(Vec3(hit.normal.x, 0, hit.normal.z));
    // Mirrored at the surface; a surface that faces straight up or down sends the bullet back.
    SetDirection(normal == Vec3(0) ? -_direction : _direction - 2 * glm::dot(_direction, normal) * normal);
}

void CannonBullet::DoHitForABreakableWall(BreakableWallPart& wallBlock, const RaycastHit& hit) {
    if (const Ref<BreakableWall> wall = wallBlock.RelatedWall())
        wall->SetBulletHit(hit, _direction, _moveSpeed, wallBlock);
    Die(false);
}

void CannonBullet::Die(bool didHitCat) {
    if (_isDead) return;
    // Set before anything else, so that the life timer, a hit and the last bounce cannot play the
    // end twice.
    _isDead = true;
    if (bulletHitFX) {
        Entity& effect = Instantiate(*bulletHitFX, GetTransform().Position());
        effect.MoveToScene(*Scenes::All().back());
        // Started on the effect and not on the bullet, which is destroyed below while the effect
        // still plays.
        CallAfter(effect, HitEffectSeconds, [&effect] { effect.Destroy(); });
    }
    LevelLoop::Current().PlayTankBulletDestroyFeedback(!_onlyDoHapticsOnCatHit || didHitCat);
    GetEntity().Destroy();
}

void CannonBullet::TemporaryHideParticlesForPortal() {
    for (const Ref<Entity>& effect : _effectObjs)
        if (effect) effect->SetActive(false);
    for (const Ref<Entity>& trail : _trailObjs)
        if (trail) trail->SetActive(false);
    // A second portal soon after the first must restart the wait. With a trail wait of 0.5 seconds
    // and a second entry at 0.3, the old routine would show the trail at 0.5 instead of 0.8.
    _effectsReshow.Stop();
    _trailsReshow.Stop();
    _effectsReshow = Run(ShowAfter(_effectObjs, _effectObjsHideDuration));
    _trailsReshow = Run(ShowAfter(_trailObjs, _trailObjsHideDuration));
}

// The list is taken by value, so the routine keeps its own copy across the wait. The references
// are tested after it, since an object may be gone by then.
Routine CannonBullet::ShowAfter(std::vector<Ref<Entity>> objects, float seconds) {
    co_await Seconds(seconds);
    for (const Ref<Entity>& object : objects)
        if (object) object->SetActive(true);
}

}
