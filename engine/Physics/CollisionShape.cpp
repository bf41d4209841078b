/*
 * Answers nearest-point, cast and contact questions for boxes with a rounding radius. `NearestTo`
 * is the base: casts step along the ray by its distances, and contacts with a round shape sample
 * it along that shape's line. Two true boxes go to Bullet's detector instead. Contacts come out on
 * the surface of the shape that was asked, with normals out of it.
 */
#include "engine/Physics/CollisionShape.h"

#include "engine/Physics/Simulation/BulletMath.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace Engine {

namespace {

/// A cast stops this far short, where the way to the surface still tells its normal.
constexpr float CastGap = 1e-4f;
constexpr int MostCastSteps = 32;
constexpr int CapsuleHalvings = 14;

struct BoxContactList final : btDiscreteCollisionDetectorInterface::Result {
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        contacts.push_back({FromBullet(point), FromBullet(normal), distance});
    }

    std::vector<SurfacePoint> contacts;
};

std::vector<SurfacePoint> ContactsOfBoxes(const CollisionShape& box, const CollisionShape& other, float reach) {
    // Bullet finds only boxes that overlap, so this one grows by the reach and the contacts shrink back.
    const btBoxShape grown(ToBullet(box.extents + reach));
    const btBoxShape otherBox(ToBullet(other.extents));
    btDiscreteCollisionDetectorInterface::ClosestPointInput places;
    // Bullet reports normals out of its second shape, so the box that was asked goes in as B.
    places.m_transformA = ToBullet(other.center, other.rotation);
    places.m_transformB = ToBullet(box.center, box.rotation);
    BoxContactList found;
    btBoxBoxDetector(&otherBox, &grown).getClosestPoints(places, found, nullptr);

    for (SurfacePoint& contact : found.contacts) {
        // Growing each half-size by the reach moves the surface along a normal by the reach times
        // the sum of the normal's parts in the box's axes. With reach 0.1 and a face normal that
        // is 0.1, so an overlap of 0.08 with the grown box becomes a gap of 0.02.
        const float growth = glm::dot(glm::abs(glm::conjugate(box.rotation) * contact.normal), Vec3(reach));
        contact.point -= contact.normal * growth;
        contact.distance += growth;
    }
    // A member is not moved out by a plain return, which would copy the list.
    return std::move(found.contacts);
}

/// A capsule touches with its ends, or with the place between them at which it stops coming nearer.
std::vector<SurfacePoint> ContactsOfRoundShape(const CollisionShape& surface, const CollisionShape& round,
                                               float reach) {
    const Vec3 halfLine = round.rotation * round.extents;
    Vec3 from = round.center - halfLine;
    Vec3 to = round.center + halfLine;
    // How the distance changes on the way from `from` to `to`: negative while the line comes
    // nearer to the surface.
    const auto slope = [&](const SurfacePoint& nearest) { return glm::dot(nearest.normal, halfLine); };

    std::vector<SurfacePoint> contacts{surface.NearestTo(from)};
    if (from != to) contacts.push_back(surface.NearestTo(to));
    // Nearer from both ends means that the closest place lies between them. Halving keeps a
    // falling slope at `from` and a rising one at `to`; after 14 rounds the piece left is 1/16384
    // of the line.
    if (slope(contacts.front()) < -CastGap && slope(contacts.back()) > CastGap) {
        for (int i = 0; i < CapsuleHalvings; ++i) {
            const Vec3 middle = (from + to) / 2.0f;
            (slope(surface.NearestTo(middle)) < 0 ? from : to) = middle;
        }
        contacts.push_back(surface.NearestTo(to));
    }

    // Until here the distances are to the line in the middle of the round shape, not to its skin.
    for (SurfacePoint& contact : contacts) contact.distance -= round.radius;
    std::erase_if(contacts, [&](const SurfacePoint& contact) { return contact.distance > reach; });
    return contacts;
}

}

Bounds CollisionShape::GetBounds() const {
    // Only the inner box is turned. The radius is the same in every direction, so it is added
    // afterwards.
    const Bounds turned = Bounds{-extents, extents}.Transformed(glm::mat4_cast(rotation));
    return {center + turned.min - radius, center + turned.max + radius};
}

SurfacePoint CollisionShape::NearestTo(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    Vec3 outwards = local - glm::clamp(local, -extents, extents);
    float distance = glm::length(outwards);
    if (distance > 0) {
        outwards /= distance;
    } else {
        // Inside the inner box the nearest face is the one with the largest, least negative value.
        // Extents of 1 and a local point (0.5, 0, 0.9) give (-0.5, -1, -0.1), so z wins with
        // distance -0.1.
        const Vec3 beyond = glm::abs(local) - extents;
        distance = std::max({beyond.x, beyond.y, beyond.z});
        // Ties go to x, then z. A point on a capsule's line, where both are 0, thus gets an axis
        // across the line.
        const int axis = distance == beyond.x ? 0 : distance == beyond.z ? 2 : 1;
        outwards[axis] = Math::Sign(local[axis]);
    }
    const Vec3 normal = rotation * outwards;
    return {point - normal * (distance - radius), normal, distance - radius};
}

std::optional<SurfacePoint> CollisionShape::Cast(const Ray& ray, float castRadius, float maxDistance) const {
    // The shape lies wholly behind the plane through its nearest point, so going as far as that plane passes nothing.
    float travelled = 0;
    for (int i = 0; i < MostCastSteps && travelled <= maxDistance; ++i) {
        const SurfacePoint nearest = NearestTo(ray.PointAt(travelled));
        const float approach = -glm::dot(ray.direction, nearest.normal);
        // Moving along or away from the plane can never reach a convex shape. The second test, on
        // the first step alone, drops a centre that starts inside.
        if (approach <= 1e-6f || (i == 0 && nearest.distance < 0)) return std::nullopt;

        const float gap = nearest.distance - castRadius;
        if (gap < 2 * CastGap) return SurfacePoint{nearest.point, nearest.normal, travelled};
        // Only the `approach` share of each unit travelled closes the gap: at 0.5, a gap of 1
        // takes nearly 2 units.
        travelled += (gap - CastGap) / approach;
    }
    return std::nullopt;
}

std::vector<SurfacePoint> CollisionShape::ContactsWith(const CollisionShape& other, float reach) const {
    if (!other.IsBox()) return ContactsOfRoundShape(*this, other, reach);
    if (IsBox()) return ContactsOfBoxes(*this, other, reach);

    // The box has to be the surface that is sampled, so the roles are swapped, and each contact is
    // then carried across the gap to this shape with its normal turned round.
    std::vector<SurfacePoint> contacts = ContactsOfRoundShape(other, *this, reach);
    for (SurfacePoint& contact : contacts)
        contact = {contact.point + contact.normal * contact.distance, -contact.normal, contact.distance};
    return contacts;
}

}
