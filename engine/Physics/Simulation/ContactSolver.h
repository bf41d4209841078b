#pragma once

#include "engine/Physics/RigidBody.h"
#include "engine/Physics/Simulation/Contact.h"

namespace Engine {

/// Moves bodies on by one step, as far as their contacts let them. Bullet sees copies that last for that step alone.
class ContactSolver {
public:
    ContactSolver();
    ~ContactSolver();

    /// None of the bodies is kinematic. Leaves each point's impulse in the contacts.
    void Step(const std::vector<Ref<RigidBody>>& bodies, ContactMap& contacts);

private:
    struct Workspace;

    void CopyIn(const RigidBody& body);
    void CopyIn(const Contact& contact);
    void Solve();
    void Move(RigidBody& body) const;

    std::unique_ptr<Workspace> _work;
};

}
