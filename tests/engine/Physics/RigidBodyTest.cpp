/*
 * Runs the physics simulation and checks how bodies answer to forces, walls, stacking, sleep and
 * writes to their transforms. Physics moves in steps of 0.02 seconds while frames come 60 to a
 * second, so what a frame sees is not simply the last step. Tests that push continually do it from
 * AfterEachStep, which gives one push for each step whatever the frame rate. Those that play
 * several cases call Reboot between them to start again from an empty scene.
 */
#include "engine/Physics/CapsuleCollider.h"
#include "tests/engine/Physics/PhysicsFixture.h"

namespace Engine {

namespace {

class RigidBodyTest : public PhysicsFixture {
protected:
    RigidBody& SpawnRunner(std::string_view collider) {
        // Doubled braces are how fmt writes a single one. The drag gives the runner a top speed,
        // and the frozen rotation keeps it upright while it is pushed.
        return SpawnBody(fmt::format("{{RigidBody: {{drag: 10, freezeRotation: xyz}}, {}}}", collider));
    }

    /// Three columns of three loose blocks.
    std::vector<Ref<RigidBody>> SpawnBlocks() {
        std::vector<Ref<RigidBody>> blocks;
        // The index counts along a row first: block 7 has column 1 and row 2, so it starts at x =
        // 0.5 and y = 1.25, on top of the middle column. Blocks of 0.5 at this spacing touch
        // without a gap.
        for (int i = 0; i < 9; ++i)
            blocks.push_back(SpawnBody(fmt::format("{{at: [{}, {}, 0], RigidBody: {{}}, BoxCollider: {{size: 0.5}}}}",
                                                   0.5f * (i % 3), 0.25f + 0.5f * (i / 3))));
        return blocks;
    }

    static constexpr auto Capsule = "CapsuleCollider: {radius: 0.3, height: 0.9, center: [0, 0.45, 0], friction: 0}";
    static constexpr auto Box = "BoxCollider: {size: 0.6, center: [0, 0.3, 0], friction: 0}";
    static constexpr auto Sphere = "SphereCollider: {radius: 0.3, center: [0, 0.3, 0], friction: 0}";
};

TEST_F(RigidBodyTest, EachForceModeChangesTheVelocityOnFreeAxesOnly) {
    RigidBody& body = SpawnBody("RigidBody: {mass: 4, freezePosition: y}");
    using enum EForceMode;
    // For a push of 100 on mass 4, Force gives 100 / 4 * 0.02 = 0.5 and Impulse 100 / 4 = 25.
    // Acceleration and VelocityChange leave the mass out. The velocity changes at once, so no step
    // is needed before it is read.
    for (const auto& [mode, speed] :
         {std::pair{Force, 0.5f}, {Acceleration, 2}, {Impulse, 25}, {VelocityChange, 100}}) {
        body.SetVelocity(Vec3(0));
        body.AddForce({100, 100, 0}, mode);
        EXPECT_THAT(body.Velocity(), IsWithin(1e-5f, Vec3(speed, 0, 0))) << EnumName(mode);
    }

    body.SetKinematic(true);
    body.AddForce({100, 0, 0});
    StepFrames(5);
    EXPECT_EQ(body.GetTransform().Position(), Vec3(0));
}

TEST_F(RigidBodyTest, AnExplosionFadesWithDistanceAndLifts) {
    RigidBody& body = SpawnBody("{RigidBody: {mass: 2}, BoxCollider: {}}");
    // The near side of the box is 2.5 away from this center, beyond the radius of 2.
    body.AddExplosionForce(16, {-3, 0, 0}, 2, 0, EForceMode::Impulse);
    EXPECT_EQ(body.Velocity(), Vec3(0));

    body.AddExplosionForce(16, {-1, 0, 0}, 2, 0.5f, EForceMode::Impulse);
    // The push fades with the distance to the nearest point of the box, which is 0.5: 16 * (1 -
    // 0.5 / 2) / 2 = 6. The lift lowers the center by 0.5 for the direction only, which makes it
    // rise at 45 degrees. As the push acts on the side and not on the middle, the box also turns.
    EXPECT_THAT(body.Velocity(), IsWithin(1e-4f, glm::normalize(Vec3(1, 1, 0)) * 6.0f));
    EXPECT_LT(body.AngularVelocity().z, 0);
}

TEST_F(RigidBodyTest, DrivenIntoAWallForAMinuteItStaysOutsideAndSlidesOverTheSeams) {
    for (const char* collider : {Capsule, Box, Sphere}) {
        SCOPED_TRACE(collider);
        SpawnFloor();
        SpawnWall(30);
        RigidBody& body = SpawnRunner(collider);
        float deepest = 0;
        float slowest = 100;
        int step = 0;
        AfterEachStep([&] {
            deepest = std::max(deepest, body.GetTransform().Position().x);
            // The direction along z changes every 300 steps, and the first 50 after a change are
            // left out while the speed builds up again.
            if (step % 300 > 50) slowest = std::min(slowest, std::abs(body.Velocity().z));
            body.AddForce({1, 0, step++ / 300 % 2 ? -1 : 1}, EForceMode::Impulse);
        });
        // Twelve seconds are 600 steps, one run in each direction. A run of 6 seconds at speed 4
        // covers 24 units, which stays on the wall of 30.
        StepSeconds(collider == Capsule ? 60 : 12);

        // The wall begins at x = 0.5 and all three shapes reach 0.3 to the side.
        EXPECT_NEAR(deepest, 0.2f, 0.002f);
        EXPECT_NEAR(slowest, 4, 0.01f); // Where the drag takes as much as the impulses give.
        Reboot();
    }
}

TEST_F(RigidBodyTest, AFastBodyStopsAtAThinWallAndAGrownOneIsEasedOut) {
    Spawn("{at: [5, 0], BoxCollider: {size: [0.1, 4, 4]}}");
    RigidBody& body = SpawnBody("{RigidBody: {useGravity: false}, CapsuleCollider: {radius: 0.25}}");
    // At this speed a step covers 1.8 units, far more than the wall's 0.1, so checking only the
    // places at the end of steps would miss it. The near side is at 4.95, which leaves the center
    // at 4.7.
    body.SetVelocity({90, 0, 0});
    StepSeconds(0.5);
    EXPECT_THAT(body.GetTransform().Position(), IsWithin(0.01f, Vec3(4.7f, 0, 0)));

    body.GetComponent<CapsuleCollider>()->SetRadius(0.45f);
    StepSeconds(1);
    EXPECT_THAT(body.GetTransform().Position(), IsWithin(0.02f, Vec3(4.5f, 0, 0)));
}

TEST_F(RigidBodyTest, StackedBlocksStandStillUntilTheyArePushedOver) {
    SpawnFloor();
    const auto blocks = SpawnBlocks();
    StepSeconds(20);
    EXPECT_THAT(blocks[7]->GetTransform().Position(), IsWithin(0.01f, Vec3(0.5f, 1.25f, 0)));

    RigidBody& pusher = SpawnRunner(Capsule);
    pusher.GetTransform().SetPosition({0.5f, 0, -2});
    AfterEachStep([&] { pusher.AddForce({0, 0, 1}, EForceMode::Impulse); });
    StepSeconds(5);
    EXPECT_GT(pusher.GetTransform().Position().z, 1);
    EXPECT_LT(blocks[7]->GetTransform().Position().y, 1);
    // A block of 0.5 has its center at 0.25 or higher however it lies, so a lower one would have
    // sunk into the floor.
    for (const auto& block : blocks) EXPECT_GT(block->GetTransform().Position().y, 0.24f);
}

TEST_F(RigidBodyTest, ARestingBodySleepsUntilItIsMovedOrWhatHoldsItGoes) {
    struct Case {
        const char* name;
        std::function<void(RigidBody& body, Entity& floor, Entity& slider)> wake;
        Vec2 movedAtLeast; ///< In x and down in y, within a second.
    };
    const Case cases[] = {
        {"pushed by code",
         [](RigidBody& body, Entity&, Entity&) { body.AddForce({3, 0, 0}, EForceMode::VelocityChange); },
         {0.3f, 0}},
        {"placed in the air",
         [](RigidBody& body, Entity&, Entity&) { body.GetTransform().SetPosition({0, 2, 0}); },
         {0, 1}},
        {"with its floor gone", [](RigidBody&, Entity& floor, Entity&) { floor.Destroy(); }, {0, 1}},
        {"met by a kinematic body",
         [](RigidBody&, Entity&, Entity& slider) { slider.GetTransform().SetPosition({-0.45f, 0.25f, 0}); },
         {0.04f, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Entity& floor = Spawn("{at: [0, -0.5, 0], BoxCollider: {size: [200, 1, 200]}}");
        Entity& slider = Spawn("{at: [-3, 0.25, 0], RigidBody: {isKinematic: true}, BoxCollider: {size: 0.5}}");
        RigidBody& body = SpawnBody("{at: [0, 0.25, 0], RigidBody: {}, BoxCollider: {size: 0.5}}");
        StepSeconds(1);
        ASSERT_TRUE(body.IsAsleep());
        const Vec3 resting = body.GetTransform().Position();
        EXPECT_THAT(resting, IsWithin(0.01f, Vec3(0, 0.25f, 0)));
        StepSeconds(2);
        // Exact equality is meant: a sleeping body may not drift by even one bit.
        EXPECT_EQ(body.GetTransform().Position(), resting);

        test.wake(body, floor, slider);
        // Taken after the wake, because one of the cases moves the body itself and that jump must
        // not count as motion.
        const Vec3 start = body.GetTransform().Position();
        StepSeconds(1);
        const Vec3 moved = body.GetTransform().Position() - start;
        EXPECT_GT(moved.x, test.movedAtLeast.x - 1e-4f);
        EXPECT_GT(-moved.y, test.movedAtLeast.y - 1e-4f);
        Reboot();
    }
}

TEST_F(RigidBodyTest, TheSameStartGivesTheSameBitsAfterAReboot) {
    const auto play = [this] {
        SpawnFloor();
        SpawnWall(3);
        const auto blocks = SpawnBlocks();
        // The wall starts at x = 0.5 and so overlaps some of the blocks, which puts pushing apart
        // into the comparison as well as the explosion.
        for (const auto& block : blocks) block->AddExplosionForce(6, {-1, 0, -1}, 4, 0.3f, EForceMode::Impulse);
        StepSeconds(2);
        std::vector<Mat4> places;
        for (const auto& block : blocks) places.push_back(block->GetTransform().WorldMatrix());
        // The places are copied out before this ends the scene, and the second call then starts
        // from the same state as the first.
        Reboot();
        return places;
    };
    EXPECT_EQ(play(), play());
}

TEST_F(RigidBodyTest, CollidersBelongToTheNearestRunningBodyAbove) {
    SpawnFloor();
    RigidBody& table = SpawnBody(R"(
        at: [0, 2, 0]
        RigidBody: {}
        children:
          - {name: Left, at: [-1, -1, 0], BoxCollider: {}}
          - {name: Right, at: [1, -1, 0], BoxCollider: {}})");
    StepSeconds(1);
    // The boxes' undersides start at 2 - 1 - 0.5 = 0.5, so the table comes down by that much,
    // carried by colliders that are only on its children.
    EXPECT_THAT(table.GetTransform().Position(), IsWithin(0.01f, Vec3(0, 1.5f, 0)));

    Entity& leg = *table.GetEntity().Find("Left");
    const Ref<Collider> collider = leg.GetComponent<Collider>();
    RigidBody& own = leg.AddComponent<RigidBody>();
    EXPECT_EQ(collider->Body(), &own);
    own.SetEnabled(false);
    // A disabled body no longer counts, so the collider goes back to the table above it, without
    // waiting for a step.
    EXPECT_EQ(collider->Body(), &table);
    leg.SetParent({});
    EXPECT_FALSE(collider->Body());
}

TEST_F(RigidBodyTest, FramesSeeEvenMotionAlsoWhileAnotherAxisIsWritten) {
    RigidBody& body = SpawnBody("RigidBody: {useGravity: false}");
    Transform& transform = body.GetTransform();
    body.SetVelocity({6, 0, 0});
    // A few frames first, so that the motion between steps is under way before it is measured.
    StepFrames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const Vec3 before = transform.Position() + Vec3(0, 0, 0.25f);
        transform.SetPosition(before);
        StepFrames();
        // Speed 6 over 60 frames is 0.1 a frame. Steps come less often than frames, so without
        // smoothing some frames would show no motion, and a write to z must not disturb the
        // smoothing in x.
        ASSERT_THAT(transform.Position() - before, IsWithin(1e-4f, Vec3(0.1f, 0, 0))) << frame;
    }
}

TEST_F(RigidBodyTest, APlaceThatIsWrittenHoldsAndIsNeverShownHalfWay) {
    RigidBody& body = SpawnBody("RigidBody: {useGravity: false}");
    Transform& transform = body.GetTransform();
    for (int frame = 1; frame < 8; ++frame) {
        transform.SetPosition(Vec3(0.1f * frame));
        transform.SetEuler({0, 10 * frame, 0});
        StepFrames();
        EXPECT_EQ(transform.Position(), Vec3(0.1f * frame));
        EXPECT_NEAR(transform.Euler().y, 10 * frame, 1e-3f);
    }

    // Here the write comes from inside a step, and the frame must show the new place itself, not
    // one between 0.7 and 20.
    AfterEachStep([&] { transform.SetPosition(Vec3(20)); });
    StepFrames(2);
    EXPECT_EQ(transform.Position(), Vec3(20));
}

TEST_F(RigidBodyTest, WrongFieldsAreRefused) {
    EXPECT_THROW(Spawn("RigidBody: {mass: 0}"), DataError);
    EXPECT_THROW(Spawn("RigidBody: {freezeRotation: all}"), DataError);
}

}

}
