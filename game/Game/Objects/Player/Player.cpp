/*
 * Runs the cat as a small state machine: in Normal it takes the player's input, and the other
 * states keep it busy until Normal returns. Movement events push the body and set a target
 * rotation; the physics step then turns the cat, measures its speed and decides whether it sits in
 * its box, while the frame clock drives teleports. State changes here go through StartState, which
 * also pauses and resumes movement; SetUpRespawn alone writes the state itself, because
 * Co_Immunity must hold the cat still first. Model size and collider size change separately.
 */
#include "game/Game/Objects/Player/Player.h"

#include "game/Game/Objects/Pickups/CatFood.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Actors/GameplayComponent.h"
#include "game/Core/Actors/PlayerDataProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Events/PlayerEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Core/Signals/QuestSignals.h"
#include "game/Game/LevelManagement/LevelLoop.h"
#include "game/Game/Objects/BreakableWall/BreakableWall.h"
#include "game/Game/Objects/Pickups/CatFood.h"
#include "game/Game/Objects/Player/PlayerCosmeticsController.h"
#include "game/Game/Objects/Player/PlayerMovementController.h"
#include "game/Game/Objects/Player/PlayerSafeArea.h"
#include "game/Game/Objects/Police/Police.h"
#include "game/Game/Objects/Shooting/ShootingCannon.h"
#include "game/Game/Objects/Teleport/Teleport.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(Player, Component);

namespace {

constexpr float HidingScaleSeconds = 0.2f;
// An absolute scale for the model and not a share of its present size, so a big cat shrinks to the
// same 0.85 as a small one.
constexpr float CabinetScale = 0.85f;
constexpr float CabinetScaleSeconds = 0.15f;
constexpr float ReviveHoldSeconds = 1.5f;
constexpr float EffectSeconds = 1;
constexpr std::string_view WallLayer = "Wall";
/// A wall that meets the cat's push more squarely than this stops it: a round body pressed at a corner stalls on it,
/// where anything more aslant slides along by itself.
constexpr float SquarePushCosine = 0.9f;
/// How near ahead a wall stops the push: a step's travel and the contact's reach.
constexpr float BlockedWithin = 0.1f;
/// How far aside the cat looks for a way past a corner, in its radius: with its side as much as half its width clear
/// of the corner it still slips by, since its model, drawn wider than its body, looks to stand before the way. So a
/// cat that leaves a cabinet beside a passage goes up it when steered straight on.
constexpr float CornerSlipRadii = 3;
constexpr int CornerSlipSteps = 6;

/// An effect that removes itself after a while, or with its scene.
Entity& SpawnEffect(const Entity& effect, Vec3 position, Quat rotation, Ref<Entity> parent = {}) {
    Entity& spawned = Instantiate(effect, position, rotation, parent);
    CallAfter(spawned, EffectSeconds, [&spawned] { spawned.Destroy(); });
    return spawned;
}

}

void Player::Describe(TypeBuilder<Player>& type) {
    type.Field("_maxMoveSpeed", &Player::_maxMoveSpeed)
        .Field("_maxRotationSpeed", &Player::_maxRotationSpeed)
        .Field("_bigSizeCoef", &Player::_bigSizeCoef)
        .Field("_pawParticleNormalStartSize", &Player::_pawParticleNormalStartSize)
        .Field("_caughtEffectsDelay", &Player::_caughtEffectsDelay)
        .Field("bumpParticleCooldown", &Player::bumpParticleCooldown)
        .Field("_isTankRotationLinear", &Player::_isTankRotationLinear)
        .Field("_maxTankRotationCap", &Player::_maxTankRotationCap)
        .Field("_maxTankRotationLinearSpeed", &Player::_maxTankRotationLinearSpeed)
        .Field("_teleportStartMaxTime", &Player::_teleportStartMaxTime)
        .Field("_teleportGoingMaxTime", &Player::_teleportGoingMaxTime)
        .Field("_teleportComingBackMaxTime", &Player::_teleportComingBackMaxTime)
        .Field("_teleportPosLerpSpeed", &Player::_teleportPosLerpSpeed)
        .Field("playerMovement", &Player::playerMovement)
        .Field("cosmeticsController", &Player::cosmeticsController)
        .Field("_shootingCannon", &Player::_shootingCannon)
        .Field("_tankAnimator", &Player::_tankAnimator)
        .Field("_tankMeshObj", &Player::_tankMeshObj)
        .Field("_animator", &Player::_animator)
        .Field("_model", &Player::_model)
        .Field("_rigid", &Player::_rigid)
        .Field("_collider", &Player::_collider)
        .Field("_catFoodEffectRootObj", &Player::_catFoodEffectRootObj)
        .Field("_defaultAnimationCurve", &Player::_defaultAnimationCurve)
        .Field("_catFoodGrowthCurve", &Player::_catFoodGrowthCurve)
        .Field("_pawParticles", &Player::_pawParticles)
        .Field("_hidingBoxAnimator", &Player::_hidingBoxAnimator)
        .Field("hidingBox", &Player::hidingBox)
        .Field("bumpEffect", &Player::bumpEffect)
        .Field("captureEffect", &Player::captureEffect)
        .Field("spawnIndicator", &Player::spawnIndicator)
        .Field("reviveSpawnVFX", &Player::reviveSpawnVFX)
        .Field("immunityVFX", &Player::immunityVFX);
}

Vec3 Player::Position() const {
    return GetTransform().Position();
}

Vec3 Player::Forward() const {
    return GetTransform().Forward();
}

// playerMovement and _collider must be assigned, as they are used here without a check. The
// collider's sizes are taken before any food, since SetCatFoodIsEaten later multiplies them.
void Player::OnCreate() {
    *instance = this;
    playerMovement->Event_OnMovement.Subscribe(this, &Player::HandlePlayerMove);
    playerMovement->Event_OnMovementFinish.Subscribe(this, &Player::HandlePlayerMoveFinish);
    // Both start from the present pose: otherwise the first physics step would read a jump as
    // speed, and Turn would swing the cat towards a rotation it never chose.
    _previousPos = GetTransform().Position();
    _targetLookRotation = GetTransform().Rotation();
    _colliderOriginalRadius = _collider->Radius();
    _colliderOriginalCenterY = _collider->Center().y;
    Core::PlayerPositionProvider::Instance().RegisterProvider(this);
    // Those not yet switched on too: a scene's entities may come to life after the cat.
    _sceneWalls = Scenes::FindAll<BreakableWall>(EInclude::Inactive);
}

void Player::OnEnable() {
    Core::LevelEvents::OnNormalLevelSceneLoaded.SubscribeWhileEnabled(this, [this](int) {
        if (spawnIndicator) spawnIndicator->SetActive(true);
    });
    Core::LevelEvents::OnCatMadeTheFirstMove.SubscribeWhileEnabled(this, [this](int) {
        if (spawnIndicator) spawnIndicator->SetActive(false);
    });
    Core::LevelEvents::OnLevelSuccess.SubscribeWhileEnabled(this,
                                                            [this](Core::ELevelType, int) { HandleLevelSuccess(); });
    Core::PlayerDataProvider::OnTransformRequested.AnswerWhileEnabled(this, [this] { return Ref(&GetTransform()); });
    Core::PlayerDataProvider::OnIsBigCheckRequested.AnswerWhileEnabled(this, [this] { return _isBig; });
}

void Player::OnFirstFrame() {
    StartState(EPlayerState::Normal);
    if (const Ref<Core::CosmeticsSystem> cosmetics = Velmor::Systems::SystemProvider::Get<Core::CosmeticsSystem>())
        cosmeticsController->Initialize(cosmetics->GetCurrentlySelectedSkin(), cosmetics->GetCurrentlySelectedTrail(),
                                        nullptr, cosmetics->PickedUpTrail);
}

// Looks on the collider's own entity first, then on that of the body it belongs to, so a collider
// on a child of the cat counts as the cat. Gives null for anything else, which callers test.
Ref<Player> Player::Of(const Collider& collider) {
    if (const Ref<Player> cat = collider.GetEntity().GetComponent<Player>()) return cat;
    return collider.Body() ? collider.Body()->GetEntity().GetComponent<Player>() : nullptr;
}

// A loss after the level has already been lost or won would fail it a second time, over the screen that shows the
// first outcome: only the first one counts, and only while the level runs.
void Player::SetCaught(Police& guard) {
    if (!LevelLoop::Current().IsLevelRunningNormally()) return;
    _catchingGuard = &guard;
    StartState(EPlayerState::Caught);
    LevelLoop::Current().SetCurrentLevelFailed(Core::ELevelFailReason::CaughtByPolice, 0);
    CallAfterReal(*this, _caughtEffectsDelay, [this] { SpawnCaptureEffect(); });
    // The guard takes the tiles that the cat carried in a challenge.
    if (Core::ProgressProviderUtility::CurrentLevelType() == Core::ELevelType::Challenge)
        if (const Ref<Core::GameplayComponent> carried = Core::GameplayComponent::Instance())
            while (carried->GetCollectedItemCount() > 0) carried->DestroyFirstCollectedItem(_caughtEffectsDelay);
}

void Player::SetElectrocuted() {
    if (!LevelLoop::Current().IsLevelRunningNormally()) return;
    StartState(EPlayerState::Electrocuted);
    LevelLoop::Current().SetCurrentLevelFailed(Core::ELevelFailReason::Electrocuted, 1);
    LevelLoop::Current().PlayElectricShockFeedback();
}

void Player::SetHitByBullet() {
    if (!LevelLoop::Current().IsLevelRunningNormally()) return;
    StartState(EPlayerState::HitByBullet);
    LevelLoop::Current().SetCurrentLevelFailed(Core::ELevelFailReason::HitByBullet, 1);
}

void Player::StartTeleporting(Teleport_Enter& enter, Teleport_Exit& exit) {
    _teleportEnter = &enter;
    _teleportExit = &exit;
    StartState(EPlayerState::Teleporting);
}

void Player::SpawnCaptureEffect() {
    if (!captureEffect) return;
    SpawnEffect(*captureEffect, GetTransform().Position(), Math::FromEuler({-90, 0, 0}));
}

void Player::PausePlayerMovement() {
    playerMovement->SetIsMovementAllowed(false);
}

void Player::ResumePlayerMovement() {
    playerMovement->SetIsMovementAllowed(true);
}

void Player::StartState(EPlayerState state) {
    // Leaving Normal pauses movement and ends hiding, so the Normal case below has to resume
    // movement even when the cat was already in Normal.
    if (_curState != EPlayerState::None) StopCurrentState();
    // Any other state ends a teleport early as well: a cat hit by a bullet on its way gets its
    // body back here. When the body is not held the call does nothing.
    if (state != EPlayerState::Teleporting) HoldBodyForTeleport(false);
    _curState = state;
    switch (state) {
    case EPlayerState::Normal:
        _isBusy = false;
        // A cat that appears while its level's start holds it waits to be let go.
        if (!LevelLoop::Current().IsHoldingPlayerInput()) ResumePlayerMovement();
        PlayAnim(EPlayerAnimationName::IdleMove);
        break;
    case EPlayerState::Caught:
        // Busy makes HandlePlayerMove drop input, keeps the cat out of its box and stops a win
        // from playing the escape animation.
        _isBusy = true;
        PlayAnim(EPlayerAnimationName::Catched);
        break;
    case EPlayerState::Electrocuted:
        _isBusy = true;
        PlayAnim(EPlayerAnimationName::Electrized);
        break;
    case EPlayerState::Teleporting:
        _isBusy = true;
        PlayAnim(EPlayerAnimationName::Teleport);
        _teleportingSubstate = ETeleportingSubstate::Start;
        _timeCounter = _teleportStartMaxTime;
        HoldBodyForTeleport(true);
        break;
    case EPlayerState::HitByBullet:
        _isBusy = true;
        PlayAnim(EPlayerAnimationName::HitByBullet);
        break;
    case EPlayerState::None: break;
    }
}

void Player::StopCurrentState() {
    if (_curState != EPlayerState::Normal) return;
    PausePlayerMovement();
    StopHidingInBox();
}

void Player::PlayAnim(EPlayerAnimationName name) {
    // The enumerator's own name is the animation's name, so renaming one, even the odd Catched,
    // means renaming the animation too.
    _animator->Play(EnumName(name), 0.1f);
}

void Player::HandlePlayerMove(Vec2 normalizedAxis) {
    if (_isBusy) return;
    // With the cannon a half-pushed stick halves the cap: _maxTankRotationCap 0.2 at axis length
    // 0.5 gives 0.1. Without it the full cap is stored, which Turn then ignores.
    _currentTankRotationCap = _maxTankRotationCap * (_isShootingCannonActive ? glm::length(normalizedAxis) : 1.0f);
    const Vec3 facing(normalizedAxis.x, 0, normalizedAxis.y);
    _rigid->AddForce(AroundCorner(facing) * _maxMoveSpeed, EForceMode::Impulse);
    // An axis of almost no length has no direction to look in, so the last target stays. The test
    // is on the squared length: 1e-10 stands for a length of 1e-5.
    if (glm::dot(facing, facing) >= 1e-10f) _targetLookRotation = Math::LookRotation(facing, Axis::Up);
    _isCatMovedByPlayerInLastUpdate = true;
}

// A wall met squarely ahead leaves the push as it is, unless a way on opens a little to one side: then the push goes
// that way until the cat is clear of the corner, as a player who steers at a doorway expects.
Vec3 Player::AroundCorner(Vec3 push) const {
    const float length = glm::length(push);
    if (length < 1e-5f || !_collider) return push;
    const Vec3 ahead = push / length;
    const CollisionShape body = _collider->Shape();
    const float radius = _collider->Radius();
    const LayerMask walls = LayerMask::Of({Layer::Named(WallLayer)});
    const auto wallWithin = [&](Vec3 from, Vec3 direction, float reach) -> std::optional<RaycastHit> {
        for (const RaycastHit& hit : Physics::SphereCastAll({from, direction}, radius, reach, walls))
            if (!hit.collider->IsTrigger()) return hit;
        return std::nullopt;
    };

    const std::optional<RaycastHit> wall = wallWithin(body.center, ahead, BlockedWithin);
    // Head-on the product is 1. A wall turned by 30 degrees gives about 0.87, below 0.9, so the
    // push stays and the cat slides along; at 20 degrees it is about 0.94 and the search goes on.
    if (!wall || glm::dot(wall->normal, -ahead) < SquarePushCosine) return push;
    // The push is level, so this is a level unit vector at right angles to it: ahead (0, 0, 1)
    // gives (1, 0, 0). The opposite side is tried as well.
    const Vec3 left = glm::cross(Axis::Up, ahead);
    for (int step = 1; step <= CornerSlipSteps; ++step) {
        // Nearest offsets come first. With a radius of 0.4 the six steps look 0.2, 0.4, 0.6, 0.8,
        // 1.0 and 1.2 aside, so the smallest sidestep that helps wins.
        const float aside = radius * CornerSlipRadii * step / CornerSlipSteps;
        for (const Vec3& side : {left, -left}) {
            // The way aside must be free before the place at its end counts; otherwise an opening
            // behind a wall would draw the cat against that wall.
            if (wallWithin(body.center, side, aside)) continue;
            if (!wallWithin(body.center + side * aside, ahead, radius)) return side * length;
        }
    }
    return push;
}

// With the cannon the cat keeps facing where it stopped, so that the cannon fires that way.
void Player::HandlePlayerMoveFinish() {
    if (_isShootingCannonActive) _targetLookRotation = Math::LookRotation(GetTransform().Forward(), Axis::Up);
}

void Player::OnFrame() {
    if (_curState == EPlayerState::Teleporting) UpdateTeleporting();
}

// Drawn into the entrance, gone for a moment, and out of the exit, each phase timed by the frame clock.
void Player::UpdateTeleporting() {
    _timeCounter -= Time::Delta();
    switch (_teleportingSubstate) {
    case ETeleportingSubstate::Start: {
        if (!_teleportEnter) break;
        const Vec3 position = GetTransform().Position();
        const Vec3 entrance = _teleportEnter->GetTransform().Position();
        const Vec3 target(entrance.x, position.y, entrance.z);
        // Each frame covers a share of what is left: speed 10 over 0.02 s moves a fifth of the
        // way. The clamp keeps a long frame from shooting past the entrance.
        GetTransform().SetPosition(
            glm::mix(position, target, std::clamp(_teleportPosLerpSpeed * Time::Delta(), 0.f, 1.f)));
        if (_timeCounter > 0) break;
        PlaceAtFloorPointOf(_teleportEnter->GetTransform());
        _teleportingSubstate = ETeleportingSubstate::Going;
        _timeCounter = _teleportGoingMaxTime;
        break;
    }
    case ETeleportingSubstate::Going:
        if (_timeCounter > 0 || !_teleportExit) break;
        PlaceAtFloorPointOf(_teleportExit->GetTransform());
        // Without this the jump between entrance and exit would count as one step's travel in
        // UpdateMoveSpeed and show as a burst of speed.
        _previousPos = GetTransform().Position();
        _teleportingSubstate = ETeleportingSubstate::ComingBack;
        _timeCounter = _teleportComingBackMaxTime;
        break;
    case ETeleportingSubstate::ComingBack:
        if (_timeCounter > 0) break;
        _teleportingSubstate = ETeleportingSubstate::None;
        StartState(EPlayerState::Normal);
        break;
    case ETeleportingSubstate::None: break;
    }
}

void Player::PlaceAtFloorPointOf(const Transform& target) {
    const Vec3 point = target.Position();
    GetTransform().SetPosition({point.x, GetTransform().Position().y, point.z});
}

// While it travels the cat is moved by its transform alone: no push of its last steps carries it off, and nothing it
// passes can stop it on the way.
void Player::HoldBodyForTeleport(bool isHeld) {
    // A repeated hold must not get past this line: it would store the kinematic flag that the
    // first hold set, and the release would then leave the body kinematic.
    if (isHeld == _isBodyHeldForTeleport || !_rigid) return;
    _isBodyHeldForTeleport = isHeld;
    if (isHeld) {
        _wasKinematicBeforeTeleport = _rigid->IsKinematic();
        _rigid->SetVelocity(Vec3(0));
        _rigid->SetKinematic(true);
    } else {
        _rigid->SetKinematic(_wasKinematicBeforeTeleport);
        _rigid->SetVelocity(Vec3(0));
    }
}

void Player::OnPhysicsStep() {
    Turn();
    UpdateMoveSpeed();
    UpdateHidingBox();
    // Cleared last, after UpdateHidingBox has read it; cleared earlier, the cat would climb into
    // its box while walking.
    _isCatMovedByPlayerInLastUpdate = false;
}

void Player::Turn() {
    Transform& transform = GetTransform();
    if (_isShootingCannonActive && _isTankRotationLinear) {
        transform.SetRotation(Math::RotateTowards(transform.Rotation(), _targetLookRotation,
                                                  _maxTankRotationLinearSpeed * Time::Delta()));
        return;
    }
    // A share of the remaining turn: speed 10 with a delta of 0.02 gives 0.2, a fifth each step.
    // With the cannon the cap limits it, say to 0.1; the cap must not be negative, or the clamp's
    // bounds would cross.
    float t = Time::Delta() * _maxRotationSpeed;
    if (_isShootingCannonActive) t = std::clamp(t, -_currentTankRotationCap, _currentTankRotationCap);
    transform.SetRotation(Math::Slerp(transform.Rotation(), _targetLookRotation, t));
}

void Player::UpdateMoveSpeed() {
    const Vec3 position = GetTransform().Position();
    // This is distance per physics step, not per second: 5 units a second at steps of 0.02 s gives
    // 0.1. The animator and the listeners to OnPlayerSpeedChanged get that value, so changing the
    // step length changes what they see.
    _moveAnimSpeed = glm::distance(position, _previousPos);
    _animator->SetFloat("MoveSpeed", _moveAnimSpeed);
    _previousPos = position;
    Core::PlayerEvents::OnPlayerSpeedChanged(_moveAnimSpeed);
}

// Runs in each physics step and relies on the two calls below doing nothing when the cat is
// already in or out. One step without input is enough to hide.
void Player::UpdateHidingBox() {
    if (!_isHidingBoxFeatureEnabled) return;
    if (!LevelLoop::Current().IsLevelRunningNormally() || _isBusy || _curState != EPlayerState::Normal ||
        _isCatMovedByPlayerInLastUpdate)
        StopHidingInBox();
    else
        StartHidingInBox();
}

void Player::StartHidingInBox() {
    if (_isCurrentlyHidingInBox) return;
    _isCurrentlyHidingInBox = true;
    // The trigger names follow the box, not the cat: it appears as the cat hides. Resetting the
    // opposite one first keeps a trigger that has not been used yet from undoing this change
    // later.
    _hidingBoxAnimator->ResetTrigger("IdleToHidden");
    _hidingBoxAnimator->SetTrigger("HiddenToIdle");
    ChangeMeshSize(0, HidingScaleSeconds, _defaultAnimationCurve);
}

void Player::StopHidingInBox() {
    if (!_isCurrentlyHidingInBox) return;
    _isCurrentlyHidingInBox = false;
    _hidingBoxAnimator->ResetTrigger("HiddenToIdle");
    _hidingBoxAnimator->SetTrigger("IdleToHidden");
    ChangeMeshSize(NormalSize(), HidingScaleSeconds, _defaultAnimationCurve);
}

void Player::ChangeMeshSize(float size, float duration, const Curve& curve) {
    _sizeTween.Kill();
    _sizeTween = Tween::ScaleTo(*_model, size, duration).Ease(curve);
    // The particles change at once, without the tween: a normal start size of 0.2 at size 1.5
    // becomes 0.3.
    for (const Ref<ParticleSystem>& paws : _pawParticles)
        if (paws) paws->settings.size = Vec2(_pawParticleNormalStartSize * size);
}

void Player::SetUpRespawn() {
    // Set by hand rather than through StartState, whose Normal case could let the player move at
    // once; Co_Immunity gives movement back after the revive effect.
    _isBusy = false;
    _curState = EPlayerState::Normal;
    PlayAnim(EPlayerAnimationName::IdleMove);
    GetEntity().SetLayer(Layer::Named(PlayerImmunityLayer));
    // Unsubscribing first leaves a single subscription when a second respawn comes while the cat
    // is still immune.
    Core::KillAttemptValidator::KillAttemptValidationRequest.Unsubscribe(this, &Player::HandleImmunity);
    Core::KillAttemptValidator::KillAttemptValidationRequest.Subscribe(this, &Player::HandleImmunity);
    // An earlier immunity still running would otherwise end this one too soon by restoring the
    // layer and dropping the handler.
    _immunityRoutine.Stop();
    _immunityRoutine = Run(Co_Immunity(ImmunityCooldown));
    if (Police* guard = _catchingGuard.Get()) guard->ResetPolice();
}

// The cat is already immune when this starts. Movement returns after 1.5 seconds and immunity ends
// after the cooldown on top: with a cooldown of 3 the cat is immune for 4.5 seconds, 3 of them
// while it can move.
Routine Player::Co_Immunity(float cooldown) {
    Ref<Entity> revive = reviveSpawnVFX ? &Instantiate(*reviveSpawnVFX, GetEntity()) : nullptr;
    co_await Seconds(ReviveHoldSeconds);
    Ref<Entity> immunity = immunityVFX ? &Instantiate(*immunityVFX, GetEntity()) : nullptr;
    ResumePlayerMovement();
    if (revive) revive->Destroy();
    co_await Seconds(cooldown);
    GetEntity().SetLayer(Layer::Named(PlayerDefaultLayer));
    Core::KillAttemptValidator::KillAttemptValidationRequest.Unsubscribe(this, &Player::HandleImmunity);
    if (immunity) immunity->Destroy();
}

void Player::HandleImmunity(Core::ECatThreatState& state, float /*killAnimationDelay*/) {
    state = Core::ECatThreatState::Immune;
}

void Player::SetEnteredACabinet() {
    _isInsideCabinet = true;
    Velmor::Core::SignalBus<Core::HideInClosetSignal>::Dispatch();
    SetScaleForCabinet();
}

void Player::SetExitedACabinet() {
    _isInsideCabinet = false;
    ResetScaleFromCabinet();
}

void Player::SetScaleForCabinet() {
    ChangeMeshSize(CabinetScale, CabinetScaleSeconds, _defaultAnimationCurve);
}

void Player::ResetScaleFromCabinet() {
    ChangeMeshSize(NormalSize(), CabinetScaleSeconds, _defaultAnimationCurve);
}

void Player::SetCatFoodIsEaten(bool isInstant) {
    // Set first, so that code reached from the calls below, such as a listener to OnCatEatFood,
    // already finds the cat big.
    _isBig = true;
    for (const Ref<CatFood>& food : Scenes::FindAll<CatFood>()) food->Disappear();
    for (const Ref<BreakableWall>& wall : _sceneWalls)
        if (wall) wall->RemoveCanEntranceShields();
    Core::PlayerEvents::OnCatEatFood();
    // A cat in its box stays at scale 0 for now; StopHidingInBox scales it to NormalSize when it
    // comes out.
    if (!_isCurrentlyHidingInBox) ChangeMeshSize(_bigSizeCoef, isInstant ? 0.01f : 0.5f, _catFoodGrowthCurve);
    // From the sizes it was made with, so that a second helping does not grow the collider again.
    _collider->SetRadius(_bigSizeCoef * _colliderOriginalRadius);
    Vec3 center = _collider->Center();
    // The centre rises by the same factor as the radius, so the collider grows upwards and not
    // into the floor: radius 0.4 and centre height 0.4 with a coefficient of 1.5 both become 0.6,
    // and the point one radius below the centre stays at 0.
    center.y = _colliderOriginalCenterY * _bigSizeCoef;
    _collider->SetCenter(center);
    if (!isInstant && _catFoodEffectRootObj) _catFoodEffectRootObj->SetActive(true);
}

void Player::SetHidingBoxFeatureEnabled() {
    if (_isHidingBoxFeatureEnabled) return;
    _isHidingBoxFeatureEnabled = true;
    if (hidingBox) hidingBox->SetActive(true);
}

void Player::SetShootingCannonActive() {
    if (_isShootingCannonActive) return;
    _isShootingCannonActive = true;
    if (_shootingCannon && _tankAnimator) _shootingCannon->ActivateIt(*_tankAnimator);
    if (_tankMeshObj) _tankMeshObj->SetActive(true);
    OverrideCatSkinByDefaultSkin();
}

void Player::OverrideCatSkinByDefaultSkin() {
    if (const Ref<Core::CosmeticsSystem> cosmetics = Velmor::Systems::SystemProvider::Get<Core::CosmeticsSystem>())
        cosmetics->SetPreviewSkin(cosmetics->DefaultSkin());
}

// The flags only add: a false one does not take away what the cat already has. A cat that is big
// already skips the food, so the growth effect and OnCatEatFood are not repeated.
void Player::ResetForChallengeLevelRoom(bool isShootingEnabled, bool isHidingEnabled, bool hasEatenFood) {
    if (reviveSpawnVFX) SpawnEffect(*reviveSpawnVFX, GetTransform().Position(), Quat(1, 0, 0, 0));
    if (isShootingEnabled) SetShootingCannonActive();
    if (isHidingEnabled) SetHidingBoxFeatureEnabled();
    if (hasEatenFood && !_isBig) SetCatFoodIsEaten(false);
}

// An area is held once however often it is added, so a single removal clears it.
void Player::TryAddActiveSafeArea(PlayerSafeArea& area) {
    if (std::ranges::find(_currentActiveSafeAreas, Ref(&area)) == _currentActiveSafeAreas.end())
        _currentActiveSafeAreas.emplace_back(&area);
}

void Player::TryRemoveActiveSafeArea(PlayerSafeArea& area) {
    std::erase(_currentActiveSafeAreas, Ref(&area));
}

void Player::OnCollision(const Collision& collision) {
    // Contacts with walls return before the cooldown starts, so sliding along one never uses up
    // the effect for the next real bump.
    if (isBumpParticleOnCooldown || collision.other.GetLayer() == Layer::Named(WallLayer)) return;
    isBumpParticleOnCooldown = true;
    if (bumpEffect) SpawnEffect(*bumpEffect, collision.contacts.front().point, Quat(1, 0, 0, 0));
    CallAfterReal(*this, bumpParticleCooldown, [this] { isBumpParticleOnCooldown = false; });
}

void Player::HandleLevelSuccess() {
    // A busy cat, caught or in a teleport for instance, keeps its present animation. The state
    // itself does not change.
    if (!_isBusy) _animator->Play("Escaped", 0.1f);
}

}
