/*
 * Writes the number of food bags into a label, taken from the pet care system or from the caller.
 */
#include "game/UI/PetCare/PetFoodBagUI.h"

#include "game/Systems/PetCareSystem/PetCareSystem.h"

#include <string>

namespace Ostrand::PetCare {

using namespace Engine;

ENGINE_TYPE(PetFoodBagUI, Component);

void PetFoodBagUI::Describe(TypeBuilder<PetFoodBagUI>& type) {
    type.Field("_txtNum", &PetFoodBagUI::_txtNum);
}

void PetFoodBagUI::UpdateNum() {
    // Without a system the label keeps its last text.
    if (const Ref<PetCareSystem> system = PetCareSystem::Find()) SetNum(system->CurrentFoodBagCount());
}

void PetFoodBagUI::SetNum(int count) {
    if (_txtNum) _txtNum->SetText(std::to_string(count));
}

}
