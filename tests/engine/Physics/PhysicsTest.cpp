/*
 * Checks the scene queries, which are rays, swept spheres and overlaps, against colliders spawned
 * from short YAML texts. The expected numbers follow from plain geometry on shapes of default
 * size: boxes of one unit, spheres and capsules of radius 0.5, capsules of height 2. No test steps
 * the simulation, so each query has to see the scene as it stands at that moment.
 */
#include "engine/Physics/Physics.h"

#include "engine/Physics/BoxCollider.h"
#include "tests/engine/Physics/PhysicsFixture.h"

namespace Engine {

namespace {

class PhysicsTest : public PhysicsFixture {
protected:
    static std::string Names(const std::vector<Ref<Collider>>& colliders) {
        std::string names;
        for (const Ref<Collider>& collider : colliders) names += collider->Name();
        return names;
    }

    const Ray forward{Vec3(0), Axis::Forward};
};

TEST_F(PhysicsTest, ARayMeetsEachShapeAtItsSurface) {
    // A position of two numbers gives x and z. The scaled box has its center at 5 + 2 * 1 = 7 and
    // a half size of 1, so it is met at 6. The turned box is met 0.5 / cos 45° = 0.7071 before its
    // center. The sphere takes its largest scale, giving radius 1, and at 0.6 off the axis it is
    // met 0.8 before its center.
    const struct {
        const char* yaml;
        float distance;
        Vec3 normal;
    } cases[] = {
        {"{at: [0, 5], scale: 2, BoxCollider: {center: [0, 0, 1], isTrigger: true}}", 6, {0, 0, -1}},
        {"{at: [0, 5], rotation: 45, BoxCollider: {size: [9, 1, 1]}}", 4.2929f, {-0.7071f, 0, -0.7071f}},
        {"{at: [0.6, 5], scale: [1, 2, 1], SphereCollider: {}}", 4.2f, {-0.6f, 0, -0.8f}},
        {"{at: [0, -0.8, 5], CapsuleCollider: {}}", 4.6f, {0, 0.6f, -0.8f}},
        {"{at: [0, 5], rotation: [90, 0, 0], CapsuleCollider: {}}", 4, {0, 0, -1}},
    };
    for (const auto& [yaml, distance, normal] : cases) {
        SCOPED_TRACE(yaml);
        Entity& entity = Spawn(yaml);
        const auto hit = Physics::Raycast(forward, INFINITY);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, distance, 1e-3f);
        EXPECT_THAT(hit->point, IsWithin(1e-3f, forward.PointAt(distance)));
        EXPECT_THAT(hit->normal, IsWithin(2e-3f, normal));
        EXPECT_FALSE(Physics::Raycast(forward, distance - 0.01f));
        // The turned box reaches furthest to the side, to (4.5 + 0.5) * 0.7071 = 3.54, so a ray at
        // 3.6 just passes it.
        EXPECT_FALSE(Physics::Raycast({{3.6f, 0, 0}, Axis::Forward}, 20));
        // Switched off so that the next shape is the only one the ray can meet.
        entity.SetActive(false);
    }
}

TEST_F(PhysicsTest, ARayTakesTheNearestOnItsLayersButNotWhatItStartsIn) {
    Spawn("{name: Self, layer: Guard, CapsuleCollider: {}}");
    Spawn("{name: Far, layer: Cat, at: [0, 6], BoxCollider: {}}");
    Spawn("{name: Near, layer: Wall, at: [0, 3], BoxCollider: {}}");
    EXPECT_EQ(Physics::Raycast(forward, 10).value().collider->Name(), "Near");
    EXPECT_EQ(Physics::Raycast(forward, 10, LayerMask::Of({Layer::Named("Cat")})).value().collider->Name(), "Far");
    EXPECT_FALSE(Physics::Raycast({Vec3(0), Vec3(0)}, 10));
}

TEST_F(PhysicsTest, QueriesSeeChangesWithoutWaitingForAStep) {
    Entity& door = Spawn("children: [{name: Leaf, at: [0, 3], BoxCollider: {}}]");
    BoxCollider& leaf = *door.GetComponentBelow<BoxCollider>();
    const auto distance = [&] { return Physics::Raycast(forward, 100).value_or(RaycastHit()).distance; };
    EXPECT_NEAR(distance(), 2.5f, 1e-3f);
    for (const float z : {10.0f, 20.0f}) {
        door.GetTransform().SetPosition({0, 0, z});
        EXPECT_NEAR(distance(), z + 2.5f, 1e-3f);
    }
    leaf.SetSize(Vec3(2));
    EXPECT_NEAR(distance(), 22, 1e-3f);
    // Keeping the local place puts the leaf at z = 3 in the world, and half its size of 2 brings
    // the near side to 2.
    leaf.GetEntity().SetParent({}, EKeep::Local);
    EXPECT_NEAR(distance(), 2, 1e-3f);
    leaf.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(forward, 100));
}

TEST_F(PhysicsTest, ASweptSphereMeetsAWallOfBoxesAsOneFlatSurface) {
    SpawnWall(8);
    // The sphere touches once its center has gone from x = -0.7 to 0.3, which is a path of the
    // square root of 5. It has then moved 2 along z, so the contacts run from z = 3 to 4 and cross
    // the seam at 3.5, where an edge could give a slanted normal.
    for (float z = 1; z < 2; z += 0.05f) {
        const auto hits = Physics::SphereCastAll({{-0.7f, 0.5f, z}, glm::normalize(Vec3(1, 0, 2))}, 0.2f, 2.5f);
        ASSERT_FALSE(hits.empty());
        EXPECT_NEAR(hits[0].distance, std::sqrt(5.0f), 1e-3f);
        for (const RaycastHit& hit : hits) EXPECT_THAT(hit.normal, IsWithin(1e-4f, -Axis::Right)) << z;
    }

    // This sphere already reaches 0.1 into the wall. Moving further in is a hit at distance 0,
    // while moving away must be free, even across the seam.
    const Vec3 touching{0.4f, 0.5f, 3.45f};
    EXPECT_EQ(Physics::SphereCastAll({touching, Axis::Right}, 0.2f, 1).at(0).distance, 0);
    EXPECT_TRUE(Physics::SphereCastAll({touching, glm::normalize(Vec3(-1, 0, 5))}, 0.2f, 1).empty());
}

TEST_F(PhysicsTest, OverlapsTestTheShapesAndKeepTheOrderOfCreation) {
    Spawn("{name: A, at: [2, 0], CapsuleCollider: {}}");
    // B is the near miss: the corner of its bounding box lies within both query shapes, but its
    // round surface does not.
    Spawn("{name: B, at: [1.9, 1.9], SphereCollider: {}}");
    Spawn("{name: C, layer: Wall, at: [-1, 0], BoxCollider: {}}");
    Spawn("{name: D, at: [0, 0], CapsuleCollider: {height: 20}}");
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3(0), 2)), "ACD");
    EXPECT_EQ(Names(Physics::OverlapBox({Vec3(-1.52f), Vec3(1.52f)})), "ACD");
    EXPECT_EQ(Names(Physics::OverlapBox({Vec3(-1000), Vec3(1000)}, LayerMask::Of({Layer::Named("Wall")}))), "C");
}

}

}
