/*
 * Takes out of a box's contact normal the directions that neighbouring scenery covers. For each
 * axis that the normal leans along, it probes a point just beyond that face, and zeroes the axis
 * if the point is inside solid scenery.
 */
#include "engine/Physics/Simulation/Seams.h"

#include "engine/Physics/RigidBody.h"

namespace Engine {

namespace {

/// Boxes count as flush when the gap or the step between them is smaller than this.
constexpr float SeamWidth = 0.01f;
// Just under the root of one half: a normal of (0.707, 0.707, 0) with x covered keeps a length of
// 0.707 and survives as (0, 1, 0).
constexpr float LeastOpenShare = 0.7f;

bool IsSolidScenery(const PlacedCollider& placed) {
    return !placed.collider->IsTrigger() && !placed.collider->Body();
}

bool IsInsideScenery(ColliderTree& colliders, Vec3 point, LayerMask layers) {
    return std::ranges::any_of(colliders.Near({point, point}, layers), [&](const PlacedCollider* placed) {
        return IsSolidScenery(*placed) && placed->shape.NearestTo(point).distance <= 0;
    });
}

}

std::optional<Vec3> NormalWithoutSeams(ColliderTree& colliders, const PlacedCollider& placed, const SurfacePoint& at,
                                       LayerMask layers) {
    const CollisionShape& box = placed.shape;
    if (!box.IsBox() || !IsSolidScenery(placed)) return at.normal;

    // The floor of 0 keeps the clamp's range valid for boxes thinner than the seam.
    const Vec3 inner = glm::max(box.extents - SeamWidth, 0.0f);
    const Vec3 justInside = glm::clamp(glm::conjugate(box.rotation) * (at.point - box.center), -inner, inner);
    Vec3 open = glm::conjugate(box.rotation) * at.normal;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(open[axis]) < 1e-4f) continue;
        Vec3 justOutside = justInside;
        justOutside[axis] = Math::Sign(open[axis]) * (box.extents[axis] + SeamWidth);
        if (IsInsideScenery(colliders, box.center + box.rotation * justOutside, layers)) open[axis] = 0;
    }
    if (glm::length(open) < LeastOpenShare) return std::nullopt;
    return box.rotation * glm::normalize(open);
}

}
