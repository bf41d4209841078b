#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Ostrand::Core {

/// Nothing reads this any more, but older saves hold it.
struct NewCosmeticSaveData {
    static void Describe(Engine::TypeBuilder<NewCosmeticSaveData>& type);

    std::string saveKey;
    bool isUnlocked = false;
};

}
