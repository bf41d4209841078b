/*
 * Carries the cat through the pipe between two rooms and reports the checkpoint on the way. The
 * connector's trigger raises `OnPlayerEnteredConnector`, the room passes its checkpoint on to
 * `LevelEvents`, and only then does the carry begin. Rooms also gather the fences below their
 * entity, inactive ones included.
 */
#include "game/Game/LevelManagement/Rooms/Rooms.h"

#include "engine/Animation/Tween.h"
#include "engine/Physics/Collider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Game/Objects/Electricity/ElectricFence.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(RoomConnector, Component);
ENGINE_TYPE(MultiStageLevelRoom, Component);
ENGINE_TYPE(SeamlessLevelRoom, Component);

namespace {

// The run overshoots both ends, so the passage is hidden at first and at last. With the
// `InOutQuad` easing it shows from about 35% to 65% of the duration.
constexpr float PassageStart = -0.5f;
constexpr float PassageEnd = 1.5f;

}

void RoomConnector::Describe(TypeBuilder<RoomConnector>& type) {
    type.Field("moveDuration", &RoomConnector::moveDuration)
        .Field("passage", &RoomConnector::passage)
        .Field("enterPoint", &RoomConnector::enterPoint)
        .Field("exitPoint", &RoomConnector::exitPoint);
}

void RoomConnector::OnTriggerEnter(Collider& other) {
    if (_isEntered || !other.GetEntity().HasTag("Cat")) return;
    OnPlayerEnteredConnector();
    // Set before `MoveCat`, which clears it when there is no exit; in the other order the
    // connector would stay closed for good.
    _isEntered = true;
    MoveCat(other.GetEntity().GetTransform());
}

void RoomConnector::MoveCat(Transform& cat) {
    if (!exitPoint) {
        _isEntered = false;
        return;
    }
    const Vec3 exit = exitPoint->Position();
    // The cat keeps its own height: at height 1.2, an exit at (4, 0, 9) gives (4, 1.2, 9).
    const Vec3 to{exit.x, cat.Position().y, exit.z};
    // Owned by the connector, so that the carry ends with it.
    Tween::Sequence(*this).Append(Tween::MoveTo(cat, to, moveDuration).Ease(EEase::InOutQuad)).Call([this] {
        _isEntered = false;
    });
    // The last carry left the position at 1.5, so it is put back before the next run.
    ShowPassage(PassageStart);
    Tween::Value(*this, _normalizedPos, PassageEnd, moveDuration, [this](float value) {
        ShowPassage(value);
    }).Ease(EEase::InOutQuad);
}

void RoomConnector::ShowPassage(float normalizedPos) {
    _normalizedPos = normalizedPos;
    if (!passage || !enterPoint || !exitPoint) return;
    const bool isInside = normalizedPos >= 0 && normalizedPos <= 1;
    passage->GetEntity().SetActive(isInside);
    if (isInside) passage->SetPosition(glm::mix(enterPoint->Position(), exitPoint->Position(), normalizedPos));
}

void MultiStageLevelRoom::Describe(TypeBuilder<MultiStageLevelRoom>& type) {
    type.Field("roomConnector", &MultiStageLevelRoom::roomConnector)
        .Field("playerSpawnPoint", &MultiStageLevelRoom::playerSpawnPoint)
        .Field("checkpoint", &MultiStageLevelRoom::checkpoint)
        .Field("roomIndex", &MultiStageLevelRoom::roomIndex);
}

void MultiStageLevelRoom::OnCreate() {
    if (!roomConnector) return;
    roomConnector->SetRoom(*this);
    roomConnector->OnPlayerEnteredConnector.Subscribe(this, &MultiStageLevelRoom::HandlePlayerEnteredConnector);
}

std::vector<Ref<ElectricFence>> MultiStageLevelRoom::GetElectricityFences() {
    return GetEntity().GetComponentsBelow<ElectricFence>(EInclude::Inactive);
}

std::vector<Ref<ElectricFence>> SeamlessLevelRoom::GetElectricityFences() {
    // The optional tells "not looked up yet" from "no fences". Fences added after the first call
    // are not seen.
    if (!_fences) _fences = GetEntity().GetComponentsBelow<ElectricFence>(EInclude::Inactive);
    return *_fences;
}

void MultiStageLevelRoom::HandlePlayerEnteredConnector() {
    // A room without a checkpoint reports nothing, and the one reached earlier stays in force.
    if (checkpoint) Core::LevelEvents::OnLevelCheckPointReached(*checkpoint, roomIndex);
}

void SeamlessLevelRoom::Describe(TypeBuilder<SeamlessLevelRoom>& type) {
    type.Field("roomIndex", &SeamlessLevelRoom::roomIndex);
}

}
