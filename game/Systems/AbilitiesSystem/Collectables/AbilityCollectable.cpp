#include "game/Systems/AbilitiesSystem/Collectables/AbilityCollectable.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Entity.h"
#include "framework/Tracking/Track.h"
#include "game/Core/Actors/IPlayer.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/AbilitiesSystem/API/AbilitySystem.h"

namespace Ostrand::Abilities {

using namespace Engine;

ENGINE_TYPE(AbilityCollectable, Component);

void AbilityCollectable::Describe(TypeBuilder<AbilityCollectable>& type) {
    type.Field("abilityDefinition", &AbilityCollectable::abilityDefinition)
        .Field("isOnboardingCollectable", &AbilityCollectable::isOnboardingCollectable);
}

// The group's flag, not whether the system is enabled yet: in a run's first level the system is enabled only once
// the scene has loaded, after the pickup has woken.
void AbilityCollectable::OnCreate() {
    if (!AbilitySystem::Find() || !AbilitySystem::GetAbilitiesRemoteConfigData().IsFeatureEnabled)
        GetEntity().SetActive(false);
}

void AbilityCollectable::OnTriggerEnter(Collider& other) {
    if (_isPickedUp || !abilityDefinition || !other.GetEntity().GetComponentAbove<Core::IPlayer>()) return;
    _isPickedUp = true;
    AbilitySystemEvents::OnAbilityPickUp(GetTransform().Position(), *abilityDefinition, isOnboardingCollectable);
    Velmor::Tracking::Track::Automatic(Tracking::EventIds::QM00145,
                                       {.ActionDetail = abilityDefinition->TrackingDisplayName()});
    GetEntity().Destroy();
}

}
