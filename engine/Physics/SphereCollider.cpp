/*
 * A ball collider whose radius grows with the largest world scale: 0.5 on a scale of (1, 3, 2)
 * makes 1.5.
 */
#include "engine/Physics/SphereCollider.h"

namespace Engine {

ENGINE_TYPE(SphereCollider, Collider);

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Field("radius", &SphereCollider::radius);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    Reshape();
}

CollisionShape SphereCollider::Shape() const {
    const Vec3 scale = WorldScale();
    return Placed(Vec3(0), std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

}
