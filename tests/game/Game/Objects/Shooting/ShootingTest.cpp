/*
 * Fires the game's bullets through a stepped scene and checks what they bounce off, kill, pass or
 * die on, and when guns and the cat's cannon shoot. Tests place walls, guards or a cat in the
 * path, step the frames, then read the bullet, the target and the counters in `level`. A Ref to a
 * bullet tests false once the bullet is destroyed, and that is how a test sees its end. Counting
 * live bullets covers the whole scene, so bullets left from an earlier step of a test are
 * included.
 */
#include "engine/Core/Time/Time.h"
#include "engine/Render/Effects/LineRenderer.h"
#include "engine/Scene/Scene.h"
#include "game/Core/Actors/KillAttemptValidator.h"
#include "game/Game/Objects/Player/PlayerMovementController.h"
#include "game/Game/Objects/Police/Police.h"
#include "game/Game/Objects/Police/PoliceStates.h"
#include "game/Game/Objects/Shooting/AutomaticGun.h"
#include "game/Game/Objects/Shooting/BulletPortal.h"
#include "game/Game/Objects/Shooting/CannonBullet.h"
#include "game/Game/Objects/Shooting/ShootingCannon.h"
#include "game/Game/Onboarding/OnboaringStepActivator.h"
#include "tests/game/Game/Objects/LevelTest.h"

namespace Ostrand::Game {

using namespace Engine;
using Core::ECatThreatState;

namespace {

// Blocks are 0.5 up at their centre, so one of height 1 spans 0 to 1 and stands in the way of a
// bullet at this height.
constexpr float BulletHeight = 0.45f;

class ShootingTest : public LevelTest {
protected:
    /// A bullet of the game's own kind at (x, z), flying along `direction`.
    CannonBullet& Fire(Vec2 at, Vec3 direction, bool canHitCat = true) {
        CannonBullet& bullet =
            *Spawn(fmt::format("{{template: Props/Shooting/Bullet, at: [{}, {}, {}], with: {{canHitCat: {}}}}}", at.x,
                               BulletHeight, at.y, canHitCat))
                 .GetComponent<CannonBullet>();
        // Init sets the direction, so it is called before any frame is stepped.
        bullet.Init(direction);
        return bullet;
    }
    /// A box of scenery standing on the floor at (x, z).
    Entity& Block(Vec2 at, Vec3 size, std::string_view tag = "Untagged", std::string_view layer = "Wall") {
        return Spawn(fmt::format("{{tag: {}, layer: {}, at: [{}, 0.5, {}], BoxCollider: {{size: [{}, {}, {}]}}}}", tag,
                                 layer, at.x, at.y, size.x, size.y, size.z));
    }
    static int LiveBullets() {
        // A dead bullet can still be in the scene for a while, so existing is not enough to be
        // counted.
        return static_cast<int>(std::ranges::count_if(Scenes::FindAll<CannonBullet>(),
                                                      [](const Ref<CannonBullet>& b) { return !b->IsDead(); }));
    }
    /// The game times at which new bullets appear, over `seconds`.
    static std::vector<double> ShotTimes(double seconds) {
        std::vector<double> times;
        const double start = Time::Now();
        // Records rises in the number of live bullets, and `made` never goes down. The times are
        // therefore complete only if no bullet dies during the window, since a shot that replaces
        // a dead one does not raise the count.
        for (int made = LiveBullets(); Time::Now() - start < seconds;) {
            StepFrames();
            for (const int now = LiveBullets(); made < now; ++made) times.push_back(Time::Now() - start);
        }
        return times;
    }
    Police& Guard(Vec2 at) {
        return *Spawn(fmt::format("{{template: Level/Guard, at: [{}, {}]}}", at.x, at.y)).GetComponent<Police>();
    }
};

// Both lists need the same length, so a missing or an extra shot fails. Each time may be off by
// 1.5 / 60 = 0.025 s, one and a half frames at 60 a second.
MATCHER_P(NearTimes, expected, "") {
    if (arg.size() != expected.size()) return false;
    for (size_t i = 0; i < arg.size(); ++i)
        if (std::abs(arg[i] - expected[i]) > 1.5 / 60) return false;
    return true;
}

TEST_F(ShootingTest, AGunFiresItsBurstsOnTimeAlongItsAimAndOnlyWhileTheLevelRuns) {
    AutomaticGun& gun = *Spawn("{template: Props/Shooting/Gun, at: [0, 0], rotation: 90}").GetComponent<AutomaticGun>();
    // Two bursts of three shots 0.2 s apart. The second starts 1.2 s after the first one ends: 0.9
    // + 1.2 = 2.1.
    EXPECT_THAT(ShotTimes(2.6), NearTimes(std::vector{0.5, 0.7, 0.9, 2.1, 2.3, 2.5}));

    const Ref<CannonBullet> last = Scenes::FindAll<CannonBullet>().back();
    EXPECT_NEAR(glm::distance(last->Direction(), Vec3(1, 0, 0)), 0, 1e-4f) << "a heading of 90 fires along +x";
    EXPECT_NEAR(last->GetTransform().Position().y, BulletHeight, 0.05f);

    level.isRunning = false;
    // Bursts start 1.6 s apart, at 0.5 and 2.1, so a gun that ignored the level would have fired
    // within these 3 s.
    EXPECT_THAT(ShotTimes(3), testing::IsEmpty());
    level.isRunning = true;
    EXPECT_EQ(gun.State(), AutomaticGunState::BetweenBursts);
}

// What the sweep of one step meets, and what the bullet then does.
TEST_F(ShootingTest, TheNearestHitThatCannotBePassedDecides) {
    struct Case {
        std::string_view name;
        std::vector<std::pair<float, std::string_view>> blocks; // x and tag, ahead of a bullet at the origin going +x
        bool survives;
        float directionX;
    };
    // Both blocks lie within reach of one step, so order along the path has to decide, not the
    // order in which hits are found. In the first case the block at 0.02 is passed and the one at
    // 0.1 turns the bullet back, giving a direction of -1. A bullet that dies has no direction to
    // check, so its 0 is not read.
    const std::vector<Case> cases{
        {"a wall beyond something passable", {{0.02f, "BulletCanPass"}, {0.1f, "Untagged"}}, true, -1},
        {"only something passable", {{0.05f, "BulletCanPass"}}, true, 1},
        {"a laser wall before a bouncing wall", {{0.02f, "BulletLaserWall"}, {0.1f, "Untagged"}}, false, 0},
        {"a bouncing wall before a laser wall", {{0.02f, "Untagged"}, {0.1f, "BulletLaserWall"}}, true, -1},
    };
    for (const Case& c : cases) {
        std::vector<Ref<Entity>> blocks;
        for (const auto& [x, tag] : c.blocks) blocks.emplace_back(&Block({x, 0}, {0.02f, 1, 1}, tag));
        const Ref<CannonBullet> bullet = &Fire({0, 0}, {1, 0, 0});
        StepFrames(2);
        // An assertion rather than an expectation, because the next line dereferences the bullet
        // when it should have survived.
        ASSERT_EQ(static_cast<bool>(bullet) && !bullet->IsDead(), c.survives) << c.name;
        if (c.survives) EXPECT_EQ(bullet->Direction().x, c.directionX) << c.name;
        // The next case uses the same spot, so bullet and blocks are removed and a frame stepped
        // before it starts.
        if (bullet) bullet->GetEntity().Destroy();
        for (const Ref<Entity>& block : blocks) block->Destroy();
        StepFrames();
    }
}

TEST_F(ShootingTest, ABulletBouncesNineTimesAndDiesAtTheTenthSurface) {
    // The inner faces are at x -0.9 and 0.9. The way to the first wall and nine crossings come to
    // at most 0.9 + 9 * 1.8 = 17.1 in x, and the slope of 0.05 turns that into about 0.86 in z,
    // far from the ends of the walls at 20.
    Block({-1, 0}, {0.2f, 1, 40});
    Block({1, 0}, {0.2f, 1, 40});
    const Ref<CannonBullet> bullet = &Fire({0, 0}, {1, 0, 0.05f});
    int bounces = 0;
    // Ends when the bullet is destroyed; the limit of 8 s keeps a bullet that never dies from
    // looping forever. A bounce shows as a change of sign in x.
    for (float lastX = bullet->Direction().x; bullet && Time::Now() < 8; StepFrames()) {
        if (bullet->Direction().x != lastX) ++bounces;
        lastX = bullet->Direction().x;
        EXPECT_EQ(bullet->Direction().y, 0);
    }
    EXPECT_FALSE(bullet);
    EXPECT_EQ(bounces, 9);
    EXPECT_EQ(level.bulletsEnded, 1);
}

TEST_F(ShootingTest, ABulletShootsOnlyALivingGuardWhileTheLevelRuns) {
    for (const bool isRunning : {false, true}) {
        level.isRunning = isRunning;
        Police& guard = Guard({2, 0});
        StepFrames();
        const Ref<CannonBullet> bullet = &Fire({0, 0}, {1, 0, 0});
        StepSeconds(0.5);
        EXPECT_FALSE(bullet) << "a guard takes the bullet whatever happens to him";
        // One comparison serves both cases: the guard has to be in the shot state when the level
        // runs and in another state when it does not.
        EXPECT_EQ(guard.StateMachine()->GetCurrentState()->Name() == "PoliceGetShotState", isRunning) << isRunning;
        guard.GetEntity().Destroy();
    }

    Police& dead = Guard({2, 0});
    StepFrames();
    dead.Die();
    Fire({0, 0}, {1, 0, 0});
    StepSeconds(0.5);
    EXPECT_TRUE(dead.IsDead()) << "a dead guard is not shot again";
}

TEST_F(ShootingTest, ABulletHarmsTheCatOnlyWhenItMayWhileTheLevelRunsAndTheCatIsNotImmune) {
    Player& cat = SpawnCat();
    cat.GetTransform().SetPosition({2, 0, 0});
    int asked = 0;
    float askedDelay = 0;
    bool isImmune = false;
    // Stands in for the cat's shield. The answer goes back through the `state` reference: set to
    // Immune, it saves the cat; left alone, it lets the bullet kill.
    Core::KillAttemptValidator::KillAttemptValidationRequest.Subscribe(this, [&](ECatThreatState& state, float delay) {
        ++asked;
        askedDelay = delay;
        if (isImmune) state = ECatThreatState::Immune;
    });
    StepFrames();

    // The cat's own bullets bounce off it.
    const Ref<CannonBullet> own = &Fire({0, 0}, {1, 0, 0}, false);
    StepSeconds(0.4);
    ASSERT_TRUE(own);
    EXPECT_LT(own->Direction().x, 0);
    own->GetEntity().Destroy();

    // Once the level is over, a bullet dies on the cat without asking its shield.
    level.isRunning = false;
    const Ref<CannonBullet> late = &Fire({0, 0}, {1, 0, 0});
    StepSeconds(0.4);
    EXPECT_FALSE(late);
    // Also covers the cat's own bullet fired earlier, which bounced off without a request.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(cat.CurState(), EPlayerState::Normal);
    level.isRunning = true;

    isImmune = true;
    Fire({0, 0}, {1, 0, 0});
    StepSeconds(0.4);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(askedDelay, -1);
    EXPECT_THAT(level.losses, testing::IsEmpty());
    // The shield saves the cat but not the bullet, which is used up by the hit.
    EXPECT_EQ(LiveBullets(), 0);

    isImmune = false;
    Fire({0, 0}, {1, 0, 0});
    StepSeconds(0.4);
    EXPECT_EQ(asked, 2);
    EXPECT_THAT(level.losses, testing::ElementsAre(Core::ELevelFailReason::HitByBullet));
    EXPECT_EQ(cat.CurState(), EPlayerState::HitByBullet);
}

TEST_F(ShootingTest, APortalSendsTheBulletOutOfItsExitWithItsGlowAndTrailHiddenForAMoment) {
    // The bullet flies along +x into PortalIn, and Out is turned by 180, so it should leave along
    // -z. OB_BulletPortal links the portal to a step that only a script activates, which lets the
    // test see that link work.
    Entity& pair = Spawn(R"(
        children:
          - {template: Props/Shooting/PortalOut, name: Out, at: [10, 10], rotation: 180}
          - {template: Props/Shooting/PortalIn, at: [2, 0], rotation: 90, BulletPortalEnter: {destPortal: Out/Mouth}}
          - {template: Level/Hints/Step, name: Step, at: [-20, -20], with: {activation: ByScript}}
          - {OB_BulletPortal: {_obStep: Step, _portal: PortalIn}}
    )");
    BulletPortalEnter& portal = *pair.FindBelow("PortalIn")->GetComponent<BulletPortalEnter>();
    auto& step = *pair.FindBelow("Step")->GetComponent<Onboarding::OnboaringStepActivator>();
    int entered = 0;
    portal.Event_OnBulletEnter.Subscribe(this, [&entered](BulletPortalEnter&) { ++entered; });

    CannonBullet& bullet = Fire({0, 0}, {1, 0, 0});
    Entity& glow = *bullet.GetEntity().FindBelow("Glow");
    Entity& trail = *bullet.GetEntity().FindBelow("Trail");
    const int bounces = bullet.BouncesLeft();
    while (entered == 0 && Time::Now() < 2) StepFrames();
    ASSERT_EQ(entered, 1);
    EXPECT_TRUE(step.IsActivated());

    // The exit point lies one and a half bullet widths in front of Out, towards -z. A bullet 0.2
    // wide, for example, would come out at z 9.7.
    const Vec3 exit(10, BulletHeight, 10 - 1.5f * bullet.GetWidth());
    const Vec3 moved = bullet.GetTransform().Position() - exit;
    EXPECT_NEAR(moved.x, 0, 1e-3f);
    EXPECT_LT(moved.z, 0.01f);
    EXPECT_GT(moved.z, -0.2f) << "no more than a step on from the exit";
    EXPECT_NEAR(glm::distance(bullet.Direction(), Vec3(0, 0, -1)), 0, 1e-4f);
    // Passing a portal changes the direction but does not cost a bounce.
    EXPECT_EQ(bullet.BouncesLeft(), bounces);

    EXPECT_FALSE(glow.IsActive());
    EXPECT_FALSE(trail.IsActive());
    // The two come back at different times: the glow within 0.25 s, the trail between 0.25 and
    // 0.55 s.
    StepSeconds(0.25);
    EXPECT_TRUE(glow.IsActive());
    EXPECT_FALSE(trail.IsActive());
    StepSeconds(0.3);
    EXPECT_TRUE(trail.IsActive());
}

TEST_F(ShootingTest, AShotDecorationFliesOffAlongTheBullet) {
    // No floor is spawned, so gravity is off to keep the vase in place. Its box spans y 0.3 to
    // 0.7, which takes in the bullet's height.
    Entity& vase = Spawn(R"(
        tag: ShootableDecoration
        layer: Prop
        at: [2, 0, 0]
        RigidBody: {mass: 0.5, useGravity: false}
        BoxCollider: {center: [0, 0.5, 0], size: 0.4}
        DecorationBulletHit: {}
    )");
    StepFrames();
    const Ref<CannonBullet> bullet = &Fire({0, 0}, {1, 0, 0});
    StepSeconds(0.5);
    EXPECT_FALSE(bullet);
    EXPECT_GT(vase.GetTransform().Position().x, 2.05f);
}

TEST_F(ShootingTest, TheCatTakesItsCannonOnceAndItFiresOnlyWhileTheCatStandsStill) {
    Player& cat = SpawnCat();
    int activations = 0;
    ShootingCannon::Event_OnShootingActive.Subscribe(this, [&activations] { ++activations; });
    // Both pickups lie where the cat stands, so they are taken without any movement.
    Spawn("{template: Props/Shooting/CannonPickup, at: [50, 50]}");
    Spawn("{template: Props/Shooting/CannonPickup, at: [50, 50]}");
    Block({50, 53}, {4, 1, 0.2f});
    StepSeconds(0.1);

    EXPECT_TRUE(cat.IsShootingCannonActive());
    EXPECT_EQ(activations, 1) << "the second pickup does not switch it on again";
    EXPECT_EQ(cat.PlayerMovement().MovementTouchMaxRadius(), 80);
    EXPECT_TRUE(cat.GetEntity().FindBelow("Tank")->IsActive());

    // Steered, it holds its fire; let go, it fires 0.2 s later.
    PlayerMovementController& movement = cat.PlayerMovement();
    // The slightest steering, 0.01, has to be enough to hold fire. It is sent again before each
    // frame, for 1.5 s at 60 frames a second, which also outlasts the pickups.
    for (int frame = 0; frame < 90; ++frame) {
        movement.Event_OnMovement(Vec2(0, 0.01f));
        StepFrames();
    }
    EXPECT_EQ(LiveBullets(), 0);
    EXPECT_FALSE(Scenes::FindByName("CannonPickup")) << "both pickups are gone a second after they were taken";

    // The line of aim stops at the wall ahead.
    const LineRenderer& line = *cat.GetEntity().FindBelow("Aim")->GetComponent<LineRenderer>();
    ASSERT_EQ(line.points.size(), 2u);
    // The wall is centred at z 53 and 0.2 thick, so its near face is at 52.9.
    EXPECT_NEAR(line.points[1].z, 52.9f, 0.01f);

    movement.Event_OnMovementFinish();
    EXPECT_THAT(ShotTimes(0.45), NearTimes(std::vector{0.2, 0.4}));
    EXPECT_GE(level.bulletsMade, 1);
}

// The muzzle stands out in front of the cat; pressed against a wall, the cat must not shoot through it.
TEST_F(ShootingTest, ACatPressedAgainstAWallShootsIntoItNotThroughIt) {
    Player& cat = SpawnCat();
    Spawn("{template: Props/Shooting/CannonPickup, at: [50, 50]}");
    // The wall spans z 50.35 to 50.55, right in front of the cat, and the guard behind it would be
    // the one hit by a shot that got through.
    Block({50, 50.45f}, {4, 1, 0.2f});
    Police& guard = Guard({50, 52});
    StepSeconds(0.1);
    ASSERT_TRUE(cat.IsShootingCannonActive());
    cat.PlayerMovement().Event_OnMovementFinish();
    StepSeconds(1.5);
    // Without this check the test would also pass if the cat never fired.
    EXPECT_GE(level.bulletsMade, 1);
    EXPECT_FALSE(guard.IsDead());
    for (const Ref<CannonBullet>& bullet : Scenes::FindAll<CannonBullet>())
        EXPECT_LT(bullet->GetTransform().Position().z, 50.35f);
}

}

}
