/*
 * Keeps a box's full edge lengths and halves them, scaled to the world, when its shape is asked
 * for.
 */
#include "engine/Physics/BoxCollider.h"

namespace Engine {

ENGINE_TYPE(BoxCollider, Collider);

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Field("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    Reshape();
}

CollisionShape BoxCollider::Shape() const {
    return Placed(glm::abs(size) * WorldScale() / 2.0f, 0);
}

}
