#pragma once

#include "engine/Core/Math/Math.h"

namespace Ostrand::Core::OstrandUtility {

/// Exactly that far is not within.
inline bool IsWithinDistance(Engine::Vec3 a, Engine::Vec3 b, float maxDistance) {
    return Engine::Math::SquaredLength(a - b) < maxDistance * maxDistance;
}

/// The same, whatever their heights.
inline bool IsWithinDistance2D(Engine::Vec3 a, Engine::Vec3 b, float maxDistance) {
    return IsWithinDistance(Engine::Math::Flat(a), Engine::Math::Flat(b), maxDistance);
}

}
