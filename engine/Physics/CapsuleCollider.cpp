/*
 * Describes a capsule as an upright line with a radius, worked out anew by `Shape`.
 */
#include "engine/Physics/CapsuleCollider.h"

namespace Engine {

ENGINE_TYPE(CapsuleCollider, Collider);

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Field("radius", &CapsuleCollider::radius).Field("height", &CapsuleCollider::height);
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    Reshape();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    Reshape();
}

CollisionShape CapsuleCollider::Shape() const {
    const Vec3 scale = WorldScale();
    const float worldRadius = std::abs(radius) * std::max(scale.x, scale.z);
    // The rounded ends count towards the height: height 2 and radius 0.5, unscaled, leave 1 - 0.5
    // = 0.5 for half the line.
    return Placed(Axis::Up * std::max(height * scale.y / 2 - worldRadius, 0.0f), worldRadius);
}

}
