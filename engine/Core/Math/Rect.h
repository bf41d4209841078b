#pragma once

#include "engine/Core/Math/Math.h"

namespace Engine {

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() / 2.0f; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// The lower edges are inside, the upper ones are not.
    bool Contains(Vec2 point) const { return point.x >= x && point.y >= y && point.x < Max().x && point.y < Max().y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
    }
    /// The smallest that holds both.
    Rect Union(const Rect& other) const {
        return FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    bool operator==(const Rect&) const = default;
};

}
