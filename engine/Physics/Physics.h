#pragma once

#include "engine/Physics/Collider.h"

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;         ///< On the collider.
    Vec3 normal;        ///< Out of the collider.
    float distance = 0; ///< How far the ray, or the sphere's centre, has come.
};

/// Questions about the running colliders on some layers, triggers included, as their transforms stand at this moment.
/// A cast passes through a collider that it starts inside of, and finds nothing without a direction.
class Physics {
public:
    static constexpr Vec3 Gravity{0, -9.81f, 0};

    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = LayerMask::All());
    /// The nearest first. What the sphere already touches is hit, at distance 0, only if it moves further in.
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                                 LayerMask layers = LayerMask::All());

    // Both answer in the order in which the colliders first ran.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
    static std::vector<Ref<Collider>> OverlapBox(const Bounds& box, LayerMask layers = LayerMask::All());
};

}
