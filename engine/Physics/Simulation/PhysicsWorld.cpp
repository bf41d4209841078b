/*
 * Runs the physics step for the bodies of all scenes and blends their poses for display. A step
 * first wakes sleepers whose surroundings have changed, then gathers the awake bodies, finds their
 * contacts, has them solved and stores them, and runs the hooks last. The stored contacts feed the
 * next step, which takes over their impulses and whether they touched. Searches go through the
 * collider tree, whose list of moves is emptied twice in a step.
 */
#include "engine/Physics/Simulation/PhysicsWorld.h"

#include "engine/Content/Content.h"
#include "engine/Physics/Simulation/Seams.h"
#include "engine/Scene/Loop.h"

namespace Engine {

namespace {

/// How near two colliders that stand still must be to have a contact.
constexpr float ContactReach = 0.02f;
/// A contact point this near to one of the last step is the same one.
constexpr float SamePointWithin = 0.03f;

Global<PhysicsWorld> physicsWorld;

// Serials 7 and 3 give (3, 7) whichever collider is the mover, so a pair has one key from step to
// step.
PairKey KeyOf(const PlacedCollider& a, const PlacedCollider& b) {
    return std::minmax(a.serial, b.serial);
}

// Each old impulse is handed out once. If two new points lie near the same old one, the first
// takes its impulse and the second starts from 0, so the solver does not begin with twice the
// push.
void CarryOver(Contact& earlier, Contact& contact) {
    contact.isTouching = earlier.isTouching;
    for (Contact::Point& point : contact.points)
        for (Contact::Point& old : earlier.points)
            if (point.impulse == 0 && glm::distance(old.point, point.point) < SamePointWithin)
                point.impulse = std::exchange(old.impulse, 0);
}

}

PhysicsWorld& PhysicsWorld::Instance() {
    return *physicsWorld;
}

PhysicsWorld::PhysicsWorld() : _matrix(Content::TryLoad<LayerMatrix>(LayerMatrix::ContentPath)) {
    Loop::On(EPhase::Physics).Subscribe(this, &PhysicsWorld::Step);
    Loop::On(EPhase::Interpolation).Subscribe(this, &PhysicsWorld::Interpolate);
}

void PhysicsWorld::Step() {
    // Comes before the movers are gathered, so that a body woken here moves in this same step.
    WakeWhatWasMovedAgainst();
    std::vector<Ref<RigidBody>> movers;
    for (const Ref<RigidBody>& body : _bodies) {
        if (body->IsKinematic() || body->IsAsleep()) continue;
        body->ApplyGravityAndDrag();
        movers.push_back(body);
    }
    ContactMap contacts = FindContacts(movers);
    _solver.Step(movers, contacts);
    for (const Ref<RigidBody>& body : movers) body->NoteRest();
    // Sleeping bodies are not among the movers, so the search made no contacts for them. Without
    // this they would wake with no impulses to start from, and their touch would be reported as
    // new.
    KeepRestingContacts(contacts);
    _contacts = std::move(contacts);
    // What the solver moved has met what it touches already.
    _colliders.TakeMoves();

    TouchReporter::ReportCollisions(_contacts);
    // Overlaps are looked for after the collision hooks have run, so they show the scene as those
    // hooks left it.
    _reporter.ReportTriggers(FindTriggerOverlaps());
}

void PhysicsWorld::Interpolate() {
    const float blend = Time::PhysicsBlend();
    for (const Ref<RigidBody>& body : _bodies) body->_blender.Show(body->GetTransform(), blend);
}

LayerMask PhysicsWorld::LayersMetBy(const Collider& collider) const {
    return _matrix ? _matrix->MetBy(collider.GetLayer()) : LayerMask::All();
}

// Comparing bodies also drops the collider itself. It would drop all scenery if the collider had
// no body, so callers must start from a body's collider.
std::vector<const PlacedCollider*> PhysicsWorld::Neighbours(const PlacedCollider& placed, float reach) {
    auto near = _colliders.Near(placed.bounds.Grown(reach), LayersMetBy(*placed.collider));
    std::erase_if(near,
                  [&](const PlacedCollider* other) { return other->collider->Body() == placed.collider->Body(); });
    return near;
}

// Adds to the speed what the spin gives at the length of the extents: a speed of 3 with a spin of
// 2 and a length of 0.5 makes 4 units a second. Scenery gets 0.
float PhysicsWorld::TravelOf(const PlacedCollider& placed) {
    const Ref<RigidBody> body = placed.collider->Body();
    if (!body) return 0;
    const float speed = glm::length(body->_velocity) + glm::length(body->_spin) * glm::length(placed.shape.extents);
    return speed * Time::PhysicsDelta;
}

void PhysicsWorld::WakeWhatWasMovedAgainst() {
    for (const ColliderMove& move : _colliders.TakeMoves()) {
        const Ref<RigidBody> own = move.placed ? move.placed->collider->Body() : Ref<RigidBody>();
        if (own && own->IsAsleep()) own->Wake(); // Code placed it, or changed its shape.
        // An awake body wakes those that it meets by itself, in its search for contacts.
        if (move.placed && (move.placed->collider->IsTrigger() || (own && !own->IsKinematic()))) continue;
        // Scenery, kinematic bodies and stopped colliders get here. The swept bounds take in the
        // old place too, so a body wakes when the floor under it is taken away.
        for (const PlacedCollider* other : _colliders.Near(move.swept.Grown(ContactReach), LayerMask::All()))
            if (const Ref<RigidBody> body = other->collider->Body(); body && body->IsAsleep()) body->Wake();
    }
}

void PhysicsWorld::KeepRestingContacts(ContactMap& contacts) {
    const auto isRunning = [](const Ref<Collider>& collider) { return collider && collider->IsRunning(); };
    for (const auto& [key, contact] : _contacts) {
        // Either collider may have been destroyed or stopped since the last step, and then the
        // contact ends.
        if (!isRunning(contact.mover) || !isRunning(contact.obstacle)) continue;
        const Ref<RigidBody> mover = contact.mover->Body();
        const Ref<RigidBody> obstacle = contact.obstacle->Body();
        const bool isObstacleStill = !obstacle || obstacle->IsKinematic() || obstacle->IsAsleep();
        // A contact that was found anew in this step wins, as try_emplace leaves an existing key
        // alone.
        if (mover && mover->IsAsleep() && isObstacleStill) contacts.try_emplace(key, contact);
    }
}

ContactMap PhysicsWorld::FindContacts(const std::vector<Ref<RigidBody>>& movers) {
    ContactMap contacts;
    for (const Ref<RigidBody>& body : movers) {
        for (const Ref<Collider>& collider : body->_colliders) {
            if (collider->IsTrigger()) continue;
            const PlacedCollider& mover = _colliders.PlaceOf(*collider);
            // Of two that rush at each other, the faster finds the other within twice its own travel.
            for (const PlacedCollider* obstacle : Neighbours(mover, ContactReach + 2 * TravelOf(mover))) {
                const PairKey key = KeyOf(mover, *obstacle);
                // Two awake bodies find each other in turn. The first to do so is the mover, and
                // the second search skips the pair.
                if (obstacle->collider->IsTrigger() || contacts.contains(key)) continue;
                Contact contact = ContactBetween(mover, *obstacle);
                if (contact.points.empty()) continue;
                // A sleeping body joins in from the next step; until then it stands like scenery.
                if (const Ref<RigidBody> other = obstacle->collider->Body(); other && other->IsAsleep()) other->Wake();
                if (const auto earlier = _contacts.find(key); earlier != _contacts.end())
                    CarryOver(earlier->second, contact);
                contacts.emplace(key, std::move(contact));
            }
        }
    }
    return contacts;
}

Contact PhysicsWorld::ContactBetween(const PlacedCollider& mover, const PlacedCollider& obstacle) {
    // Contacts are made before the two meet, so a body stops at the surface however fast it is.
    const float reach = ContactReach + TravelOf(mover) + TravelOf(obstacle);
    Contact contact{mover.collider, obstacle.collider};
    // Where leaving out a seam has tilted the normal, only the part of the distance along the new
    // one counts: 0.1 with a dot product of 0.8 becomes 0.08.
    for (const SurfacePoint& found : obstacle.shape.ContactsWith(mover.shape, reach))
        if (const auto normal = NormalWithoutSeams(_colliders, obstacle, found, LayersMetBy(*mover.collider)))
            contact.points.push_back({{found.point, *normal, found.distance * glm::dot(found.normal, *normal)}});
    return contact;
}

// Goes through kinematic and sleeping bodies as well, so a trigger keeps noticing a body at rest.
// A pair of two bodies turns up twice, and the second emplace does nothing.
TriggerMap PhysicsWorld::FindTriggerOverlaps() {
    TriggerMap overlaps;
    for (const Ref<RigidBody>& body : _bodies) {
        for (const Ref<Collider>& collider : body->_colliders) {
            const PlacedCollider& placed = _colliders.PlaceOf(*collider);
            for (const PlacedCollider* other : Neighbours(placed, 0)) {
                const bool hasTrigger = collider->IsTrigger() || other->collider->IsTrigger();
                if (hasTrigger && placed.shape.Overlaps(other->shape))
                    overlaps.emplace(KeyOf(placed, *other), TriggerPair{collider, other->collider});
            }
        }
    }
    return overlaps;
}

}
