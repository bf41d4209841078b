#pragma once

#include "engine/Core/Math/Math.h"

namespace Ostrand::Core::MathUtility {

/// From 0 up to `b`, also for a negative `a`.
constexpr int PositiveModulo(int a, int b) {
    return (a % b + b) % b;
}

inline bool AlmostEquals(float a, float b, float epsilon) {
    return std::abs(a - b) <= epsilon;
}

}
