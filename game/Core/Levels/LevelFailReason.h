/*
 * Names the ways to lose a level and maps each to a tracking name and a fail-screen delay.
 */
#pragma once

#include "engine/Core/Types/Enum.h"

namespace Ostrand::Core {

enum class ELevelFailReason { CaughtByPolice, Electrocuted, HitByBullet };
ENGINE_ENUM(ELevelFailReason, CaughtByPolice, Electrocuted, HitByBullet);

inline std::string TrackingName(ELevelFailReason reason) {
    switch (reason) {
    case ELevelFailReason::CaughtByPolice: return "guard";
    case ELevelFailReason::Electrocuted: return "zap";
    case ELevelFailReason::HitByBullet: return "box_bullet";
    }
    // Reached only by a value without a case above.
    return Engine::EnumName(reason);
}

/// The seconds before the fail screen shows.
constexpr float GetDelayForFailReason(ELevelFailReason reason) {
    switch (reason) {
    case ELevelFailReason::CaughtByPolice: return 1.3f;
    case ELevelFailReason::Electrocuted: return 0.7f;
    case ELevelFailReason::HitByBullet: return 0.6f;
    }
    // A reason added without a case here waits one second.
    return 1;
}

}
