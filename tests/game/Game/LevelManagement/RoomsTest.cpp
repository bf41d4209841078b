/*
 * Checks that a room's pipe carries the cat, but not a guard, from its entrance to its exit, and
 * that a challenge level list turns an index into a level id. Walkers are put straight into the
 * pipe's trigger, then time is stepped and positions are read. The room announces its checkpoint
 * through a level event, which the fixture gathers in `reached`, one room index per report.
 */
#include "game/Game/LevelManagement/Rooms/Rooms.h"
#include "engine/Content/Content.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Game/LevelManagement/Rooms/LevelKinds.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Game {

using namespace Engine;

namespace {

/// The first room's pipe at z 10, leading to z 20, and a cat or a guard that walks into it.
class RoomConnectorTest : public EngineTest {
protected:
    RoomConnectorTest() {
        Spawn(R"(
            MultiStageLevelRoom: {roomConnector: Pipe, checkpoint: Checkpoint, roomIndex: 0}
            children:
              - {name: Checkpoint, at: [4, 0, 9]}
              - name: Pipe
                at: [4, 0, 10]
                RoomConnector: {moveDuration: 0.5, enterPoint: Pipe, exitPoint: Exit, passage: Bulge}
                BoxCollider: {size: [1, 1, 1], isTrigger: true}
              - {name: Exit, at: [4, 0, 20]}
              - {name: Bulge, active: false}
        )");
        Core::LevelEvents::OnLevelCheckPointReached.Subscribe(this, [this](Transform& checkpoint, int roomIndex) {
            reached.push_back(roomIndex);
            EXPECT_EQ(checkpoint.Position(), Vec3(4, 0, 9));
        });
    }

    Entity& Walker(std::string_view tag) {
        // At z 6 the walker starts clear of the trigger, whose box of size 1 around z 10 begins at
        // 9.5. Being kinematic without gravity, it stays where it is put.
        return Spawn(fmt::format(R"(
            {{tag: {}, at: [4, 0.5, 6], RigidBody: {{isKinematic: true, useGravity: false}},
              SphereCollider: {{radius: 0.3}}}}
        )",
                                 tag));
    }
    static void WalkIn(Entity& walker) {
        walker.GetTransform().SetPosition({4, 0.5, 10});
        // The overlap is reported by the physics, so frames have to pass after the move.
        StepFrames(2);
    }

    std::vector<int> reached;
};

TEST_F(RoomConnectorTest, TheCatReportsTheRoomsCheckpointAndIsCarriedToTheExit) {
    Entity& cat = Walker("Cat");
    WalkIn(cat);
    EXPECT_THAT(reached, testing::ElementsAre(0));
    // At an even pace 0.3 s of the 0.5 s ride would reach about z 16; the bounds of 12 and 18
    // leave room for easing.
    StepSeconds(0.3);
    const Vec3 halfway = cat.GetTransform().Position();
    EXPECT_GT(halfway.z, 12);
    EXPECT_LT(halfway.z, 18);

    // Back at the entrance while it still travels: nothing more.
    WalkIn(cat);
    EXPECT_EQ(reached.size(), 1);

    StepSeconds(0.5);
    // The walker keeps its own height of 0.5 although the exit lies at 0. A new entry after
    // arrival is reported again, so the pipe is not used up by one ride.
    EXPECT_EQ(cat.GetTransform().Position(), Vec3(4, 0.5, 20));
    WalkIn(cat);
    EXPECT_THAT(reached, testing::ElementsAre(0, 0));
}

TEST_F(RoomConnectorTest, NothingButTheCatSetsItOff) {
    Entity& guard = Walker("Police");
    WalkIn(guard);
    StepSeconds(1);
    EXPECT_THAT(reached, testing::IsEmpty());
    EXPECT_EQ(guard.GetTransform().Position(), Vec3(4, 0.5, 10));
}

TEST_F(RoomConnectorTest, TheTubeShowsTheCatsPassageOnlyWhileItIsInside) {
    // The bulge starts inactive, so the search has to include inactive entities.
    const Ref<Entity> bulge = Scenes::FindByName("Bulge", EInclude::Inactive);
    WalkIn(Walker("Cat"));
    bool wasShown = false;
    // The frame is stepped in the loop's header, so `continue` still moves time on. The 40 frames
    // outlast the ride, which the last check relies on.
    for (int frame = 0; frame < 40; ++frame, StepFrames()) {
        if (!bulge->IsActiveSelf()) continue;
        wasShown = true;
        const float z = bulge->GetTransform().Position().z;
        EXPECT_TRUE(z >= 10 && z <= 20) << z;
    }
    EXPECT_TRUE(wasShown);
    EXPECT_FALSE(bulge->IsActiveSelf());
}

class ChallengeLevelCollectionTest : public EngineTest {};

TEST_F(ChallengeLevelCollectionTest, AnIndexOutsideTheListGivesTheInvalidId) {
    WriteContent("Definitions/Test/C0.yaml", "{type: ChallengeLevelDefinition, id: 701, sceneReference: Test/A}");
    WriteContent("Definitions/Test/C1.yaml", "{type: ChallengeLevelDefinition, id: 702, sceneReference: Test/B}");
    WriteContent("Definitions/Test/Challenges.yaml",
                 "{type: ChallengeLevelCollection, id: 700, levelDefinitions: [Definitions/Test/C0, "
                 "Definitions/Test/C1]}");
    const auto& collection = Content::Load<ChallengeLevelCollection>("Definitions/Test/Challenges");
    EXPECT_EQ(collection.GetNextLevelListIndex(), 0);
    // Index 2 is one past the two entries and -1 lies before the first; both give id 0.
    for (const auto [index, id] : {std::pair(0, 701), {1, 702}, {2, 0}, {-1, 0}})
        EXPECT_EQ(collection.GetLevelIdFromListIndex(index), id) << index;
}

}

}
