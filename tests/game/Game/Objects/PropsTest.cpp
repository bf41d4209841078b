/*
 * Puts props such as cabinets, food, coins, belts and tipping plants into a stepped scene and
 * checks how they react to the bodies, bullets and time that reach them. A typical test spawns a
 * prop from inline text or a template, moves a cat onto it with Walk, which also steps the scene,
 * and then reads the state back. Tests share `level`, whose isRunning they set and whose wins they
 * reset between cases. The coin tests add a save folder and a wallet, set up before any coin is
 * spawned because a coin consults the save.
 */
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Time/Time.h"
#include "engine/Physics/RigidBody.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Signals/QuestSignals.h"
#include "game/Game/FloorPlan/FloorTheme.h"
#include "game/Game/Objects/Cabinet/Cabinet.h"
#include "game/Game/Objects/Decorations/Decorations.h"
#include "game/Game/Objects/Level/LevelComponents.h"
#include "game/Game/Objects/Level/LevelSuccessArea.h"
#include "game/Game/Objects/Pickups/CatFood.h"
#include "game/Game/Objects/Pickups/CoinCollectable.h"
#include "game/Game/Objects/Pickups/HidingBoxItem.h"
#include "game/Game/Objects/Player/PlayerMovementController.h"
#include "game/Systems/EconomySystem/EconomyRemoteConfig.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrency.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "tests/game/Game/Objects/LevelTest.h"

namespace Ostrand::Game {

using namespace Engine;

namespace {

// Counts tip signals for the plant tests. The attribute in Describe names OnTipped as the
// receiver, and each test that uses the watcher also subscribes it to the signal bus before any
// plant can tip.
struct PlantWatcher final : Component {
    static void Describe(TypeBuilder<PlantWatcher>& type) {
        type.Attribute(Velmor::Core::SignalReceiver<Core::TipPlantSignal>(&PlantWatcher::OnTipped));
    }
    void OnTipped() { ++tips; }

    int tips = 0;
};

}

ENGINE_TYPE(PlantWatcher, Component);

class PropsTest : public LevelTest {
protected:
    /// A body of the cat's size and layer that is not the cat, far from everything.
    Entity& SpawnBody(std::string_view tag = "Untagged") {
        // Kinematic, so the body stays where a test puts it until the test says otherwise. Doubled
        // braces are fmt's escape for a literal brace; the only real placeholder is the tag.
        return Spawn(
            fmt::format("{{name: Body, tag: {}, layer: Cat, at: [50, 0, 50], RigidBody: {{isKinematic: true}}, "
                        "SphereCollider: {{radius: 0.3}}}}",
                        tag));
    }
    // A jump, not a journey: nothing between the old and the new place is touched. The 0.1 s
    // stepped afterwards gives the triggers time to notice, so walking to a far corner is how a
    // test leaves a trigger.
    static void Walk(Component& cat, Vec3 to) { Walk(cat.GetEntity(), to); }
    static void Walk(Entity& body, Vec3 to) {
        body.GetTransform().SetPosition(to);
        StepSeconds(0.1);
    }
};

TEST_F(PropsTest, TheExitWinsOnlyWhileTheLevelRuns) {
    Spawn("{layer: Sensor, LevelSuccessArea: {}, BoxCollider: {isTrigger: true, size: 1}}");
    Player& cat = SpawnCat();
    // On the cat's layer but with another tag, so this body shows that the layer alone does not
    // win the level.
    Entity& guard = SpawnBody("Police");

    Walk(guard, {0, 0, 0});
    EXPECT_EQ(level.wins, 0);

    // The cat leaves after each case, so that the second case is a fresh entry. If it stayed
    // inside, the switch to a running level would be tested without anybody walking in.
    for (const auto [isRunning, wins] : {std::pair(false, 0), {true, 1}}) {
        level.wins = 0;
        level.isRunning = isRunning;
        Walk(cat, {0, 0, 0});
        Walk(cat, {50, 0, 50});
        EXPECT_EQ(level.wins, wins) << isRunning;
    }
}

TEST_F(PropsTest, TheWholeMatBeforeTheDoorwayWins) {
    // The doorway stands at the origin and its mat runs from z -0.85 to -2.05 towards the room.
    Spawn("{template: Props/Exit}");
    Player& cat = SpawnCat();
    // The samples reach past the mat because the cat has width. With a radius of 0.3, a cat at
    // -0.6 extends to -0.9 and so overlaps the edge at -0.85, while one at -2.7 extends only to
    // -2.4 and falls short of -2.05.
    for (const auto [z, wins] : {std::pair(-0.6f, 1), {-1.0f, 1}, {-1.32f, 1}, {-1.7f, 1}, {-2.0f, 1}, {-2.7f, 0}}) {
        level.wins = 0;
        Walk(cat, {0, 0, z});
        Walk(cat, {50, 0, 50});
        EXPECT_EQ(level.wins, wins) << "at z " << z;
    }
}

TEST_F(PropsTest, ACabinetOpensForTheCatAndWigglesShutUnlessHeldOpen) {
    // Door and Inside lie on opposite sides, covering z -2.5 to -1.5 and 1.5 to 2.5, so the cat
    // can enter either one alone. The animation states move only the model's position, which
    // leaves its scale to show the wiggle.
    Entity& cabinet = Spawn(R"(
        Cabinet: {_doorOpenTrigger: Door, _insideTrigger: Inside, _animator: Model, _modelTransform: Model,
                  _wiggleCurve: {0: 0, 0.5: 1, 1: 0}}
        children:
          - name: Model
            Animator:
              graph:
                type: AnimationGraph
                states: {Closed: {}, Open: {tracks: {.position.y: 0.1}}, Close: {tracks: {.position.y: 0}}}
          - {name: Door, layer: Sensor, at: [0, 0, -2], CabinetTrigger: {}, BoxCollider: {isTrigger: true, size: 1}}
          - {name: Inside, layer: Sensor, at: [0, 0, 2], CabinetTrigger: {}, BoxCollider: {isTrigger: true, size: 1}}
    )");
    Player& cat = SpawnCat();
    Animator& animator = *cabinet.FindBelow("Model")->GetComponent<Animator>();
    Transform& model = cabinet.FindBelow("Model")->GetTransform();

    Walk(cat, {0, 0, -2});
    EXPECT_EQ(animator.CurrentState(), AnimationId("Open"));
    EXPECT_FALSE(cat.IsInsideCabinet()) << "the door is not the inside";
    Walk(cat, {50, 0, 50});
    EXPECT_EQ(animator.CurrentState(), AnimationId("Close"));
    EXPECT_EQ(model.LocalScale(), Vec3(1));
    // The wiggle starts late. The scale is still exactly 1 when Walk returns, 0.1 s after the cat
    // left, and is expected to have shrunk only at about 0.35 s.
    StepSeconds(0.25);
    EXPECT_LT(model.LocalScale().x, 0.99f);

    Walk(cat, {0, 0, 2});
    EXPECT_TRUE(cat.IsInsideCabinet());
    Walk(cat, {50, 0, 50});
    EXPECT_FALSE(cat.IsInsideCabinet());

    // Lets the wiggle from the last visit run out, so that the scale checked at the end is not a
    // leftover of it.
    StepSeconds(1);
    cabinet.GetComponent<Cabinet>()->SetShouldKeepItOpen(true);
    EXPECT_EQ(animator.CurrentState(), AnimationId("Open"));
    Walk(cat, {0, 0, -2});
    Walk(cat, {50, 0, 50});
    // Together with the 0.1 s inside Walk this makes 0.4 s, later than the moment at which the
    // earlier wiggle was visible. An unchanged scale therefore means that no wiggle began.
    StepSeconds(0.3);
    EXPECT_EQ(animator.CurrentState(), AnimationId("Open"));
    EXPECT_EQ(model.LocalScale(), Vec3(1));
}

TEST_F(PropsTest, ACabinetLetsTheCatOutWhicheverWayItIsSteered) {
    Spawn("{template: Props/Cabinet}");
    for (const Vec3& way : {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, -1)}) {
        Entity& cat = Spawn("{layer: Cat, at: [0, 0.5, 0], RigidBody: {useGravity: false}, "
                            "SphereCollider: {radius: 0.3}}");
        for (int step = 0; step < 50; ++step) {
            // Set again before each physics step, since a contact with the cabinet can take the
            // speed away. Unhindered, the body covers 50 steps times 2 times PhysicsDelta.
            cat.GetComponent<RigidBody>()->SetVelocity(way * 2.0f);
            StepSeconds(Time::PhysicsDelta);
        }
        // The dot product counts only progress in the steered direction, so slipping out sideways
        // does not pass. For the way (-1, 0, 0), a cat at x -1.5 scores 1.5.
        EXPECT_GT(glm::dot(cat.GetTransform().Position(), way), 1.2f) << way.x << " " << way.z;
        cat.Destroy();
    }
}

TEST_F(PropsTest, AHidingBoxIsTakenOnlyWhileTheLevelRuns) {
    // Held as a Ref because it tests false once the entity is destroyed, which is how the test
    // sees that the box is gone.
    const Ref<Entity> box = Spawn("{layer: Sensor, HidingBoxItem: {}, BoxCollider: {isTrigger: true, size: 1}}");
    Player& cat = SpawnCat();

    level.isRunning = false;
    Walk(cat, {0, 0, 0});
    // Longer than the time a taken box needs to vanish, as the end of the test shows, so a box
    // still there was really not taken.
    StepSeconds(1.5);
    ASSERT_TRUE(box);
    EXPECT_FALSE(cat.IsHidingBoxFeatureEnabled());

    level.isRunning = true;
    // The cat already stands in the trigger, so it goes out and back in to make a new entry now
    // that the level runs.
    Walk(cat, {50, 0, 50});
    Walk(cat, {0, 0, 0});
    EXPECT_TRUE(cat.IsHidingBoxFeatureEnabled());
    StepSeconds(1);
    EXPECT_FALSE(box);
}

TEST_F(PropsTest, ABigCatPassesFoodAndASmallOneEatsIt) {
    // Grown before the food is laid out, since growing clears away the food that is there.
    Player& big = SpawnCat();
    big.SetCatFoodIsEaten(true);
    const Ref<Entity> food = Spawn(R"(
        {layer: Sensor, CatFood: {_idleParticles: [Sparkles]}, BoxCollider: {isTrigger: true, size: 1},
         children: [{name: Sparkles, ParticleSystem: {}}]}
    )");
    Walk(big, {0, 0, 0});
    StepSeconds(1.5);
    ASSERT_TRUE(food);
    EXPECT_TRUE(food->FindBelow("Sparkles")->IsActiveSelf());
    // Removed so that the small cat is the only one left to touch the food.
    big.GetEntity().Destroy();

    Player& small = SpawnCat();
    Walk(small, {0, 0, 0});
    EXPECT_TRUE(small.IsBig()) << "it ate";
    EXPECT_FALSE(food->FindBelow("Sparkles")->IsActiveSelf());
    // Asked for directly after the food has been eaten; the entity has to be gone a second later
    // all the same.
    food->GetComponent<CatFood>()->Disappear();
    StepSeconds(1);
    EXPECT_FALSE(food);
}

TEST_F(PropsTest, OneHelpingClearsAwayAllTheFood) {
    constexpr std::string_view Food =
        "{{at: {}, layer: Sensor, CatFood: {{}}, BoxCollider: {{isTrigger: true, size: 1}}}}";
    const Ref<Entity> eaten = Spawn(fmt::format(Food, "[0, 0]"));
    // Twenty units away, where the cat at the origin cannot touch it. If it disappears, that comes
    // from the other helping being eaten.
    const Ref<Entity> other = Spawn(fmt::format(Food, "[20, 0]"));
    Walk(SpawnCat(), {0, 0, 0});
    EXPECT_TRUE(other->GetComponent<CatFood>()->IsDisappearing());
    StepSeconds(1.1f);
    EXPECT_FALSE(eaten);
    EXPECT_FALSE(other);
}

class CoinTest : public PropsTest {
protected:
    CoinTest() {
        // Order matters here: the folder is opened before the save system starts, and the list of
        // collected coins is cleared before a test spawns a coin, so no earlier list hides one.
        // The wallet itself is owned by the provider it is bound to; the fixture keeps just a Ref.
        DataFolder::Open(folder.Path());
        Core::SaveGameSystemModule().Activate();
        CoinCollectableSaveManager::ClearSave();
        wallet = Velmor::Systems::SystemProvider::Bind(std::make_unique<Economy::InGameCurrencySystem>(walletConfig));
    }

    int Coins() const { return wallet->GetCurrencyObservable(Economy::Currencies::Coins).Value(); }

    Ref<Entity> SpawnCoin(float x) {
        return Spawn(fmt::format("{{layer: Sensor, at: [{}, 0, 0], CoinCollectable: {{}}, "
                                 "BoxCollider: {{isTrigger: true, size: 1}}}}",
                                 x));
    }
    /// The level starts again, as after a loss.
    void Retry() {
        // A coin may already be gone after being collected, hence the check. The frame stepped
        // next lets the old coins go before new ones take their places.
        for (Ref<Entity>& coin : coins)
            if (coin) coin->Destroy();
        StepFrames();
        // Both positions have to stay the same from try to try, because a coin's persistent id
        // comes from where it stands. At 3 units apart, a cat on one coin does not reach the
        // other.
        coins = {SpawnCoin(0), SpawnCoin(3)};
    }
    // Raises the success event itself, so no exit or running level is needed to end a try.
    static void Win() { Core::LevelEvents::OnLevelSuccess(Core::ELevelType::Normal, 0); }
    // A destroyed coin and a hidden one both count as not shown, so the tests do not depend on
    // which of the two happens.
    static bool Shown(const Ref<Entity>& coin) { return coin && coin->IsActiveSelf(); }

    std::vector<Ref<Entity>> coins;
    Economy::InGameCurrencyConfig walletConfig;
    Ref<Economy::InGameCurrencySystem> wallet;
};

TEST_F(CoinTest, ACollectedCoinStaysAwayUntilTheLevelIsWon) {
    Player& cat = SpawnCat();
    Retry();
    Walk(cat, {0, 0, 0});
    EXPECT_FALSE(Shown(coins[0]));
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(CoinCollectableSaveManager::LoadCollectedItems(),
              std::vector{coins[0]->GetComponent<CoinCollectable>()->PersistentId()});

    // Moved off first, as the new coins appear at the old places and would otherwise spawn on top
    // of the cat.
    Walk(cat, {50, 0, 50});
    Retry();
    // Stands where the collected coin was. The balance staying at 50 shows that the hidden coin
    // cannot be cashed in twice.
    Walk(cat, {0, 0, 0});
    EXPECT_FALSE(Shown(coins[0]));
    EXPECT_TRUE(Shown(coins[1]));
    EXPECT_EQ(Coins(), 50);

    Win();
    EXPECT_TRUE(CoinCollectableSaveManager::LoadCollectedItems().empty());
    Retry();
    EXPECT_TRUE(Shown(coins[0]));
}

// The second Retry makes the difference: this try starts with no coin left to show, and the win
// keeps both entries. In the next test the list also holds two entries, but one coin was still
// shown in the winning try, and there the win empties it.
TEST_F(CoinTest, WhenEveryCoinWasTakenAWinKeepsTheList) {
    Player& cat = SpawnCat();
    Retry();
    Walk(cat, {0, 0, 0});
    Walk(cat, {3, 0, 0});
    Retry();
    EXPECT_FALSE(Shown(coins[0]) || Shown(coins[1]));
    Win();
    EXPECT_EQ(CoinCollectableSaveManager::LoadCollectedItems().size(), 2u);
}

TEST_F(CoinTest, ACoinThatAnOlderGameListedInTheSettingsStaysAwayUntilTheLevelIsWon) {
    // Written before Retry, so the coins find it when they spawn. The id is that of the origin,
    // where coins[0] stands.
    StoredSettings::SetString(
        CoinCollectableSaveManager::CollectedCoinSaveKey,
        ToJson(CoinCollectableSaveManager::CollectedCoinsSaveData{{CoinCollectable::PersistentIdAt({})}}));
    Player& cat = SpawnCat();
    Retry();
    EXPECT_FALSE(Shown(coins[0]));
    Walk(cat, {3, 0, 0});
    EXPECT_EQ(CoinCollectableSaveManager::LoadCollectedItems().size(), 2u);
    Win();
    EXPECT_TRUE(CoinCollectableSaveManager::LoadCollectedItems().empty());
    // The old entry has to go as well as the list; left in place, it would hide the coin again on
    // the next try.
    EXPECT_FALSE(StoredSettings::Find(CoinCollectableSaveManager::CollectedCoinSaveKey));
}

TEST_F(CoinTest, CoinsSwitchedOffRemotelyAreNotShown) {
    // Group and switch are both set before Retry, so that they already apply when the coins are
    // spawned.
    StoredSettings::SetInt("SelectedTestGroupIndex", 1);
    Economy::EconomyRemoteConfig().SetValue(R"({"TargetGroupInfos":[{"isCoinCollectableEnabled":false}]})");
    Retry();
    EXPECT_FALSE(Shown(coins[0]) || Shown(coins[1]));
}

TEST_F(PropsTest, ABeltDropsADestroyedBodyAndStillPushesItsNeighbour) {
    Entity& belt = Spawn(R"(
        {layer: Sensor, ConveyorBelt: {_layerMask: [Cat], _speed: 2}, BoxCollider: {isTrigger: true, size: [4, 1, 4]}}
    )");
    Entity& first = SpawnBody();
    Entity& second = SpawnBody();
    // SpawnBody makes its bodies kinematic; these two are released so that the belt can change
    // their velocity.
    for (Entity* body : {&first, &second}) body->GetComponent<RigidBody>()->SetKinematic(false);
    Walk(first, {0, 0, 0});
    Walk(second, {0.5f, 0, 0});
    ASSERT_EQ(belt.GetComponent<ConveyorBelt>()->RigidsInside().size(), 2u);

    // Destroyed while still on the belt, without ever walking off it. The belt has to drop it from
    // its list and go on serving the other body.
    first.Destroy();
    // Stopped first, so that the forward speed checked below shows a push made after the neighbour
    // was destroyed.
    second.GetComponent<RigidBody>()->SetVelocity(Vec3(0));
    StepFrames(2);
    EXPECT_EQ(belt.GetComponent<ConveyorBelt>()->RigidsInside().size(), 1u);
    EXPECT_GT(second.GetComponent<RigidBody>()->Velocity().z, 0);
}

TEST_F(PropsTest, ABeltOfSpeedTwoWrapsItsStripesEveryHalfSecond) {
    Entity& belt = Spawn(R"(
        {scale: [1, 1, 3], ConveyorBelt: {rend: ., _speed: 2},
         MeshRenderer: {mesh: {type: Model, shapes: [{type: Box, size: 1}]}}}
    )");
    const MeshRenderer& renderer = *belt.GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer.GetMaterial().textureScale, Vec2(1, 3));
    StepSeconds(0.25);
    EXPECT_NEAR(renderer.GetMaterial().textureOffset.y, -0.5f, 0.05f);
    // At speed 2 the offset falls by 2 a second. After 0.25 s it is -0.5; after 0.55 s it would be
    // -1.1, which wraps to -0.1. The tolerance of 0.05 allows for 0.025 s of timing.
    StepSeconds(0.3);
    EXPECT_NEAR(renderer.GetMaterial().textureOffset.y, -0.1f, 0.05f);
}

TEST_F(PropsTest, APlantTippedOverTwiceTellsOnce) {
    PlantWatcher& watcher = Add<PlantWatcher>();
    Velmor::Core::SignalBus<Core::TipPlantSignal>::Subscribe(&watcher);
    Entity& plant = Spawn("{TipOverChecker: {}}");
    StepFrames();
    EXPECT_EQ(watcher.tips, 0);
    // Tipped, set upright, tipped again: the return to 0 makes the third angle a new fall, and
    // still the signal is sent once.
    for (const float angle : {90.f, 0.f, 100.f}) {
        plant.GetTransform().SetEuler({angle, 0, 0});
        StepFrames();
    }
    EXPECT_EQ(watcher.tips, 1);
}

// Walked into on a room's floor, each theme's tipping decoration falls over rather than sliding along upright.
TEST_F(PropsTest, TheCatWalkingIntoATippingDecorationKnocksItOver) {
    PlantWatcher& watcher = Add<PlantWatcher>();
    Velmor::Core::SignalBus<Core::TipPlantSignal>::Subscribe(&watcher);
    Player& cat = SpawnCat();
    cat.GetComponent<RigidBody>()->SetKinematic(false);
    // The watcher lives through all eight runs, so the expected total grows by one per run. A
    // plant that signalled twice, or not at all, would break the count at its own theme.
    int tips = 0;
    for (const std::string_view theme : {"Themes/Museum", "Themes/Office", "Themes/Lab", "Themes/Store"}) {
        for (const float way : {-1.f, 1.f}) {
            Entity& room = Spawn(fmt::format(
                R"({{FloorPlan: {{theme: {}, plan: "#########\n#.......#\n#...p...#\n#.......#\n#########\n"}}}})",
                theme));
            // The plant is the p in column 4 of row 2. For way 1 the cat starts at x 1.5 and walks
            // right; for way -1 it starts at 6.5 and walks left. Both starts lie inside the walls.
            cat.GetTransform().SetPosition({4 - 2.5f * way, 0, 2});
            StepSeconds(0.3);
            for (double end = Time::Now() + 2; Time::Now() < end;) {
                cat.PlayerMovement().Event_OnMovement({way, 0});
                StepSeconds(Time::PhysicsDelta);
            }
            const Ref<TipOverChecker> tipping = room.GetComponentsBelow<TipOverChecker>().at(0);
            EXPECT_TRUE(tipping->IsTippedOver())
                << theme << " pushed along " << way << " stands at " << tipping->GetTransform().Position().x;
            EXPECT_EQ(watcher.tips, ++tips) << theme;
            // The next room is built on the same spot, so this one is removed and a frame stepped
            // before that.
            room.Destroy();
            StepFrames();
        }
    }
}

TEST_F(PropsTest, AutoDisableCountsAgainEachTimeItIsSwitchedOn) {
    Entity& blink = Spawn("{AutoDisableSelf: {delay: 1}}");
    StepSeconds(0.7);
    // Restarts the count at 0.7 s. After another 0.7 s, 1.4 s have passed in total but only 0.7 s
    // of the new count, so it is still on; the last 0.4 s bring that count to 1.1 s.
    blink.SetActive(false);
    blink.SetActive(true);
    StepSeconds(0.7);
    EXPECT_TRUE(blink.IsActiveSelf());
    StepSeconds(0.4);
    EXPECT_FALSE(blink.IsActiveSelf());
}

TEST_F(PropsTest, ATextureChangerShowsItsSecondTextureFirst) {
    WriteContent("Test/Screens.yaml", R"(
        assets:
          On: {type: Texture}
          Off: {type: Texture}
    )");
    Entity& screen = Spawn(R"(
        {TextureChanger: {texture1: Test/Screens/On, texture2: Test/Screens/Off, repeatRate: 0.25},
         MeshRenderer: {mesh: {type: Model, shapes: [{type: Box, size: 1}]}}}
    )");
    StepFrames();
    // Kept by reference, so that it also shows the texture swapped in after the next 0.25 s.
    const Material& material = screen.GetComponent<MeshRenderer>()->GetMaterial();
    const std::string first = material.texture->DebugName();
    EXPECT_THAT(first, testing::HasSubstr("Off"));
    StepSeconds(0.25);
    EXPECT_THAT(material.texture->DebugName(), testing::HasSubstr("On"));

    // One changer without a renderer and one with a renderer but no textures. Each reports its own
    // error, and the errors are expected in the order of spawning.
    Spawn("{TextureChanger: {}}");
    Spawn("{TextureChanger: {}, MeshRenderer: {}}");
    StepFrames();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Renderer component not found!"),
                                                   testing::HasSubstr("Textures are not set!")));
}

TEST_F(PropsTest, ABulletPushesOnlyADecorationWithABody) {
    Entity& loose = Spawn("{DecorationBulletHit: {}, RigidBody: {useGravity: false}, BoxCollider: {size: 0.5}}");
    // Has no RigidBody, so the hit finds nothing to push and the decoration has to stay exactly
    // where it is.
    Entity& fixed = Spawn("{at: [10, 0, 0], DecorationBulletHit: {}}");
    StepFrames();
    loose.GetComponent<DecorationBulletHit>()->DecorationHitByBullet({0, 0, 1});
    fixed.GetComponent<DecorationBulletHit>()->DecorationHitByBullet({0, 0, 1});
    StepFrames();
    EXPECT_GT(loose.GetComponent<RigidBody>()->Velocity().z, 0);
    EXPECT_EQ(fixed.GetTransform().Position(), Vec3(10, 0, 0));
}

TEST_F(PropsTest, EveryPropIsCheapToDraw) {
    // A coin reads from the save which of a level's coins are gone, as in a level.
    DataFolder::Open(folder.Path());
    Core::SaveGameSystemModule().Activate();
    // Adds up the whole prop, not each renderer. Inactive children count too, because a part that
    // is hidden at first may be shown later. Three indices make one triangle.
    const auto triangles = [](Entity& prop) {
        size_t count = 0;
        for (const Ref<MeshRenderer>& renderer : Instantiate(prop).GetComponentsBelow<MeshRenderer>(EInclude::Inactive))
            count += renderer->mesh->Data().indices.size() / 3;
        return count;
    };
    for (const std::string_view path :
         {"Props/Cabinet", "Props/HidingBox", "Props/CatFood", "Props/Coin", "Props/RescueKitty", "Props/Conveyor",
          "Props/Museum/TippingPlant", "Props/Museum/Turntable", "Props/Museum/Screen"})
        EXPECT_LT(triangles(Content::LoadTemplate(path)), 600u) << path;
    for (const std::string_view path : {"Themes/Office", "Themes/Lab", "Themes/Store"}) {
        const FloorTheme& theme = Content::Load<FloorTheme>(path);
        for (const Legend* legend : {&theme.props, &theme.wallProps})
            for (const auto& [symbol, prop] : *legend) EXPECT_LT(triangles(*prop), 600u) << path << " " << symbol;
    }
}

// The decorations that move, in each theme, do what their letter says.
TEST_F(PropsTest, EachThemesMovingDecorationsTipTurnAndFly) {
    for (const std::string_view path : {"Themes/Office", "Themes/Lab", "Themes/Store"}) {
        const FloorTheme& theme = Content::Load<FloorTheme>(path);
        // Find yields a pointer to a handle, hence the two dereferences. Each of these themes
        // therefore has to define the letters p, t and m.
        Entity& tipping = Instantiate(**theme.props.Find("p"));
        EXPECT_TRUE(tipping.GetComponent<TipOverChecker>()) << path;
        EXPECT_TRUE(tipping.GetComponent<DecorationBulletHit>()) << path;
        EXPECT_FALSE(Instantiate(**theme.props.Find("t")).GetComponentsBelow<Turntable>().empty()) << path;
        Entity& loose = Instantiate(**theme.props.Find("m"));
        // Moved away from the two decorations just instantiated, so that its speed comes from the
        // bullet and not from touching them.
        loose.GetTransform().SetPosition({20, 0, 0});
        StepFrames();
        loose.GetComponent<DecorationBulletHit>()->DecorationHitByBullet({0, 0, 1});
        StepFrames();
        EXPECT_GT(loose.GetComponent<RigidBody>()->Velocity().z, 0) << path;
    }
}

}
