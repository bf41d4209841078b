/*
 * Turns a bullet's hit on a loose object into a force on its rigid body.
 */
#include "game/Game/Objects/Pushables/PushableObject.h"

#include "game/Game/Objects/Pushables/Rail.h"

#include "engine/Physics/RigidBody.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(PushableObject, Component);

void PushableObject::Describe(TypeBuilder<PushableObject>& type) {
    type.Field("_rigidbody", &PushableObject::_rigidbody)
        .Field("_width", &PushableObject::_width)
        .Field("_bulletHitForce", &PushableObject::_bulletHitForce);
}

void PushableObject::SetRelatedRail(Rail& rail) {
    _rail = &rail;
}

// The surface normal points outward, so its negative pushes inward: a normal of (1, 0, 0) with a
// force of 3000 gives (-3000, 0, 0).
void PushableObject::SetHitByBullet(const RaycastHit& hit) {
    if (_rigidbody) _rigidbody->AddForce(-hit.normal * _bulletHitForce);
}

}
