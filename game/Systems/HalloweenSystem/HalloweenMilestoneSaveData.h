#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Ostrand::Halloween {

/// Nothing reads this any more, but older saves hold it.
struct HalloweenMilestoneSaveData {
    static void Describe(Engine::TypeBuilder<HalloweenMilestoneSaveData>& type);

    std::string ID;
    int State = 0;
};

}
