/*
 * Lists the kinds of level and gives three of them tracking names of their own.
 */
#pragma once

#include "engine/Core/Types/Enum.h"

namespace Ostrand::Core {

enum class ELevelType { None = -1, Normal, Challenge, MultiStage, Seamless };
ENGINE_ENUM(ELevelType, None, Normal, Challenge, MultiStage, Seamless);

inline std::string TrackingName(ELevelType type) {
    switch (type) {
    case ELevelType::Normal: return "main_level";
    case ELevelType::Challenge: return "challenge_level";
    case ELevelType::MultiStage: return "multistage_level";
    /* `None` and `Seamless` land here and go by their enumerator names. */
    default: return Engine::EnumName(type);
    }
}

}
