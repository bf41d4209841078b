#pragma once

#include "engine/Scene/Component.h"
#include "game/Systems/AbilitiesSystem/Definitions/AbilityDefinition.h"

namespace Ostrand::Abilities {

/// A pickup in a level. An onboarding one unlocks its ability and shows how it works; any other gives free charges.
class AbilityCollectable final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AbilityCollectable>& type);

private:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<AbilityDefinition> abilityDefinition;
    bool isOnboardingCollectable = false;
    bool _isPickedUp = false;
};

}
