/*
 * Checks how the models of selected items appear in a scene and leave it again. Selecting an item
 * in the CustomizationSystem makes the CustomizationVisualizer spawn the item's template in the
 * slot of its type. Furniture stays there, while the parts of clothing move on to the kitten's
 * bones, which are found by name. Tests that look at the bones step frames first. The fixture
 * binds the system before it spawns the scene, so the system is in place when the visualizer comes
 * to life.
 */
#include "game/Systems/CustomizationSystem/CustomizationVisualizer.h"

#include "engine/Content/Content.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Ostrand::Customization {

using namespace Engine;
using testing::HasSubstr;

namespace {

class CustomizationVisualizerTest : public EngineTest {
protected:
    CustomizationVisualizerTest() {
        // The four items cover different cases: the cap names a bone the kitten has, the bow names
        // Tail, which it lacks, the rug carries a price tag, and the bed has a valid model but no
        // slot in the visualizer.
        WriteContent("Test/Wear.yaml", R"(
            assets:
              Cap: {type: CustomizationItemData, id: 1, customizationType: Hat, DisplayName: Cap, templateReference: Test/Cap}
              Bow: {type: CustomizationItemData, id: 2, customizationType: Hat, DisplayName: Bow, templateReference: Test/Bow}
              Rug: {type: CustomizationItemData, id: 3, customizationType: Rug, DisplayName: Rug, templateReference: Test/Rug}
              Bed: {type: CustomizationItemData, id: 4, customizationType: Bed, DisplayName: Bed, templateReference: Test/Rug}
              Database: {type: CustomizationDatabase, id: 9, Items: [Test/Wear/Cap, Test/Wear/Bow, Test/Wear/Rug, Test/Wear/Bed]}
              Config: {type: CustomizationSystemConfig, database: Test/Wear/Database}
        )");
        WriteContent("Test/Cap.yaml", R"(
            name: Cap
            CustomizationItemSkinnedMesh: {boneNameStorer: ., parts: [Top]}
            BoneNameStorer: {boneNames: [Crown]}
            children: [{name: Top}]
        )");
        WriteContent("Test/Bow.yaml", R"(
            name: Bow
            CustomizationItemSkinnedMesh: {boneNameStorer: ., parts: [Knot]}
            BoneNameStorer: {boneNames: [Tail]}
            children: [{name: Knot}]
        )");
        WriteContent("Test/Rug.yaml", R"(
            name: Rug
            CustomizationItem: {priceTag: Tag}
            children: [{name: Tag}]
        )");
        system = Velmor::Systems::SystemProvider::Bind(
            std::make_unique<CustomizationSystem>(Content::Load<CustomizationSystemConfig>("Test/Wear/Config")));
        // The hat slot is the Room entity itself, written as a dot, and the rug slot is its child
        // RugSpot. The crown lies two levels below the root bone Body, so the bone search has to
        // go deeper than direct children.
        Entity& scene = Spawn(R"({name: Scene, children: [
            {name: Kitten, children: [{name: Body, children: [{name: Head, children: [{name: Crown}]}]}]},
            {name: Room, children: [{name: RugSpot}],
             CustomizationVisualizer: {rootBone: Kitten/Body,
                                       slots: [{type: Hat, slotTransform: .}, {type: Rug, slotTransform: RugSpot}]}}]})");
        kitten = scene.Find("Kitten");
        visualizer = scene.Find("Room")->GetComponent<CustomizationVisualizer>();
    }

    ACustomizationItemData& Item(int id) const { return *system->GetItemData(id); }
    Entity& Crown() const { return *kitten->Find("Body/Head/Crown"); }
    // Counts direct children of the visualizer's entity, which is the hat slot. RugSpot is a child
    // as well but has no ICustomizationItem, and a rug would hang one level lower, so neither adds
    // to the count.
    int HatsShown() const {
        int count = 0;
        for (const Ref<Entity>& child : visualizer->GetEntity().Children())
            count += child->GetComponent<ICustomizationItem>() ? 1 : 0;
        return count;
    }

    Ref<CustomizationSystem> system;
    Ref<Entity> kitten;
    Ref<CustomizationVisualizer> visualizer;
};

TEST_F(CustomizationVisualizerTest, ClothesHangFromTheKittensBonesAndFurnitureStandsInItsSlot) {
    system->SelectItem(&Item(1));
    system->SelectItem(&Item(3));
    StepFrames();
    ASSERT_EQ(Crown().ChildCount(), 1);
    EXPECT_EQ(Crown().Child(0).Name(), "Top");
    const Ref<Entity> rug = visualizer->Shown(ECustomizationType::Rug);
    ASSERT_TRUE(rug);
    EXPECT_EQ(rug->Parent()->Name(), "RugSpot");
    EXPECT_TRUE(rug->Find("Tag")->IsActiveSelf()); // not the kitten's yet: its price tag shows

    // Owning the rug keeps the same spawned object and just hides its tag, with no frame stepped
    // in between.
    system->UnlockItemFree(&Item(3));
    EXPECT_EQ(visualizer->Shown(ECustomizationType::Rug), rug);
    EXPECT_FALSE(rug->Find("Tag")->IsActiveSelf());
}

TEST_F(CustomizationVisualizerTest, AnotherHatTakesThePlaceOfTheFirstAndABoneThatIsMissingMovesNothing) {
    system->SelectItem(&Item(1));
    system->SelectItem(&Item(2));
    StepFrames();
    EXPECT_EQ(Crown().ChildCount(), 0); // the cap went, with the part it had put on the crown
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Could not find bone: Tail")));
    // The bow stays shown although its bone was not found, and its part Knot remains under its own
    // model.
    ASSERT_TRUE(visualizer->Shown(ECustomizationType::Hat));
    EXPECT_TRUE(visualizer->Shown(ECustomizationType::Hat)->Find("Knot"));
}

TEST_F(CustomizationVisualizerTest, ClothesPutOnWhileTheRoomIsHiddenStillFindTheirBones) {
    kitten->SetActive(false);
    system->SelectItem(&Item(1));
    StepFrames();
    ASSERT_EQ(Crown().ChildCount(), 1);
    EXPECT_EQ(Crown().Child(0).Name(), "Top");
}

TEST_F(CustomizationVisualizerTest, TwoSelectedItemsOfOneSlotLeaveOneObject) {
    // Setting the flags directly gets round SelectItem, which would drop the first hat, and the
    // signal is then sent by hand. Cap and bow both claim the hat slot; the empty crown shows that
    // the bow, later in the list, is the one left.
    Item(1).IsSelected = Item(2).IsSelected = true;
    Velmor::Core::SignalBus<CustomizationCreateSignal>::Dispatch({.CustomizationItems = system->GetAllItems()});
    StepFrames();
    EXPECT_EQ(HatsShown(), 1);
    EXPECT_EQ(Crown().ChildCount(), 0);
    // Takes the errors without checking them, since the bow asks for the bone Tail again.
    TakeErrors();
}

TEST_F(CustomizationVisualizerTest, ASlotThatIsMissingShowsNothing) {
    system->SelectItem(&Item(4));
    EXPECT_FALSE(visualizer->Shown(ECustomizationType::Bed));
    EXPECT_THAT(Logged().back(), HasSubstr("No slot found for customization type: Bed"));
}

}

}
