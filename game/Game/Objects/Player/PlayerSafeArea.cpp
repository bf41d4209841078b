/*
 * Adds the area to the cat's active list on entering and removes it on leaving, so overlapping
 * areas are tracked one by one; colliders without a Player component are ignored.
 */
#include "game/Game/Objects/Player/PlayerSafeArea.h"

#include "engine/Physics/Collider.h"
#include "game/Game/Objects/Player/Player.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(PlayerSafeArea, Component);

void PlayerSafeArea::Describe(TypeBuilder<PlayerSafeArea>& /*type*/) {}

void PlayerSafeArea::OnTriggerEnter(Collider& other) {
    if (const Ref<Player> cat = other.GetComponent<Player>()) cat->TryAddActiveSafeArea(*this);
}

void PlayerSafeArea::OnTriggerExit(Collider& other) {
    if (const Ref<Player> cat = other.GetComponent<Player>()) cat->TryRemoveActiveSafeArea(*this);
}

}
