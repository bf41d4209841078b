/*
 * Declares a passive panel: it subscribes to nothing and keeps no ability, so its owner must call
 * Show with each new one and Hide afterwards.
 */
#pragma once

#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Text/Label.h"
#include "game/Systems/AbilitiesSystem/Definitions/AbilityDefinition.h"

namespace Ostrand::Abilities {

/// Names and shows an ability while its onboarding plays.
class AbilityCollectedPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AbilityCollectedPanel>& type);

    void Show(const AbilityDefinition& ability);
    void Hide();

private:
    Engine::Ref<Engine::Label> abilityNameText;
    Engine::Ref<Engine::Image> abilityIcon;
};

}
