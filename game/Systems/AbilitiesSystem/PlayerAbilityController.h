#pragma once

#include "game/Systems/AbilitiesSystem/API/AbilityCastData.h"

#include "engine/Scene/Component.h"

namespace Ostrand::Abilities {

class AAbilityBehaviour;
class AbilitySystem;

/// Sits on the cat: where cast abilities appear, and what brings a shield of the last level back.
class PlayerAbilityController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerAbilityController>& type);

    /// A copy of the template at the anchor, attached to it; nothing without a template.
    Engine::Ref<AAbilityBehaviour> SpawnAbility(Engine::Ref<AAbilityBehaviour> abilityBehaviour,
                                                EAbilitySourceType source);
    bool IsShielded() const { return _isShielded; }
    void SetShielded(bool isShielded) { _isShielded = isShielded; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Transform> sourceParent;
    Engine::Ref<AbilitySystem> _abilitySystem;
    bool _isShielded = false;
};

}
