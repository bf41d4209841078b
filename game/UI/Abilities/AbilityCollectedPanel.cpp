/*
 * Fills a panel with one ability's name and icon and switches its entity on or off.
 */
#include "game/UI/Abilities/AbilityCollectedPanel.h"

#include "engine/Scene/Entity.h"

namespace Ostrand::Abilities {

using namespace Engine;

ENGINE_TYPE(AbilityCollectedPanel, Component);

void AbilityCollectedPanel::Describe(TypeBuilder<AbilityCollectedPanel>& type) {
    type.Field("abilityNameText", &AbilityCollectedPanel::abilityNameText)
        .Field("abilityIcon", &AbilityCollectedPanel::abilityIcon);
}

// The text and icon are set before the entity is activated, so the previous ability's details are
// not shown first.
void AbilityCollectedPanel::Show(const AbilityDefinition& ability) {
    if (abilityNameText) abilityNameText->SetText(ability.LocalizedAbilityName().Get());
    if (abilityIcon) abilityIcon->SetSprite(ability.Icon());
    GetEntity().SetActive(true);
}

void AbilityCollectedPanel::Hide() {
    GetEntity().SetActive(false);
}

}
