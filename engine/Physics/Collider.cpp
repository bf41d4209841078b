/*
 * Ties a collider to the physics world while it is enabled. A move or a changed field marks its
 * place in the collider tree as stale, and the tree asks for the shape again later. Apart from
 * that, it searches upwards from its own entity for the nearest running body and joins it.
 */
#include "engine/Physics/Collider.h"

#include "engine/Physics/RigidBody.h"
#include "engine/Physics/Simulation/PhysicsWorld.h"

namespace Engine {

ENGINE_TYPE(Collider, Component);

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("center", &Collider::center)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("friction", &Collider::friction)
        .Attribute(PhysicsWorld::ComponentOrder);
}

void Collider::SetCenter(Vec3 value) {
    center = value;
    Reshape();
}

CollisionShape Collider::Placed(Vec3 extents, float radius) const {
    return {GetTransform().PointToWorld(center), GetTransform().Rotation(), extents, radius};
}

void Collider::Reshape() {
    if (IsRunning()) PhysicsWorld::Instance().Colliders().MarkStale(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Colliders().Add(*this);
    GetTransform().OnMoved.SubscribeWhileEnabled(this, &Collider::Reshape);
    FindBody();
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().Colliders().Remove(*this);
    Join({});
}

void Collider::FindBody() {
    for (Ref<Entity> entity = GetEntity(); entity; entity = entity->Parent())
        if (const Ref<RigidBody> body = entity->GetComponent<RigidBody>(); body && body->IsRunning()) return Join(body);
    Join({});
}

// Keeps both ends of the link in step: `_body` here, and the body's own list, from which it works
// out its mass and nearest point.
void Collider::Join(Ref<RigidBody> body) {
    if (body == _body) return;
    if (_body) std::erase(_body->_colliders, this);
    _body = body;
    if (_body) _body->_colliders.push_back(this);
}

}
