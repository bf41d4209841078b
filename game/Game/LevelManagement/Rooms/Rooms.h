#pragma once

#include "engine/Scene/Component.h"
#include "game/Game/LevelManagement/Rooms/IRoom.h"

namespace Ostrand::Game {

/// The pipe that leads the cat out of its room: on the cat's entry it reports the room's checkpoint, then carries the
/// cat to the exit in the next room. While it carries the cat, it ignores further entries.
class RoomConnector final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RoomConnector>& type);

    /// Before the cat moves, so that the checkpoint is kept first.
    Engine::Event<> OnPlayerEnteredConnector;

    void SetRoom(IRoom& room) { _room = room; }
    bool IsCarrying() const { return _isEntered; }

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    void MoveCat(Engine::Transform& cat);
    void ShowPassage(float normalizedPos);

    float moveDuration = 0.5f;
    /// Runs through the tube from the entrance to the exit as the cat goes, and hides before and after.
    Engine::Ref<Engine::Transform> passage;
    Engine::Ref<Engine::Transform> enterPoint;
    Engine::Ref<Engine::Transform> exitPoint;

    Engine::Ref<IRoom> _room;
    bool _isEntered = false;
    float _normalizedPos = -0.5f;
};

/// A room of a multi-stage level. When the cat enters its pipe, it reports its checkpoint for a revive.
class MultiStageLevelRoom final : public Engine::Component, public IRoom {
public:
    static void Describe(Engine::TypeBuilder<MultiStageLevelRoom>& type);

    int RoomIndex() const override { return roomIndex; }
    /// Looked up afresh each time.
    std::vector<Engine::Ref<ElectricFence>> GetElectricityFences() override;
    void HandlePlayerEnteredConnector();

private:
    void OnCreate() override;

    Engine::Ref<RoomConnector> roomConnector;
    Engine::Ref<Engine::Transform> playerSpawnPoint;
    /// Where a revived cat is placed.
    Engine::Ref<Engine::Transform> checkpoint;
    int roomIndex = 0;
};

/// A room of a seamless level, which only groups its objects.
class SeamlessLevelRoom final : public Engine::Component, public IRoom {
public:
    static void Describe(Engine::TypeBuilder<SeamlessLevelRoom>& type);

    int RoomIndex() const override { return roomIndex; }
    /// Looked up once, then kept.
    std::vector<Engine::Ref<ElectricFence>> GetElectricityFences() override;

private:
    int roomIndex = 0;
    std::optional<std::vector<Engine::Ref<ElectricFence>>> _fences;
};

}
