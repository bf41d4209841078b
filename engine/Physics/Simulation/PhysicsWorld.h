#pragma once

#include "engine/Physics/LayerMatrix.h"
#include "engine/Physics/Simulation/ColliderTree.h"
#include "engine/Physics/Simulation/ContactSolver.h"
#include "engine/Physics/Simulation/TouchReporter.h"

namespace Engine {

/// Steps the bodies of all scenes. Every search starts from a body, so scenery is never visited for its own sake.
class PhysicsWorld final : public Object {
public:
    /// Bodies and colliders are in place before game code is created, and before its physics step.
    static constexpr ExecutionOrder ComponentOrder{-100'000};

    static PhysicsWorld& Instance();
    PhysicsWorld();

    ColliderTree& Colliders() { return _colliders; }
    void Add(RigidBody& body) { _bodies.push_back(body); }
    void Remove(const RigidBody& body) { std::erase(_bodies, &body); }

private:
    void Step();
    void Interpolate();

    LayerMask LayersMetBy(const Collider& collider) const;
    /// The colliders of other bodies and of scenery that this one meets, within `reach` of its bounds.
    std::vector<const PlacedCollider*> Neighbours(const PlacedCollider& placed, float reach);
    /// The farthest that any point of the collider gets in this step.
    static float TravelOf(const PlacedCollider& placed);

    /// Wakes the sleeping bodies that what has moved since the last step, other than awake bodies, now meets.
    void WakeWhatWasMovedAgainst();
    ContactMap FindContacts(const std::vector<Ref<RigidBody>>& movers);
    /// Keeps the contacts of sleeping bodies with what does not move either, as the last step left them.
    void KeepRestingContacts(ContactMap& contacts);
    Contact ContactBetween(const PlacedCollider& mover, const PlacedCollider& obstacle);
    TriggerMap FindTriggerOverlaps();

    Ref<LayerMatrix> _matrix;
    ColliderTree _colliders;
    std::vector<Ref<RigidBody>> _bodies;
    ContactMap _contacts;
    ContactSolver _solver;
    TouchReporter _reporter;
};

}
