#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Ostrand::Abilities {

/// What the save holds of one ability.
struct AbilityData {
    static void Describe(Engine::TypeBuilder<AbilityData>& type);

    int definitionId = 0;
    int charges = 0;
    bool isUnlocked = false;
};

}
