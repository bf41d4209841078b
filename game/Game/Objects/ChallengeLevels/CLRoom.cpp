/*
 * Runs the rooms of a challenge level, from the cat's entry to the bridge out. When created, a
 * room finds its parts below itself, hands itself to its entrance and subscribes to the
 * entered-room event; Init then needs those parts to build or lay out the tiles. An entrance
 * trigger raises that event with its own room, and the rooms compare indices to decide whose door
 * closes. The scene controller only passes on the list of rooms.
 */
#include "game/Game/Objects/ChallengeLevels/CLRoom.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/RigidBody.h"
#include "engine/Scene/Entity.h"
#include "engine/Scene/Transform.h"
#include "game/Game/Objects/ChallengeLevels/CLBridge.h"
#include "game/Game/Objects/Player/VisionTarget.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"

namespace Ostrand::ChallengeLevels {

using namespace Engine;
using Game::VisionTarget;

ENGINE_TYPE(CLSceneController, Component);
ENGINE_TYPE(CLRoomEntranceTrigger, Component);
ENGINE_TYPE(CLRoomEntrance, Component);
ENGINE_TYPE(CLRoomLockDoor, Component);
ENGINE_TYPE(CLCatRespawnPoint, Component);
ENGINE_TYPE(CLRoom, Component);
ENGINE_TYPE(CLCatPosZFollower, Component);

namespace {

// Height here is relative to the parent, so the object ends up level with its parent's origin
// while x and z keep their values.
void SetLocalHeightToZero(Transform& transform) {
    Vec3 position = transform.LocalPosition();
    position.y = 0;
    transform.SetLocalPosition(position);
}

}

// The collider may sit on the cat's own entity or on another one that belongs to its rigid body,
// so both are asked. A collider without a body counts only by its own entity.
bool IsCat(const Collider& collider) {
    if (collider.GetEntity().GetComponent<VisionTarget>()) return true;
    return collider.Body() && collider.Body()->GetEntity().GetComponent<VisionTarget>();
}

void CLSceneController::Describe(TypeBuilder<CLSceneController>& type) {
    type.Field("_rooms", &CLSceneController::_rooms);
}

void CLSceneController::OnFirstFrame() {
    ChallengeLevelEvents::OnSceneLoaded(_rooms);
}

void CLRoomEntranceTrigger::Initialize(CLRoom& room, CLRoomEntrance& owner) {
    _challengeLevelRoom = room;
    _owner = owner;
    _isInitialized = true;
}

void CLRoomEntranceTrigger::OnTriggerEnter(Collider& other) {
    if (!IsCat(other)) return;
    // Checked before the flag below is set, so a crossing that comes too early is logged and does
    // not use up the one entry that counts.
    if (!_isInitialized)
        return Log::Error("CLRoomEntranceTrigger has not been initialized for {}.", GetEntity().Name());
    // The exchange sets the flag and gives back its old value: false on the first crossing, which
    // goes on, and true on later ones, which stop here.
    if (std::exchange(_isCatEverEntered, true)) return;
    ChallengeLevelEvents::OnCatEnteredRoom(*_challengeLevelRoom);
}

void CLRoomEntrance::Initialize(CLRoom& room) {
    _trigger = GetEntity().GetComponentBelow<CLRoomEntranceTrigger>(EInclude::Inactive);
    if (_trigger) _trigger->Initialize(room, *this);
    SetLocalHeightToZero(GetTransform());
}

void CLRoomLockDoor::Describe(TypeBuilder<CLRoomLockDoor>& type) {
    type.Field("_door", &CLRoomLockDoor::_door).Field("_doorCollider", &CLRoomLockDoor::_doorCollider);
}

void CLRoomLockDoor::OnCreate() {
    if (_door) _door->SetActive(false);
    if (_doorCollider) _doorCollider->SetActive(false);
}

// The door and its collider appear at once for either argument, and closing a closed door again
// changes nothing.
void CLRoomLockDoor::Come(bool /*isInstant*/) {
    if (_door) _door->SetActive(true);
    if (_doorCollider) _doorCollider->SetActive(true);
}

void CLCatRespawnPoint::OnCreate() {
    SetLocalHeightToZero(GetTransform());
}

// Inactive parts are searched too, so a part that is switched off in the scene is still found. A
// room may lack any of them.
void CLRoom::OnCreate() {
    const Entity& entity = GetEntity();
    _roomEntrance = entity.GetComponentBelow<CLRoomEntrance>(EInclude::Inactive);
    _roomLockDoor = entity.GetComponentBelow<CLRoomLockDoor>(EInclude::Inactive);
    _exitBridge = entity.GetComponentBelow<CLBridge>(EInclude::Inactive);
    _catRespawnPoint = entity.GetComponentBelow<CLCatRespawnPoint>(EInclude::Inactive);
    _bridgeTileSpawnPoints = entity.GetComponentsBelow<CLBridgeTileSpawnPoint>(EInclude::Inactive);
    _doesExitBridgeExist = static_cast<bool>(_exitBridge);
    _doesLockDoorExist = static_cast<bool>(_roomLockDoor);
    if (_roomEntrance) _roomEntrance->Initialize(*this);
    ChallengeLevelEvents::OnCatEnteredRoom.Subscribe(this, &CLRoom::HandleCatEnteredRoom);
}

// Call it once for a room, as either path spawns a new set of tiles.
void CLRoom::Init(bool isPassed) {
    if (!isPassed) return SpawnBridgeTiles();
    InstantFinishExitBridge();
    LockIt(true);
}

void CLRoom::InstantFinishExitBridge() {
    if (!_doesExitBridgeExist) return;
    const auto& steps = _exitBridge->BridgeSteps();
    // A room may have more tiles than its bridge has steps; the spare ones are not laid.
    const size_t count = std::min(steps.size(), _bridgeTileSpawnPoints.size());
    // With 5 spawn points and 3 steps, tiles 0 to 2 are spawned and laid, and the other two are
    // never spawned. With 2 points and 3 steps, the last step keeps its walls.
    for (size_t i = 0; i < count; ++i) {
        steps[i]->Unlock();
        _bridgeTileSpawnPoints[i]->SpawnBridgeTile(GetEntity()).SendToBridgeStep(*steps[i], true);
    }
}

void CLRoom::SpawnBridgeTiles() {
    for (const Ref<CLBridgeTileSpawnPoint>& point : _bridgeTileSpawnPoints) point->SpawnBridgeTile(GetEntity());
}

void CLRoom::LockIt(bool isInstant) {
    if (_doesLockDoorExist) _roomLockDoor->Come(isInstant);
}

// The cat takes both position and facing from the point; if either the cat or the point is
// missing, it stays where it is.
void CLRoom::ResetCatPosToStartPoint() {
    const Ref<VisionTarget> cat = VisionTarget::Instance();
    if (!cat || !_catRespawnPoint) return;
    cat->GetTransform().SetPosition(_catRespawnPoint->GetTransform().Position());
    cat->GetTransform().SetRotation(_catRespawnPoint->GetTransform().Rotation());
}

// Moves nothing itself; it only announces the reset to the event's subscribers.
void CLRoom::ResetCatToLastState() {
    ChallengeLevelEvents::OnCatStateReset();
}

// The event reaches every subscribed room, so the index picks the one to lock. Indices must
// differ, or rooms that share one would close together.
void CLRoom::HandleCatEnteredRoom(CLRoom& room) {
    if (room.RoomIndex() == _roomIndex) LockIt(false);
}

void CLCatPosZFollower::OnFirstFrame() {
    _player = VisionTarget::Instance();
}

// Only z is copied: from (2, 1, 5), with the cat at z 9, it moves to (2, 1, 9). The cat is looked
// up once, on the first frame, and without it the object stays put.
void CLCatPosZFollower::OnPhysicsStep() {
    if (!_player) return;
    const Vec3 own = GetTransform().Position();
    GetTransform().SetPosition({own.x, own.y, _player->GetTransform().Position().z});
}

}
