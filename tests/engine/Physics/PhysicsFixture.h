#pragma once

#include "engine/Physics/RigidBody.h"
#include "tests/Support/EngineTest.h"

namespace Engine {

MATCHER_P2(IsWithin, tolerance, expected, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) <= tolerance;
}

class PhysicsFixture : public EngineTest {
protected:
    PhysicsFixture() { MountGameContent(); }

    RigidBody& SpawnBody(std::string_view yaml) { return *Spawn(yaml).GetComponent<RigidBody>(); }
    void SpawnFloor() { Spawn("{name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [200, 1, 200]}}"); }

    /// Separate boxes of one unit along z, from 0, with their near side at x = 0.5.
    void SpawnWall(int length) {
        Entity& cell = Spawn("{name: Wall, layer: Wall, at: [1, 0.5, 0], BoxCollider: {}}");
        for (int z = 1; z < length; ++z) Instantiate(cell, Vec3(1, 0.5f, z));
    }

    /// Runs `action` at the end of every physics step, where transforms stand as they were simulated.
    void AfterEachStep(std::function<void()> action) { Loop::On(EPhase::Physics).Subscribe(this, std::move(action)); }
};

}
