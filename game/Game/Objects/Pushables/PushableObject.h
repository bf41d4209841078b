/*
 * Declares a component that ties a rigid body to a width, a rail and the force of a bullet's hit.
 */
#pragma once

#include "engine/Physics/Physics.h"
#include "engine/Scene/Component.h"

namespace Ostrand::Game {

class Rail;

/// A loose thing that bullets push.
class PushableObject final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PushableObject>& type);

    Engine::Ref<Engine::RigidBody> Rigidbody() const { return _rigidbody; }
    float Width() const { return _width; }
    void SetRelatedRail(Rail& rail);
    void SetHitByBullet(const Engine::RaycastHit& hit);

private:
    // May be empty: `SetHitByBullet` then does nothing, and callers of `Rigidbody()` must check.
    Engine::Ref<Engine::RigidBody> _rigidbody;
    float _width = 1;
    float _bulletHitForce = 3000;
    Engine::Ref<Rail> _rail;
};

}
