#pragma once

#include "engine/Core/Math/Math.h"

#include <optional>

namespace Engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = Axis::Forward; ///< Of length 1.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }

    /// Where the ray meets the plane through `point`; nothing when it runs along it or away from it.
    std::optional<Vec3> HitPlane(Vec3 point, Vec3 normal) const {
        const float approach = glm::dot(direction, normal);
        if (std::abs(approach) < 1e-6f) return std::nullopt;
        const float distance = glm::dot(point - origin, normal) / approach;
        return distance >= 0 ? std::optional(PointAt(distance)) : std::nullopt;
    }
};

}
