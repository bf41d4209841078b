/*
 * Ties the cat to the ability system for as long as the component lives. On its first frame it
 * finds the system, registers itself and asks for the persisting abilities to be cast again; on
 * destruction it unregisters. SpawnAbility makes the copy of an ability that appears on the cat.
 */
#include "game/Systems/AbilitiesSystem/PlayerAbilityController.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Entity.h"
#include "game/Systems/AbilitiesSystem/API/AAbilityBehaviour.h"
#include "game/Systems/AbilitiesSystem/API/AbilitySystem.h"

namespace Ostrand::Abilities {

using namespace Engine;

ENGINE_TYPE(PlayerAbilityController, Component);

void PlayerAbilityController::Describe(TypeBuilder<PlayerAbilityController>& type) {
    type.Field("sourceParent", &PlayerAbilityController::sourceParent);
}

void PlayerAbilityController::OnFirstFrame() {
    _abilitySystem = AbilitySystem::Find();
    if (!_abilitySystem) return Log::Error("AbilitySystem not found in the system provider.");
    // Registration comes first, so that the system already knows this controller when it recasts.
    _abilitySystem->RegisterPlayerAbilityController(*this);
    _abilitySystem->RecastPersistingAbilities();
}

void PlayerAbilityController::OnDestroy() {
    // Empty when the first frame never came or found no system; then there is nothing to
    // unregister.
    if (_abilitySystem) _abilitySystem->UnregisterPlayerAbilityController(*this);
}

Ref<AAbilityBehaviour> PlayerAbilityController::SpawnAbility(Ref<AAbilityBehaviour> abilityBehaviour,
                                                             EAbilitySourceType source) {
    if (!abilityBehaviour) {
        Log::Error("AbilityBehaviour is null.");
        return nullptr;
    }
    if (source != EAbilitySourceType::Player)
        Log::Error("Ability source is not the player. This functionality is not implemented yet.");
    // Without a sourceParent in content, abilities appear at this entity's own transform.
    const Transform& anchor = sourceParent ? *sourceParent : GetEntity().GetTransform();
    AAbilityBehaviour& spawned = Instantiate(*abilityBehaviour, anchor.Position());
    // The copy is already placed at the anchor, so it keeps its world position while it becomes a
    // child.
    spawned.GetEntity().SetParent(&anchor.GetEntity(), EKeep::World);
    return &spawned;
}

}
