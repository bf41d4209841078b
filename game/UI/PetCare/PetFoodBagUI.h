/*
 * Declares a counter that refreshes itself whenever it is enabled and can also be set directly.
 */
#pragma once

#include "engine/Ui/Text/Label.h"

namespace Ostrand::PetCare {

/// The number of food bags held.
class PetFoodBagUI final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetFoodBagUI>& type);

    void UpdateNum();
    void SetNum(int count);

private:
    void OnEnable() override { UpdateNum(); }

    Engine::Ref<Engine::Label> _txtNum;
};

}
