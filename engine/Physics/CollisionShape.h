#pragma once

#include "engine/Core/Math/Bounds.h"
#include "engine/Core/Math/Ray.h"

#include <vector>

namespace Engine {

/// A place on a surface, and how far something else is from it.
struct SurfacePoint {
    Vec3 point;
    Vec3 normal;        ///< Out of the surface.
    float distance = 0; ///< Negative for what is inside.
};

/// The space that a collider takes up in the world: everything within `radius` of a box. That is a box when the radius
/// is zero, a sphere when the box is a point, and a capsule when it is a line. There are no other kinds.
struct CollisionShape {
    Vec3 center;
    Quat rotation{1, 0, 0, 0};
    Vec3 extents; ///< Half the size of the box.
    float radius = 0;

    bool IsBox() const { return radius == 0; }
    Bounds GetBounds() const;
    SurfacePoint NearestTo(Vec3 point) const;
    /// Where a sphere, or a point, that moves along the ray first touches; `distance` is the way that it has come.
    /// Nothing when its centre starts inside.
    std::optional<SurfacePoint> Cast(const Ray& ray, float castRadius, float maxDistance) const;
    /// Up to four places of this surface that `other` is within `reach` of.
    std::vector<SurfacePoint> ContactsWith(const CollisionShape& other, float reach) const;
    bool Overlaps(const CollisionShape& other) const { return !ContactsWith(other, 0).empty(); }
};

}
