/*
 * Follows the kitten rescue from the remote config to the opened cage. The config decides at level
 * load whether a kitten belongs there, and in such a level the touch of the cat frees it. The
 * fixture binds and sets up the system before a test raises level events or spawns a kitten.
 */
#include "game/Systems/RescueKittySystem/RescueKittySystem.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Game/Objects/Pickups/RescueKittyCollectable.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::RescueKitty {

using namespace Engine;

class RescueKittyTest : public EngineTest {
protected:
    RescueKittyTest() {
        MountGameContent();
        system = Velmor::Systems::SystemProvider::Bind(std::make_unique<RescueKittySystem>());
        system->Setup();
    }

    static void SetRemote(std::string_view json) { RescueKittyConfigParameter().SetValue(std::string(json)); }
    static void Load(int levelIndex) { Core::LevelEvents::OnNormalLevelSceneLoaded(levelIndex); }

    Ref<RescueKittySystem> system;
};

TEST_F(RescueKittyTest, OnlyTheListedLevelsOfAnEnabledConfigHoldAKitten) {
    for (const int index : {0, 4, 9}) {
        Load(index);
        EXPECT_FALSE(system->IsRescueLevel()) << index;
    }

    // The config counts levels from 1 and the load event from 0, so 1, 5 and 10 are the indices 0,
    // 4 and 9.
    SetRemote(R"({"IsEnabled": true, "RescueKittyLevels": [1, 5, 10]})");
    EXPECT_FALSE(system->IsRescueLevel()) << "a change waits for the next load";
    for (const auto [index, isRescueLevel] : {std::pair(3, false), {4, true}, {5, false}, {9, true}}) {
        Load(index);
        EXPECT_EQ(system->IsRescueLevel(), isRescueLevel) << index;
    }
}

TEST_F(RescueKittyTest, AKittenLeavesOtherLevelsAndIsFreedOnce) {
    SetRemote(R"({"IsEnabled": true, "RescueKittyLevels": [2]})");
    // The Ref turns false once its entity is destroyed, which shows below that the kitten was
    // removed from an unlisted level.
    const Ref<Entity> elsewhere = Spawn("{RescueKittyCollectable: {}}");
    Load(0);
    StepFrames();
    EXPECT_FALSE(elsewhere);

    Entity& kitten = Spawn(R"(
        {layer: Sensor, RescueKittyCollectable: {objectsToDestroy: [Cage]}, BoxCollider: {isTrigger: true, size: 1},
         children: [{name: Cage}]}
    )");
    Load(1);
    EXPECT_TRUE(system->IsCollectableInCurrentLevel);
    int rescues = 0;
    system->OnKittyRescued.Subscribe(this, [&] { ++rescues; });

    Entity& cat = Spawn("{tag: Cat, layer: Cat, at: [50, 0, 50], RigidBody: {isKinematic: true}, SphereCollider: {}}");
    // The cat comes, leaves and comes back, and the second touch must not count as another rescue.
    // Time has to pass after each move for the physics to notice it.
    for (const Vec3& place : {Vec3(0), Vec3(50), Vec3(0)}) {
        cat.GetTransform().SetPosition(place);
        StepSeconds(0.1);
    }
    EXPECT_EQ(rescues, 1);
    EXPECT_TRUE(system->KittyIsRescued());
    EXPECT_FALSE(kitten.FindBelow("Cage"));

    // Winning the level clears the rescued state, so it does not carry over.
    Core::LevelEvents::OnLevelSuccess(Core::ELevelType::Normal, 1);
    EXPECT_FALSE(system->KittyIsRescued());
}

}
