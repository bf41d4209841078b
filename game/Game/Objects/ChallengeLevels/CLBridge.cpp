/*
 * Moves tiles from where they lie to the steps of a bridge, by way of the cat. A tile that the cat
 * touches becomes Collected, joins the current holder's list and, after a short delay, moves to
 * its place in the stack. A locked step that the cat touches while carrying a tile unlocks and
 * takes the one collected last. The triggers only pass touches on to the owner they were given in
 * OnCreate. A tile may be placed before its pick-up has ended, so placing first cancels what is
 * left of it.
 */
#include "game/Game/Objects/ChallengeLevels/CLBridge.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Physics/Collider.h"
#include "engine/Scene/Entity.h"
#include "engine/Scene/Transform.h"
#include "framework/Audio/AudioManager.h"
#include "game/Game/Objects/ChallengeLevels/CLRoom.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"

namespace Ostrand::ChallengeLevels {

using namespace Engine;
using Velmor::Audio::AudioManager;

ENGINE_TYPE(CLBridgeStepTrigger, Component);
ENGINE_TYPE(CLBridgeStep, Component);
ENGINE_TYPE(CLBridge, Component);
ENGINE_TYPE(CLBridgeTileTrigger, Component);
ENGINE_TYPE(CLBridgeTile, Component);
ENGINE_TYPE(CLBridgeTileSpawnPoint, Component);
ENGINE_TYPE(BridgeTileHolder, Core::GameplayComponent);

namespace {

const AnimationId PickUpTrigger("PickUp");
const AnimationId PlaceTrigger("Place");

/// The tiles that the cat carries, if the collider is the cat's.
Ref<BridgeTileHolder> HolderOf(const Collider& collider) {
    // Null for any other collider, and also when the cat of the moment carries no tiles at all.
    return IsCat(collider) ? BridgeTileHolder::Current() : nullptr;
}

/// Moves a transform to a place and a turn relative to its parent, over a time that the tween's owner keeps.
Tween MoveLocal(const Object& owner, Transform& transform, Vec3 position, float seconds) {
    // The start is read once, here, and relative to the current parent, so a caller must set the
    // new parent first. The turn always ends at none.
    const Vec3 fromPosition = transform.LocalPosition();
    const Quat fromRotation = transform.LocalRotation();
    Ref<Transform> moving = transform;
    return Tween::Value(owner, 0.0f, 1.0f, seconds, [=](float t) {
        // The transform may be gone before the tween ends.
        if (!moving) return;
        moving->SetLocalPosition(glm::mix(fromPosition, position, t));
        moving->SetLocalRotation(glm::normalize(glm::slerp(fromRotation, Quat(1, 0, 0, 0), t)));
    });
}

}

void CLBridgeStepTrigger::OnTriggerEnter(Collider& other) {
    if (_owner) _owner->HandleTouch(other);
}

void CLBridgeStep::Describe(TypeBuilder<CLBridgeStep>& type) {
    type.Field("_tileParentTr", &CLBridgeStep::_tileParentTr)
        .Field("_placeHolderImageTr", &CLBridgeStep::_placeHolderImageTr)
        .Field("_trigger", &CLBridgeStep::_trigger)
        .Field("_unlockableWalls", &CLBridgeStep::_unlockableWalls);
}

void CLBridgeStep::OnCreate() {
    if (_trigger) _trigger->InitOwner(*this);
}

void CLBridgeStep::Unlock() {
    // Only the first call opens the walls; later ones change nothing.
    if (std::exchange(_isUnlocked, true)) return;
    for (const Ref<Entity>& wall : _unlockableWalls)
        if (wall) wall->SetActive(false);
}

void CLBridgeStep::SetCurrentTile(CLBridgeTile& tile) {
    _currentTile = tile;
    // The tile comes by reference, so the placeholder is hidden from here on.
    if (_placeHolderImageTr) _placeHolderImageTr->GetEntity().SetActive(!_currentTile);
}

void CLBridgeStep::HandleTouch(Collider& other) {
    if (IsUnlocked()) return;
    const Ref<BridgeTileHolder> holder = HolderOf(other);
    // Checked before unlocking: a cat with no tile leaves the step locked and can come back with
    // one.
    if (!holder || !holder->HasBridgeTile()) return;
    // Done before the tile is sent, so that a further touch cannot spend a second tile on this
    // step.
    Unlock();
    holder->SendATileToBridge(*this);
}

void CLBridge::OnCreate() {
    // Inactive steps are included, so that one switched on later has its owner as well.
    _bridgeSteps = GetEntity().GetComponentsBelow<CLBridgeStep>(EInclude::Inactive);
    for (const Ref<CLBridgeStep>& step : _bridgeSteps) step->SetOwner(*this);
}

void CLBridgeTileTrigger::OnTriggerEnter(Collider& other) {
    if (_owner) _owner->HandleTouch(other);
}

void CLBridgeTile::Describe(TypeBuilder<CLBridgeTile>& type) {
    type.Field("_animator", &CLBridgeTile::_animator)
        .Field("_trigger", &CLBridgeTile::_trigger)
        .Field("_goShadow", &CLBridgeTile::_goShadow)
        .Field("brickCollectedSfx", &CLBridgeTile::brickCollectedSfx)
        .Field("brickCollectedPlacedSfxs", &CLBridgeTile::brickCollectedPlacedSfxs);
}

void CLBridgeTile::OnCreate() {
    if (_trigger) _trigger->InitOwner(*this);
}

void CLBridgeTile::HandleTouch(Collider& other) {
    // A tile already carried or placed ignores the cat.
    if (_state == BridgeTileState::NotCollected && IsCat(other)) SetState(BridgeTileState::Collected);
}

void CLBridgeTile::SetState(BridgeTileState state) {
    _state = state;
    switch (state) {
    case BridgeTileState::NotCollected: break;
    case BridgeTileState::Collected: {
        // Once on the cat's back it is no longer to be taken.
        if (_trigger) _trigger->GetEntity().SetActive(false);
        const Ref<BridgeTileHolder> holder = BridgeTileHolder::Current();
        // The count is read before the tile joins the list, so it is the tile's place from the
        // bottom: 0 for the first, 2 for the third.
        CollectItByCat(holder ? holder->GetCollectedItemCount() : 0);
        if (_animator) _animator->SetTrigger(PickUpTrigger);
        if (const auto audio = AudioManager::Instance()) audio->PlaySfx(brickCollectedSfx);
        break;
    }
    case BridgeTileState::Placed:
        if (_animator) _animator->SetTrigger(PlaceTrigger);
        break;
    }
}

void CLBridgeTile::CollectItByCat(int stackPlace) {
    const Ref<BridgeTileHolder> holder = BridgeTileHolder::Current();
    if (!holder) return;
    // The tile counts as carried at once, before it has moved, so a step may take it during the
    // delay or the flight.
    holder->SetBridgeTileCollected(*this);
    _isCollectingBridgeTileInProcess = true;
    // Owned by the tile, so that neither outlives it.
    _tween_BridgeTilePick_Initial = Tween::Timer(*this, PickUpDelay).RealTime().OnComplete(this, [this, stackPlace] {
        // Looked up again, since the holder may have changed or gone during the delay.
        const Ref<BridgeTileHolder> carrier = BridgeTileHolder::Current();
        if (!carrier) return;
        GetEntity().SetParent(carrier->BridgeTilesRootTr().GetEntity());
        GetTransform().SetLocalScale(Vec3(1));
        // Places are stacked upwards from the root: place 0 lies on it and place 2 at twice
        // StackSpacing.
        _motion =
            MoveLocal(*this, GetTransform(), {0, StackSpacing * static_cast<float>(stackPlace), 0}, PickUpSeconds);
        // Started together with the motion and for the same PickUpSeconds, to finish the pick-up
        // as the tile arrives.
        _tween_BridgeTilePick_Final =
            Tween::Timer(*this, PickUpSeconds).RealTime().OnComplete(this, [this, stackPlace] {
                // Only the lowest tile of the stack shows its shadow.
                SetIsShadowEnabled(stackPlace == 0);
                _isCollectingBridgeTileInProcess = false;
            });
    });
}

void CLBridgeTile::EndPickUp() {
    // If the first timer were left running, it would pull a tile already sent to a step back onto
    // the cat. `_motion` is not stopped here; SendToBridgeStep does that.
    _tween_BridgeTilePick_Initial.Kill();
    _tween_BridgeTilePick_Final.Kill();
    _isCollectingBridgeTileInProcess = false;
    SetIsShadowEnabled(false);
}

void CLBridgeTile::SendToBridgeStep(CLBridgeStep& step, bool isInstant) {
    if (_isCollectingBridgeTileInProcess) EndPickUp();
    SetState(BridgeTileState::Placed);
    // The new parent comes before the move, so that a local position of zero means the step's own
    // tile place.
    GetEntity().SetParent(step.TileParent().GetEntity());
    GetTransform().SetLocalScale(Vec3(1));
    // The flight to the cat's back may still be running and would go on writing its own position
    // over the one set below.
    _motion.Kill();
    if (isInstant) {
        GetTransform().SetLocalPosition(Vec3(0));
        GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    } else {
        _motion = MoveLocal(*this, GetTransform(), Vec3(0), PlaceSeconds).Ease(EEase::OutQuad);
    }
    if (const auto audio = AudioManager::Instance()) audio->PlaySfxAtRandom(brickCollectedPlacedSfxs);
    // The step is told at once, so its placeholder goes as the tile sets off, not when it lands.
    step.SetCurrentTile(*this);
}

void CLBridgeTile::SetIsShadowEnabled(bool isEnabled) {
    if (_goShadow) _goShadow->SetActive(isEnabled);
}

void CLBridgeTileSpawnPoint::Describe(TypeBuilder<CLBridgeTileSpawnPoint>& type) {
    type.Field("_bridgeTilePrefab", &CLBridgeTileSpawnPoint::_bridgeTilePrefab);
}

CLBridgeTile& CLBridgeTileSpawnPoint::SpawnBridgeTile(Entity& parent) const {
    const Transform& at = GetTransform();
    // The copy starts at the spawn point's place and turn, but belongs to `parent`.
    Entity& tile = Instantiate(*_bridgeTilePrefab, at.Position(), at.Rotation(), parent);
    // The copy is switched on explicitly, so the prefab itself may be kept inactive.
    tile.SetActive(true);
    // The prefab must have its CLBridgeTile on the top entity, as the result is dereferenced
    // unchecked.
    return *tile.GetComponent<CLBridgeTile>();
}

void BridgeTileHolder::Describe(TypeBuilder<BridgeTileHolder>& type) {
    type.Field("_bridgeTilesRootTr", &BridgeTileHolder::_bridgeTilesRootTr);
}

Ref<BridgeTileHolder> BridgeTileHolder::Current() {
    // The cast gives null when there is no instance or it is of another type, so callers have to
    // check.
    return dynamic_cast<BridgeTileHolder*>(Instance().Get());
}

void BridgeTileHolder::SetBridgeTileCollected(CLBridgeTile& tile) {
    _collectedBridgeTiles.emplace_back(tile);
    // Raised after the tile is in the list, so listeners see a count that includes it.
    ChallengeLevelPlayerEvents::OnBridgeTileCollected(tile);
}

void BridgeTileHolder::SendATileToBridge(CLBridgeStep& step) {
    if (_collectedBridgeTiles.empty()) return;
    // The last tile collected goes first: it is the top of the stack, so the ones below can stay
    // where they are.
    const Ref<CLBridgeTile> tile = _collectedBridgeTiles.back();
    // Removed before it is sent, so listeners to the placing find the count already lowered.
    _collectedBridgeTiles.pop_back();
    tile->SendToBridgeStep(step, false);
    ChallengeLevelPlayerEvents::OnBridgeTilePlaced(*tile);
}

void BridgeTileHolder::DestroyFirstCollectedItem(float delay) {
    if (_collectedBridgeTiles.empty()) return;
    const Ref<CLBridgeTile> tile = _collectedBridgeTiles.front();
    // Taken from the bottom, the oldest first. The tile leaves the list now, so no step can
    // receive it while it waits out the delay.
    _collectedBridgeTiles.erase(_collectedBridgeTiles.begin());
    CallAfterReal(*tile, delay, [tile] {
        // Something else may have destroyed the tile in the meantime.
        if (tile) tile->GetEntity().Destroy();
    });
}

}
