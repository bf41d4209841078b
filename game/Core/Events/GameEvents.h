#pragma once

#include "engine/Core/Objects/Event.h"
#include "engine/Core/Types/Enum.h"

namespace Ostrand::Core {

enum class ENextLevelRequestSource {
    SkinProgressContinueButtonClick,
    SkinUnlockSuccess,
    SkinUnlockRefuseButtonClick,
    SimpleLevelSuccessPanel,
};
ENGINE_ENUM(ENextLevelRequestSource, SkinProgressContinueButtonClick, SkinUnlockSuccess, SkinUnlockRefuseButtonClick,
            SimpleLevelSuccessPanel);

struct GameEvents {
    /// The player moves on from a panel at the end of a level.
    static inline Engine::GlobalEvent<ENextLevelRequestSource> OnNextLevelStart;
};

}
