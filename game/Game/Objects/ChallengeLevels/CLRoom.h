#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Game {

class VisionTarget;

}

namespace Ostrand::ChallengeLevels {

class CLBridge;
class CLBridgeTileSpawnPoint;
class CLRoom;
class CLRoomEntrance;

/// Whether the collider is the cat's.
bool IsCat(const Engine::Collider& collider);

/// Tells the challenge controller of the rooms of its level, in order, on the first frame.
class CLSceneController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CLSceneController>& type);

    const std::vector<Engine::Ref<CLRoom>>& Rooms() const { return _rooms; }

private:
    void OnFirstFrame() override;

    std::vector<Engine::Ref<CLRoom>> _rooms;
};

/// The line that the cat crosses into a room. It counts once a load.
class CLRoomEntranceTrigger final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CLRoomEntranceTrigger>& type) { type.Base<Component>(); }

    void Initialize(CLRoom& room, CLRoomEntrance& owner);

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<CLRoom> _challengeLevelRoom;
    Engine::Ref<CLRoomEntrance> _owner;
    bool _isCatEverEntered = false;
    bool _isInitialized = false;
};

class CLRoomEntrance final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CLRoomEntrance>& type) { type.Base<Component>(); }

    Engine::Ref<CLRoomEntranceTrigger> Trigger() const { return _trigger; }
    void Initialize(CLRoom& room);

private:
    Engine::Ref<CLRoomEntranceTrigger> _trigger;
};

/// The door that closes behind the cat once it is in the room. It stands open until then.
class CLRoomLockDoor final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CLRoomLockDoor>& type);

    bool IsClosed() const { return _door && _door->IsActiveSelf(); }
    void Come(bool isInstant);

private:
    void OnCreate() override;

    Engine::Ref<Engine::Entity> _door;
    Engine::Ref<Engine::Entity> _doorCollider;
};

/// Where the cat stands when the level starts or comes back in this room.
class CLCatRespawnPoint final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CLCatRespawnPoint>& type) { type.Base<Component>(); }

private:
    void OnCreate() override;
};

/// A room of a challenge: its tiles, the bridge out, the door behind, and where the cat starts in it.
class CLRoom final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CLRoom>& type) { type.Base<Component>(); }

    int RoomIndex() const { return _roomIndex; }
    void SetRoomIndex(int index) { _roomIndex = index; }
    Engine::Ref<CLBridge> ExitBridge() const { return _exitBridge; }
    Engine::Ref<CLRoomLockDoor> LockDoor() const { return _roomLockDoor; }

    /// A room the cat is past has its bridge built and its door closed; another lays out its tiles.
    void Init(bool isPassed);
    void LockIt(bool isInstant);
    void InstantFinishExitBridge();
    void SpawnBridgeTiles();
    void ResetCatPosToStartPoint();
    void ResetCatToLastState();
    void HandleCatEnteredRoom(CLRoom& room);

private:
    void OnCreate() override;

    Engine::Ref<CLRoomEntrance> _roomEntrance;
    Engine::Ref<CLRoomLockDoor> _roomLockDoor;
    Engine::Ref<CLBridge> _exitBridge;
    Engine::Ref<CLCatRespawnPoint> _catRespawnPoint;
    std::vector<Engine::Ref<CLBridgeTileSpawnPoint>> _bridgeTileSpawnPoints;
    bool _doesExitBridgeExist = false;
    bool _doesLockDoorExist = false;
    int _roomIndex = 0;
};

/// Keeps its own depth level with the cat's, step by step.
class CLCatPosZFollower final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CLCatPosZFollower>& type) { type.Base<Component>(); }

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    Engine::Ref<Game::VisionTarget> _player;
};

}
