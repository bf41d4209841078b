/*
 * Checks how a wall of blocks breaks, what takes its shields away, and how pushable objects react
 * to rails and bullets. SpawnWall builds a small wall from text, which a test then breaks with a
 * bullet or by moving a block into the volume behind it. ExpectBrokenOnce gathers the effects
 * common to both ways, while the tests check what differs, such as the burst and the shields. The
 * last tests load shipped templates instead and measure their shield, block count and triangles.
 */
#include "engine/Content/Content.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Notifiers/NotifierController.h"
#include "game/Core/Signals/QuestSignals.h"
#include "game/Game/Objects/BreakableWall/BreakableWall.h"
#include "game/Game/Objects/Pushables/PushableObject.h"
#include "game/Game/Objects/Pushables/Rail.h"
#include "game/Game/Onboarding/OB_WallBreak.h"
#include "game/Notifiers/NotifierCategories.h"
#include "tests/game/Game/Objects/LevelTest.h"

namespace Ostrand::Game {

using namespace Engine;

namespace {

// Counts the wall-break signals. The receiver is declared in the type description, but the signals
// arrive only after the fixture has subscribed the instance to the bus.
struct WallWatcher final : Component {
    static void Describe(TypeBuilder<WallWatcher>& type) {
        type.Attribute(Velmor::Core::SignalReceiver<Core::BreakWallSignal>(&WallWatcher::OnBroken));
    }
    void OnBroken() { ++signals; }

    int signals = 0;
};

/// One block of a wall, 0.5 wide and 0.8 deep, with what hides the cat behind it.
std::string Block(std::string_view name, float x, float y) {
    // Numbered arguments let one name serve three times: for the block, for its sight child, and
    // in the reference from the one to the other. Names must therefore differ within a wall.
    return fmt::format(R"({{name: {0}, layer: Prop, at: [{1}, {2}, 0],
        BreakableWallPart: {{_visionBlocker: {0}Sight, _rigidbody: .}},
        RigidBody: {{useGravity: false}}, BoxCollider: {{size: [0.5, 0.5, 0.8]}},
        children: [{{name: {0}Sight, layer: VisionBlock, BreakableWallVisionBlock: {{_owner: ..}},
                     BoxCollider: {{isTrigger: true, size: [0.5, 0.5, 0.8]}}}}]}})",
                       name, x, y);
}

}

ENGINE_TYPE(WallWatcher, Component);

class WallsTest : public LevelTest {
protected:
    // Notifiers are held statically, so a BreakWall left by an earlier test would satisfy
    // HasNotifier in this one. The watcher already exists here, because member initializers run
    // before the constructor body.
    WallsTest() {
        Velmor::Notifiers::NotifierController::ClearAllNotifiers();
        Velmor::Core::SignalBus<Core::BreakWallSignal>::Subscribe(&watcher);
    }

    /// Three columns along x, the middle one switched off, a volume behind it and a shield in front of it.
    BreakableWall& SpawnWall() {
        // Along z the blocks reach from -0.4 to 0.4, the volume from 1.0 to 1.4 and the shield
        // from -0.9 to -0.7. A resting block is thus 0.6 short of the volume and cannot break the
        // wall by itself.
        Entity& wall = Spawn(fmt::format(R"({{
            BreakableWall: {{_columns: [A, B, C], _visionBlockDeactivators: [Behind], _catEntranceShields: [Shield]}},
            children: [
              {{name: A, at: [-1, 0, 0], BreakableWallColumn: {{_blocks: [A1, A2]}}, children: [{}, {}]}},
              {{name: B, active: false, BreakableWallColumn: {{_blocks: [B1]}}, children: [{}]}},
              {{name: C, at: [1, 0, 0], BreakableWallColumn: {{_blocks: [C1]}}, children: [{}]}},
              {{name: Behind, layer: Sensor, at: [0, 0, 1.2], BreakableWallVisionBlockDeactivator: {{_owner: ..}},
               BoxCollider: {{isTrigger: true, size: [3, 1, 0.4]}}}},
              {{name: Shield, layer: Barrier, at: [0, 0, -0.8], BoxCollider: {{size: [3, 1, 0.2]}}}},
              {{name: Lesson, OnboardingStepInfo: {{}}, OB_WallBreak: {{_obStep: ., _wall: ..}},
               OnboaringStepActivator: {{_stepInfo: ., _activationType: ByScript}}}}]}})",
                                         Block("A1", 0, 0.25f), Block("A2", 0, 0.75f), Block("B1", 0, 0.25f),
                                         Block("C1", 0, 0.25f)));
        StepFrames();
        return *wall.GetComponent<BreakableWall>();
    }
    // Searches the given wall's own list, not the scene, since two walls in one test have blocks
    // of the same names.
    static BreakableWallPart& BlockOf(BreakableWall& wall, std::string_view name) {
        for (const Ref<BreakableWallPart>& block : wall.Blocks())
            if (block->GetEntity().Name() == name) return *block;
        throw std::runtime_error("no such block");
    }
    static Vec3 VelocityOf(BreakableWall& wall, std::string_view name) {
        return BlockOf(wall, name).Rigidbody()->Velocity();
    }

    /// What a break tells the rest of the game.
    void ExpectBrokenOnce(BreakableWall& wall, int events) {
        // The drops and signals are totals for the whole test, so this holds after a single break,
        // whichever wall it was. The events argument is the caller's own count, copied at the time
        // of the call.
        EXPECT_TRUE(wall.IsWallActuallyBroken());
        EXPECT_EQ(level.drops, 1);
        EXPECT_EQ(watcher.signals, 1);
        EXPECT_EQ(events, 1);
        EXPECT_TRUE(Velmor::Notifiers::NotifierController::HasNotifier(
            std::string(Core::NotifierCategories::InGameActions), "BreakWall"));
        // Blocks() includes B1, so the blocker in the switched-off column must have been turned
        // off as well.
        for (const Ref<BreakableWallPart>& block : wall.Blocks())
            EXPECT_FALSE(block->VisionBlocker()->GetEntity().IsActiveSelf());
        EXPECT_FALSE(wall.GetEntity().FindBelow("Behind")->IsActiveSelf());
        // The step is of type ByScript, so it takes the break, not somebody walking by, to
        // activate it.
        EXPECT_TRUE(
            wall.GetEntity().FindBelow("Lesson")->GetComponent<Onboarding::OnboaringStepActivator>()->IsActivated());
    }

    WallWatcher& watcher = Add<WallWatcher>();
};

TEST_F(WallsTest, ABulletBurstsTheColumnsUpToTheFirstOneSwitchedOffAndThenPushesOnlyTheBlockItHits) {
    BreakableWall& wall = SpawnWall();
    // Two blocks in A and one each in B and C: the column that is off still counts.
    ASSERT_EQ(wall.Blocks().size(), 4u);
    EXPECT_EQ(BlockOf(wall, "B1").RelatedWall(), &wall);
    // The columns stand at x = -1, 0 and 1, evenly about the origin. The heights of the blocks,
    // 0.25 and 0.75, do not raise the point.
    EXPECT_EQ(wall.GetMiddlePoint(), Vec3(0));
    int events = 0;
    wall.Event_OnWallActualBreak.Subscribe(this, [&] { ++events; });

    // Flying along +z, against the wall's forward: the blocks are blown from 3 units behind the bullet's side.
    wall.SetBulletHit({}, {0, 0, 1}, 10, BlockOf(wall, "C1"));
    StepFrames(2);
    ExpectBrokenOnce(wall, events);
    EXPECT_FALSE(wall.GetEntity().FindBelow("Shield")->IsActiveSelf());
    for (const std::string_view name : {"A1", "A2"}) {
        EXPECT_GT(VelocityOf(wall, name).z, 0.1f) << name;
        // A burst block's collider shrinks in depth from 0.8 to 0.5 and becomes a cube.
        EXPECT_EQ(BlockOf(wall, name).GetEntity().GetComponent<BoxCollider>()->Size(), Vec3(0.5f)) << name;
    }
    // C1 is the very block that was hit, yet it stays still: the burst goes through the columns in
    // order, takes A and ends at B.
    EXPECT_EQ(VelocityOf(wall, "C1"), Vec3(0)) << "beyond the column that is off";
    EXPECT_EQ(BlockOf(wall, "C1").GetEntity().GetComponent<BoxCollider>()->Size(), Vec3(0.5f, 0.5f, 0.8f));

    const Vec3 a1 = VelocityOf(wall, "A1");
    // The wall is already broken, so this hit takes the other path: it pushes C1 along the
    // bullet's direction and must not announce another break.
    wall.SetBulletHit({}, {1, 0, 0}, 2, BlockOf(wall, "C1"));
    StepFrames(2);
    // A force of 2 x 5 for one step of 1/50 s on a body of mass 1.
    EXPECT_NEAR(VelocityOf(wall, "C1").x, 0.2f, 1e-4f);
    EXPECT_LT(glm::distance(VelocityOf(wall, "A1"), a1), 0.02f) << "the burst blocks only settle against each other";
    EXPECT_EQ(level.drops, 1) << "broken once";
    EXPECT_EQ(events, 1);
}

TEST_F(WallsTest, ABlockPushedIntoTheVolumeBreaksTheWallAsABulletWouldButWithoutABurst) {
    BreakableWall& wall = SpawnWall();
    BreakableWall& other = SpawnWall();
    // Both walls spawn at the origin. Moving the second one 20 units away keeps its blocks and its
    // volume out of the first one's test.
    other.GetEntity().GetTransform().SetPosition({20, 0, 0});
    int events = 0;
    wall.Event_OnWallActualBreak.Subscribe(this, [&] { ++events; });

    // Another wall's block, or a plain body, in the volume leaves the wall standing.
    BlockOf(other, "C1").GetTransform().SetPosition({0, 0.25f, 1.2f});
    // Both intruders are inside the volume at once without touching: the box spans x from -0.65 to
    // -0.35, the foreign block from -0.25 to 0.25.
    Entity& box =
        Spawn("{layer: Prop, at: [-0.5, 0.25, 1.2], RigidBody: {useGravity: false}, BoxCollider: {size: 0.3}}");
    StepSeconds(0.1);
    EXPECT_FALSE(wall.IsWallActuallyBroken());
    box.Destroy();
    // Back to its place in its own wall: 20 for the wall plus 1 for column C.
    BlockOf(other, "C1").GetTransform().SetPosition({21, 0.25f, 0});

    // With a depth of 0.8 the block now reaches from z = 0.6 to 1.4, well into the volume that
    // begins at 1.0.
    BlockOf(wall, "C1").GetTransform().SetPosition({1, 0.25f, 1.0f});
    StepSeconds(0.1);
    ExpectBrokenOnce(wall, events);
    EXPECT_TRUE(wall.GetEntity().FindBelow("Shield")->IsActiveSelf()) << "a push leaves the shields to the food";
    // No burst: the blocks that were not pushed stay at rest and keep their full depth.
    EXPECT_EQ(VelocityOf(wall, "A1"), Vec3(0));
    EXPECT_EQ(BlockOf(wall, "A1").GetEntity().GetComponent<BoxCollider>()->Size(), Vec3(0.5f, 0.5f, 0.8f));
}

TEST_F(WallsTest, EatingFoodTakesAwayTheShieldsOfEveryWall) {
    BreakableWall& first = SpawnWall();
    BreakableWall& second = SpawnWall();
    Player& cat = SpawnCat();
    // No frame is stepped before the checks, so the shields have to go during this call.
    cat.SetCatFoodIsEaten(true);
    for (BreakableWall* wall : {&first, &second}) {
        EXPECT_TRUE(wall->AreCatEntranceShieldsRemoved());
        EXPECT_FALSE(wall->GetEntity().FindBelow("Shield")->IsActiveSelf());
        EXPECT_FALSE(wall->IsWallActuallyBroken());
    }
}

TEST_F(WallsTest, AnObjectOnARailStaysBetweenItsEnds) {
    struct Case {
        float length;
        float lowest, highest;
    };
    // The crate stops 0.8 short of either end: on a rail of 5 it moves between 0.8 and 5 - 0.8 =
    // 4.2. On a rail of 1 the limits cross, as 1 - 0.8 = 0.2 lies below 0.8, and the upper one
    // wins, pinning the crate at 0.2.
    for (const Case& c : {Case{5, 0.8f, 4.2f}, Case{1, 0.2f, 0.2f}}) {
        SCOPED_TRACE(c.length);
        // The rail is turned so that its length runs along the world's z. That is why the pushes
        // go along z while the position is read in local space, where the track is x.
        Entity& rail =
            Spawn(fmt::format(R"({{at: [0, 0, 30], rotation: 90, Rail: {{_relatedObject: Crate, _scalable: Track}},
            children: [{{name: Track, scale: [{}, 1, 1]}},
                       {{name: Crate, layer: Prop, at: [2, 0, 0], PushableObject: {{_rigidbody: .}},
                         RigidBody: {{useGravity: false}}, BoxCollider: {{size: 1}}}}]}})",
                              c.length));
        Entity& crate = *rail.FindBelow("Crate");
        RigidBody& body = *crate.GetComponent<RigidBody>();
        // Both start beyond any reachable position, so the first sample replaces them. On the
        // short rail the crate spawns at 2, and must be back at 0.2 by that sample.
        float lowest = 100, highest = -100;
        // The first two pushes reach the two ends. The third is oblique: its x part points off the
        // rail and must not move the crate sideways, and its z part presses on against the end
        // reached before.
        for (const Vec3& push : {Vec3(0, 0, -8), Vec3(0, 0, 8), Vec3(3, 0, 3)}) {
            body.SetVelocity(push);
            for (int step = 0; step < 30; ++step) {
                StepFrames();
                const Vec3 local = crate.GetTransform().LocalPosition();
                lowest = std::min(lowest, local.x);
                highest = std::max(highest, local.x);
                EXPECT_NEAR(local.y, 0, 1e-5f);
                EXPECT_NEAR(local.z, 0, 1e-5f);
            }
        }
        EXPECT_NEAR(lowest, c.lowest, 1e-4f);
        EXPECT_NEAR(highest, c.highest, 1e-4f);
        EXPECT_EQ(body.Velocity(), Vec3(0)) << "stopped at an end";
        rail.Destroy();
        StepFrames();
    }
}

TEST_F(WallsTest, ABulletPushesAPushableObjectIntoTheSurfaceItHit) {
    Entity& crate = Spawn("{PushableObject: {_rigidbody: ., _bulletHitForce: 50}, RigidBody: {useGravity: false}, "
                          "BoxCollider: {size: 1}}");
    StepFrames();
    // The surface normal points to -z and the crate must move to +z, so the force goes against the
    // normal.
    crate.GetComponent<PushableObject>()->SetHitByBullet({.normal = {0, 0, -1}});
    StepFrames(2);
    // A force of 50 for one step of 1/50 s on a body of mass 1.
    EXPECT_NEAR(crate.GetComponent<RigidBody>()->Velocity().z, 1, 1e-4f);
}

}

namespace Ostrand::Game {

TEST_F(WallsTest, TheShippedWallKeepsTheSmallCatOffAcrossItsWholeWidth) {
    Entity& wall = Instantiate(Content::LoadTemplate("Props/Walls/BreakableWall"));
    StepFrames();
    // The rays start at z = -3 and are tested against the Barrier layer alone, so a block cannot
    // stand in for a gap in the shield. Hits near both edges and in the middle show that it spans
    // the wall.
    for (const float x : {-0.9f, 0.f, 0.9f}) {
        const std::optional<RaycastHit> hit =
            Physics::Raycast({{x, 0.4f, -3}, {0, 0, 1}}, 5, LayerMask::Of({Layer::Named("Barrier")}));
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit->point.z, -0.75f, 1e-3f) << x;
    }
    EXPECT_EQ(wall.GetComponent<BreakableWall>()->Blocks().size(), 8u);
}

}

namespace Ostrand::Game {

TEST_F(WallsTest, EveryWallPropIsCheapToDraw) {
    for (const std::string_view path : {"Props/Walls/WallBlockGold", "Props/Walls/Crate", "Props/Walls/Rail",
                                        "Props/Walls/TeleportIn", "Props/Walls/TeleportOut"}) {
        // The sum is over the whole prop, inactive children included, and a mesh used by two
        // renderers counts twice. Three indices make one triangle, and a total of exactly 600
        // already fails.
        size_t triangles = 0;
        for (const Ref<MeshRenderer>& renderer :
             Instantiate(Content::LoadTemplate(path)).GetComponentsBelow<MeshRenderer>(EInclude::Inactive))
            triangles += renderer->mesh->Data().indices.size() / 3;
        EXPECT_LT(triangles, 600u) << path;
    }
}

}
