/*
 * Decides once, when the level's spawner is created, whether to place the pickup, going through
 * the setup, the feature switch, the level list and the unlock state in turn.
 */
#include "game/Systems/AbilitiesSystem/AbilityCollectableSpawner.h"

#include "engine/Scene/Entity.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/AbilitiesSystem/API/AbilitySystem.h"

namespace Ostrand::Abilities {

using namespace Engine;
using Core::ProgressProviderUtility;

ENGINE_TYPE(AbilityCollectableSpawner, Component);

void AbilityCollectableSpawner::Describe(TypeBuilder<AbilityCollectableSpawner>& type) {
    type.Field("abilityDefinitionRef", &AbilityCollectableSpawner::abilityDefinitionRef)
        .Field("collectablePrefab", &AbilityCollectableSpawner::collectablePrefab);
}

void AbilityCollectableSpawner::OnCreate() {
    const Ref<AbilitySystem> system = AbilitySystem::Find();
    if (!system || !collectablePrefab || !ProgressProviderUtility::CurrentProgressProvider()) return;
    if (!AbilitySystem::GetAbilitiesRemoteConfigData().IsFeatureEnabled) return;
    // A count of zero means that the current level isn't listed; duplicates in the list make no
    // difference.
    if (std::ranges::count(AbilitySystem::GetPickupSpawnLevels(), ProgressProviderUtility::CurrentProgression()) == 0)
        return;
    // Asked last, since this call may bring in the saved state.
    if (system->IsAbilityUnlocked(abilityDefinitionRef)) return;
    Instantiate(*collectablePrefab, GetTransform().Position(), Quat(1, 0, 0, 0), &GetEntity());
}

}
