#pragma once

#include "engine/Core/Math/Math.h"

namespace Engine {

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    /// Half the size.
    Vec3 Extents() const { return Size() / 2.0f; }

    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(glm::max(min, other.min), glm::min(max, other.max)));
    }

    /// Grows just enough to hold the other as well.
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    void Include(Vec3 point) { Include(Bounds{point, point}); }

    /// Larger by `margin` on every side.
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    /// The box along the axes that holds this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const {
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return FromCenter(Vec3(matrix * Vec4(Center(), 1)), reach * Size());
    }

    bool operator==(const Bounds&) const = default;
};

}
