/*
 * Moves the awake bodies on by one step with Bullet, which works on copies made for that step.
 * Step copies the bodies before the contacts, since a manifold takes the addresses of its two
 * bodies' copies. It then solves, reads the impulses back into the contacts, moves the real bodies
 * and empties the workspace. Manifolds are made and read back in the order of the contact map,
 * which must not change in between.
 */
#include "engine/Physics/Simulation/ContactSolver.h"

#include "engine/Physics/Simulation/BulletMath.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

namespace Engine {

namespace {

/// Less than this in a step, in units or radians, is the solver's noise: a resting body leaves its transform alone.
constexpr float SmallestMove = 2e-5f;

btContactSolverInfo SolverSettings() {
    btContactSolverInfo settings;
    settings.m_timeStep = Time::PhysicsDelta;
    settings.m_solverMode = SOLVER_USE_WARMSTARTING | SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_warmstartingFactor = 1;
    // An overlap is undone by moving the bodies, half of it in each step, and never by giving them speed.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_erp2 = 0.5f;
    return settings;
}

}

// What Bullet works on during a step. The manifolds and copyOf point at the copies, so all three
// are emptied together.
struct ContactSolver::Workspace {
    struct Copy {
        Copy(float mass, Vec3 inertia) : body(mass, nullptr, nullptr, ToBullet(inertia)) {}

        btRigidBody body;
        Vec3 center;
        Vec3 position;
        Quat rotation;
    };

    // Scenery has no body, and kinematic or sleeping bodies are not copied. All of these share the
    // one body without mass, which no impulse can move.
    btRigidBody& BodyOf(const Collider& collider) {
        const auto found = copyOf.find(collider.Body().Get());
        return found == copyOf.end() ? immovable : found->second->body;
    }

    btSequentialImpulseConstraintSolver solver;
    btRigidBody immovable{0, nullptr, nullptr};
    // A deque keeps its elements where they are as it grows. In a vector the pointers to earlier
    // copies would dangle.
    std::deque<Copy> copies;
    std::unordered_map<const RigidBody*, Copy*> copyOf;
    std::vector<btPersistentManifold> manifolds;
};

ContactSolver::ContactSolver() : _work(std::make_unique<Workspace>()) {}

ContactSolver::~ContactSolver() = default;

void ContactSolver::Step(const std::vector<Ref<RigidBody>>& bodies, ContactMap& contacts) {
    for (const Ref<RigidBody>& body : bodies) CopyIn(*body);
    for (const auto& [key, contact] : contacts) CopyIn(contact);
    if (!contacts.empty()) Solve();

    auto manifold = _work->manifolds.begin();
    for (auto& [key, contact] : contacts) {
        for (int i = 0; i < manifold->getNumContacts(); ++i)
            contact.points[i].impulse = manifold->getContactPoint(i).getAppliedImpulse();
        ++manifold;
    }
    for (const Ref<RigidBody>& body : bodies) Move(*body);

    _work->manifolds.clear();
    _work->copyOf.clear();
    _work->copies.clear();
}

void ContactSolver::CopyIn(const RigidBody& body) {
    const RigidBody::MassSpread spread = body.SpreadOfMass();
    const Transform& transform = body.GetTransform();
    Workspace::Copy& copy = _work->copies.emplace_back(body.mass, spread.inertia);
    copy.center = spread.center;
    copy.position = transform.Position();
    copy.rotation = transform.Rotation();
    // Clears the flags that Bullet sets by default, which would add gyroscopic forces.
    copy.body.setFlags(0);
    copy.body.setLinearFactor(ToBullet(body.freezePosition.freedom));
    copy.body.setAngularFactor(ToBullet(body.freezeRotation.freedom));
    copy.body.setLinearVelocity(ToBullet(body._velocity));
    copy.body.setAngularVelocity(ToBullet(body._spin));
    // Bullet turns a body about its centre of mass, so that is the origin here, not the
    // transform's position. Move makes up for the difference.
    copy.body.setCenterOfMassTransform(ToBullet(copy.center, copy.rotation));
    _work->copyOf[&body] = &copy;
}

void ContactSolver::CopyIn(const Contact& contact) {
    btPersistentManifold& manifold = _work->manifolds.emplace_back(
        &_work->BodyOf(*contact.mover), &_work->BodyOf(*contact.obstacle), 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    // The geometric mean: 0.4 against 0.9 gives 0.6, and anything against 0 slides freely. A
    // negative product would make the root NaN, hence the floor of 0.
    const float friction = std::sqrt(std::max(contact.mover->Friction() * contact.obstacle->Friction(), 0.0f));
    for (const Contact::Point& point : contact.points) {
        btManifoldPoint copy({0, 0, 0}, {0, 0, 0}, ToBullet(point.normal), point.distance);
        // The normal points from the obstacle to the mover. With a distance of -0.01 the mover's
        // point lies 0.01 inside the obstacle.
        copy.m_positionWorldOnA = ToBullet(point.point + point.normal * point.distance);
        copy.m_positionWorldOnB = ToBullet(point.point);
        copy.m_combinedFriction = friction;
        copy.m_appliedImpulse = point.impulse;
        manifold.addManifoldPoint(copy);
    }
}

void ContactSolver::Solve() {
    std::vector<btCollisionObject*> bodies;
    for (Workspace::Copy& copy : _work->copies) bodies.push_back(&copy.body);
    std::vector<btPersistentManifold*> manifolds;
    for (btPersistentManifold& manifold : _work->manifolds) manifolds.push_back(&manifold);
    _work->solver.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                             static_cast<int>(manifolds.size()), nullptr, 0, SolverSettings(), nullptr, nullptr);
}

void ContactSolver::Move(RigidBody& body) const {
    Workspace::Copy& copy = *_work->copyOf.at(&body);
    body.HoldVelocity(FromBullet(copy.body.getLinearVelocity()));
    body.SetSpin(FromBullet(copy.body.getAngularVelocity()));
    btTransform moved;
    copy.body.predictIntegratedTransform(Time::PhysicsDelta, moved);

    // The solver has shifted the copy's transform to undo overlaps, and the prediction adds the
    // velocity to that. Measured from the old centre, the shift holds both.
    Vec3 shift = FromBullet(moved.getOrigin()) - copy.center;
    const Quat rotation = FromBullet(moved.getRotation());
    const Quat turn = rotation * glm::conjugate(copy.rotation);
    // Twice the length of the vector part is 2 * sin(angle / 2), which for small turns is the
    // angle in radians.
    if (2 * glm::length(Vec3(turn.x, turn.y, turn.z)) > SmallestMove) {
        const Vec3 arm = copy.position - copy.center;
        // Turning about the centre of mass swings the position around it: an arm of (1, 0, 0)
        // turned by 90 degrees about z adds (-1, 1, 0).
        shift += turn * arm - arm;
        body.GetTransform().SetRotation(rotation);
    }
    // That swing may also move the position along a frozen axis, so it is masked here.
    shift *= body.freezePosition.freedom;
    if (glm::length(shift) > SmallestMove) body.GetTransform().SetPosition(copy.position + shift);
}

}
