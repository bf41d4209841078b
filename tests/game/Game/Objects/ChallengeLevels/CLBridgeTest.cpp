/*
 * Follows bridge tiles from the floor of a challenge room onto the cat and from there onto the
 * steps of a bridge. A tile changes its parent on the way: it starts below the room, is stacked
 * below the holder's root and ends below a step. Touches are made by calling HandleTouch with the
 * cat's collider, so nothing has to walk. A room is spawned, then started with Init, and a frame
 * is stepped before its tiles are looked up.
 */
#include "game/Game/Objects/ChallengeLevels/CLBridge.h"

#include "engine/Physics/CapsuleCollider.h"
#include "game/Game/Objects/ChallengeLevels/CLRoom.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"
#include "tests/game/Game/Objects/LevelTest.h"

namespace Ostrand::ChallengeLevels {

using namespace Engine;

namespace {

/// A room with `tiles` tiles on its floor and a bridge of `steps` steps, around the game's own cat.
class CLBridgeTest : public Game::LevelTest {
protected:
    CLRoom& SpawnRoom(int tiles, int steps) {
        std::string children;
        for (int i = 0; i < tiles; ++i)
            children += fmt::format("  - {{template: Level/Challenge/TileSpot, at: [{}, 2]}}\n", i);
        // Indentation decides the parent in this text: entries at two spaces belong to the room,
        // those at six to the bridge. The steps must therefore follow the bridge's lines directly,
        // with the door after them.
        children += "  - template: Level/Challenge/Bridge\n    at: [0, 6]\n    children:\n";
        for (int i = 0; i < steps; ++i)
            children += fmt::format("      - {{template: Level/Challenge/Step, at: [0, 0, {}]}}\n", i);
        CLRoom& room = *Spawn("template: Level/Challenge/Room\nchildren:\n" + children +
                              "  - {template: Level/Challenge/Door, at: [0, 1]}\n")
                            .GetComponent<CLRoom>();
        StepFrames();
        return room;
    }

    Collider& CatCollider() { return *cat.GetComponent<CapsuleCollider>(); }
    BridgeTileHolder& Holder() { return *BridgeTileHolder::Current(); }
    static std::vector<Ref<CLBridgeTile>> TilesOf(const CLRoom& room) {
        return room.GetEntity().GetComponentsBelow<CLBridgeTile>(EInclude::Inactive);
    }
    static bool HasShadow(const CLBridgeTile& tile) { return tile.GetEntity().Find("Shadow")->IsActiveSelf(); }

    // Built with the fixture, so the cat is there before a test spawns its room.
    Game::Player& cat = SpawnCat();
};

TEST_F(CLBridgeTest, TilesStackOnTheCatAndAStepTakesTheTopOne) {
    CLRoom& room = SpawnRoom(3, 3);
    room.Init(false);
    StepFrames();
    // The list is taken before the touches, because a collected tile moves out to the holder's
    // root.
    std::vector<Ref<CLBridgeTile>> tiles = TilesOf(room);
    ASSERT_EQ(tiles.size(), 3u);
    int collected = 0;
    ChallengeLevelPlayerEvents::OnBridgeTileCollected.Subscribe(&cat, [&](CLBridgeTile&) { ++collected; });
    for (const Ref<CLBridgeTile>& tile : tiles) tile->HandleTouch(CatCollider());
    StepSeconds(0.5);

    EXPECT_EQ(collected, 3);
    ASSERT_EQ(Holder().GetCollectedItemCount(), 3);
    for (size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->State(), BridgeTileState::Collected);
        EXPECT_EQ(tiles[i]->GetEntity().Parent(), &Holder().BridgeTilesRootTr().GetEntity());
        // Tiles lie 0.4 apart in the order they were touched, so the third one, index 2, is at
        // 0.8.
        EXPECT_NEAR(tiles[i]->GetTransform().LocalPosition().y, 0.4f * static_cast<float>(i), 1e-4f);
        EXPECT_EQ(HasShadow(*tiles[i]), i == 0) << "only the bottom tile keeps its shadow";
    }

    CLBridgeStep& step = *room.ExitBridge()->BridgeSteps().front();
    step.HandleTouch(CatCollider());
    StepSeconds(0.2);
    EXPECT_EQ(step.CurrentTile(), tiles[2]) << "the top tile is laid";
    EXPECT_EQ(tiles[2]->State(), BridgeTileState::Placed);
    // The step's wall goes as its tile is laid, and this opens the way onto it.
    EXPECT_FALSE(step.GetEntity().Find("Wall")->IsActiveSelf());
    EXPECT_EQ(Holder().GetCollectedItemCount(), 2);

    step.HandleTouch(CatCollider());
    EXPECT_EQ(Holder().GetCollectedItemCount(), 2) << "a step that has its tile takes no other";
}

TEST_F(CLBridgeTest, ATileLaidWhileItIsBeingPickedUpGoesStraightToTheStep) {
    CLRoom& room = SpawnRoom(1, 1);
    room.Init(false);
    StepFrames();
    CLBridgeTile& tile = *TilesOf(room).front();
    tile.HandleTouch(CatCollider());
    // The pick-up is still running after 0.1 s, so the step asks for a tile that has not yet
    // settled on the stack.
    StepSeconds(0.1);
    CLBridgeStep& step = *room.ExitBridge()->BridgeSteps().front();
    step.HandleTouch(CatCollider());
    // Half a second is enough for a whole pick-up. Had it gone on, it would have drawn the tile
    // back to the cat, which the parent and position checks would show.
    StepSeconds(0.5);

    EXPECT_FALSE(tile.IsBeingPickedUp());
    EXPECT_FALSE(HasShadow(tile));
    EXPECT_EQ(tile.GetEntity().Parent(), &step.TileParent().GetEntity());
    EXPECT_NEAR(glm::length(tile.GetTransform().LocalPosition()), 0, 1e-4f);
}

TEST_F(CLBridgeTest, APassedRoomIsRebuiltWithItsBridgeLaidAndItsDoorClosed) {
    // More tiles than steps: the spare tile is not laid, and nothing reads past the last step.
    CLRoom& room = SpawnRoom(3, 2);
    // True starts the room as one already passed, so the tiles are laid without a touch.
    room.Init(true);
    StepFrames();
    const auto& steps = room.ExitBridge()->BridgeSteps();
    ASSERT_EQ(steps.size(), 2u);
    for (const Ref<CLBridgeStep>& step : steps) {
        EXPECT_TRUE(step->IsUnlocked());
        ASSERT_TRUE(step->CurrentTile());
        EXPECT_EQ(step->CurrentTile()->State(), BridgeTileState::Placed);
    }
    // Of the tiles from three spots, one for each step remains.
    EXPECT_EQ(TilesOf(room).size(), 2u);
    EXPECT_TRUE(room.LockDoor()->IsClosed());
}

TEST_F(CLBridgeTest, APickUpCutShortWhenTheLevelGoesEndsWithItsTile) {
    CLRoom& room = SpawnRoom(1, 1);
    room.Init(false);
    StepFrames();
    // A Ref is kept here, not a plain reference, because it turns false once the tile is
    // destroyed.
    const Ref<CLBridgeTile> tile = TilesOf(room).front();
    tile->HandleTouch(CatCollider());
    // The level is left within the pick-up's first delay: its two steps must not run on a tile that is gone.
    room.GetEntity().Destroy();
    StepSeconds(1);
    EXPECT_FALSE(tile);
    EXPECT_EQ(Holder().GetItemRootTransform().GetEntity().Children().size(), 0u) << "nothing flew to the cat";
}

TEST_F(CLBridgeTest, CaughtTheCatLosesItsTilesBottomFirst) {
    CLRoom& room = SpawnRoom(2, 2);
    room.Init(false);
    StepFrames();
    std::vector<Ref<CLBridgeTile>> tiles = TilesOf(room);
    for (const Ref<CLBridgeTile>& tile : tiles) tile->HandleTouch(CatCollider());
    StepSeconds(0.5);
    Holder().DestroyFirstCollectedItem(0.3f);
    // Checked before time is stepped: the holder drops the tile from its list at once, while the
    // tile itself stays in the world for the 0.3 s delay.
    EXPECT_EQ(Holder().CollectedBridgeTiles(), std::vector<Ref<CLBridgeTile>>{tiles[1]});
    StepSeconds(0.5);
    EXPECT_FALSE(tiles[0]) << "gone from the world once its delay is over";
    EXPECT_TRUE(tiles[1]);
}

}

}
