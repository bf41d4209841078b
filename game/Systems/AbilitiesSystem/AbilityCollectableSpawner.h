#pragma once

#include "engine/Scene/Component.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "game/Systems/AbilitiesSystem/Definitions/AbilityDefinition.h"

namespace Ostrand::Abilities {

/// Where a level keeps the pickup that unlocks an ability: it is placed only in the levels listed for the test group,
/// and only while the ability is still locked.
class AbilityCollectableSpawner final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AbilityCollectableSpawner>& type);

private:
    void OnCreate() override;

    Velmor::Core::DefinitionRef<AbilityDefinition> abilityDefinitionRef;
    Engine::Ref<Engine::Entity> collectablePrefab;
};

}
