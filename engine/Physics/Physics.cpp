/*
 * Answers scene queries in two stages: the collider tree picks candidates by their bounds and
 * layers, then each candidate's exact shape decides. A raycast is a sphere cast of radius 0, of
 * which it keeps the nearest hit.
 */
#include "engine/Physics/Physics.h"

#include "engine/Physics/Simulation/PhysicsWorld.h"
#include "engine/Physics/Simulation/Seams.h"

namespace Engine {

namespace {

/// Stands for a cast without an end.
constexpr float LongestCast = 10'000;

std::vector<Ref<Collider>> CollidersOverlapping(const CollisionShape& shape, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    for (const PlacedCollider* placed : PhysicsWorld::Instance().Colliders().Near(shape.GetBounds(), layers))
        if (placed->shape.Overlaps(shape)) found.push_back(placed->collider);
    return found;
}

}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const std::vector<RaycastHit> hits = SphereCastAll(ray, 0, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    // With a direction of length 1, the distances along the path are in world units.
    const Ray path{ray.origin, Math::Normalized(ray.direction)};
    // An endless length would make the swept bounds infinite, or not a number along an axis in
    // which the direction is 0.
    const float length = std::min(maxDistance, LongestCast);
    Bounds swept{path.origin, path.origin};
    swept.Include(path.PointAt(length));

    ColliderTree& colliders = PhysicsWorld::Instance().Colliders();
    std::vector<RaycastHit> hits;
    // The swept box holds only the path of the centre, so the sphere's radius is added around it.
    for (const PlacedCollider* placed : colliders.Near(swept.Grown(radius), layers)) {
        const std::optional<SurfacePoint> hit = placed->shape.Cast(path, radius, length);
        if (!hit) continue;
        // A ray has no width with which to catch on a seam.
        const auto normal = radius > 0 ? NormalWithoutSeams(colliders, *placed, *hit, layers) : hit->normal;
        // The normal may have been replaced above, so it is checked again that the path runs
        // against it.
        if (normal && glm::dot(*normal, path.direction) < 0)
            hits.push_back({placed->collider, hit->point, *normal, hit->distance});
    }
    // Being stable, the sort leaves hits at equal distances in the tree's order, by serial.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return CollidersOverlapping({.center = center, .radius = radius}, layers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(const Bounds& box, LayerMask layers) {
    return CollidersOverlapping({.center = box.Center(), .extents = box.Extents()}, layers);
}

}
