/*
 * Filters trigger contacts down to the cat's and raises an event with the cat's entity.
 */
#include "game/Game/Objects/Police/VisionCone/PlayerDetectionArea.h"

#include "engine/Physics/Collider.h"
#include "game/Game/Objects/Player/Player.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(PlayerDetectionArea, Component);

void PlayerDetectionArea::Describe([[maybe_unused]] TypeBuilder<PlayerDetectionArea>& type) {}

void PlayerDetectionArea::OnTriggerStay(Collider& other) {
    const Ref<Player> cat = Player::Instance();
    // `IsWithin` lets colliders on entities below the cat's count too.
    if (cat && other.GetEntity().IsWithin(cat->GetEntity())) OnPlayerDetected(cat->GetEntity());
}

}
