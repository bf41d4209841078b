#include "game/Game/Objects/Electricity/ElectricFence.h"

#include "engine/Physics/Collider.h"
#include "game/Core/Actors/KillAttemptValidator.h"
#include "game/Game/LevelManagement/GameController.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Police/Police.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(ElectricFence, Component);

void ElectricFence::Describe(TypeBuilder<ElectricFence>& type) {
    type.Field("_activatablePart", &ElectricFence::_activatablePart);
}

void ElectricFence::SetIsActive(bool isActive) {
    _isActive = isActive;
    if (_activatablePart) _activatablePart->SetActive(isActive);
}

void ElectricFence::OnTriggerEnter(Collider& other) {
    if (other.GetEntity().HasTag(GameController::Tag_Cat)) {
        _cachedPlayer = Player::Of(other);
    } else if (other.GetEntity().HasTag(GameController::Tag_Police) && !_cachedPolices.contains(&other)) {
        if (const Ref<Police> guard = other.GetEntity().GetComponentAbove<Police>())
            _cachedPolices.emplace(&other, guard);
    }
}

// A fence switched on while the cat or a guard already stands in it strikes on the next step, and an immune cat is
// asked again every step for as long as its immunity lasts.
void ElectricFence::OnTriggerStay(Collider& other) {
    if (!_isActive) return;
    if (_cachedPlayer && &other.GetEntity() == &_cachedPlayer->GetEntity()) {
        // Once the level is over the cat is out of harm's way; nothing asks its shield either.
        if (_cachedPlayer->CurState() != EPlayerState::Normal || !LevelLoop::Current().IsLevelRunningNormally()) return;
        Core::ECatThreatState threat = Core::ECatThreatState::None;
        Core::KillAttemptValidator::RequestKillAttemptValidation(threat, -1);
        if (Core::HasFlag(threat, Core::ECatThreatState::Immune)) return;
        _cachedPlayer->SetElectrocuted();
        _cachedPlayer = nullptr;
        return;
    }
    const auto guard = _cachedPolices.find(&other);
    if (guard == _cachedPolices.end()) return;
    if (!guard->second) {
        _cachedPolices.erase(guard);
    } else if (!guard->second->IsDead()) {
        guard->second->SetElectrocuted(0);
        _cachedPolices.erase(guard);
    }
}

void ElectricFence::OnTriggerExit(Collider& other) {
    if (other.GetEntity().HasTag(GameController::Tag_Cat))
        _cachedPlayer = nullptr;
    else
        _cachedPolices.erase(&other);
}

}
