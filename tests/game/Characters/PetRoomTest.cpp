/*
 * Checks the room's art from the game's content: what it costs to draw, and that it has the places
 * and cameras that its notes promise. The notes are the list to check against: the test reads the
 * names from the README's table and looks each up in the spawned room. A place renamed on one side
 * alone therefore fails.
 */
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Text/Text.h"
#include "engine/Render/Cameras/VirtualCamera.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/ProjectFolder.h"

namespace Engine {

class PetRoomTest : public EngineTest {
protected:
    PetRoomTest() { MountGameContent(); }

    // Three indices make a triangle. Hidden renderers count too, and a mesh used by two renderers
    // counts twice, as it would be drawn twice.
    static size_t TrianglesBelow(const Entity& entity) {
        size_t count = 0;
        for (const auto& renderer : entity.GetComponentsBelow<MeshRenderer>(EInclude::Inactive))
            count += renderer->mesh->Data().indices.size() / 3;
        return count;
    }
};

TEST_F(PetRoomTest, TheRoomWithItsKittenAndThingsIsCheapEnoughToDrawWithoutAGraphicsCard) {
    const Entity& room = Spawn(R"(
        children:
          - template: Pets/Art/Room
          - {template: Characters/Kitten/Kitten, with: {coat: {detail: 2}}}
          - {template: Pets/Art/FoodBowl}
          - {template: Pets/Art/LaserPointer}
          - {template: Pets/Art/Brush}
    )");
    // The limit is for the whole scene together; the props below are spawned one by one, each with
    // its own limit.
    EXPECT_LT(TrianglesBelow(room), 25000u);

    for (const char* prop : {"Pets/Art/Brush", "Pets/Art/LaserPointer", "Pets/Art/LaserDot", "Pets/Art/DirtSpot",
                             "Pets/Art/FoodBag", "Pets/Art/FoodBowl", "Pets/Art/FoodPellet"})
        EXPECT_LT(TrianglesBelow(Spawn(fmt::format("template: {}", prop))), 600u) << prop;
}

// The code finds these by name: a slot that is missing or misspelt leaves what is bought for it unseen.
TEST_F(PetRoomTest, TheRoomHasEveryPlaceThatItsNotesNameAndTwoViews) {
    const Entity& room = Spawn("template: Pets/Art/Room");
    const std::string notes = Files::Read(ProjectFolder() / "content/Pets/Art/README.md").value();
    size_t places = 0;
    bool isUnder = false;
    for (const std::string& line : Text::Split(notes, '\n')) {
        if (line.starts_with("## ")) isUnder = line == "## Places in the room";
        // Table rows that begin with a name in backticks; the table's head and its dashes do not
        // match.
        if (!isUnder || !line.starts_with("| `")) continue;
        // In "| `Door` |" the name starts at 3 and the closing backtick is at 7, which leaves 4
        // characters.
        const std::string name = line.substr(3, line.find('`', 3) - 3);
        EXPECT_TRUE(room.FindBelow(name)) << name;
        ++places;
    }
    // Also catches a renamed heading, with which no row would be read and no name checked.
    EXPECT_EQ(places, 12u);

    const Ref<VirtualCamera> main = room.FindBelow("MainView")->GetComponent<VirtualCamera>();
    const Ref<VirtualCamera> close = room.FindBelow("CustomizationView")->GetComponent<VirtualCamera>();
    ASSERT_TRUE(main && close);
    EXPECT_GT(main->priority, close->priority);
}

}
