/*
 * Checks the shipped wardrobe in the shipped room: icons that draw, a separate model for each
 * item, the right place for each model, and a triangle budget for the whole room. The fixture
 * unlocks the wardrobe and takes it off again, so a test starts from a bare kitten. PutOn and
 * TakeAllOff then change the scene and step frames so that it settles before anything is counted.
 * Triangle counts taken before and after show whether parts arrived on the kitten and left it
 * again.
 */
#include "engine/Content/Content.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "engine/Ui/Graphics/Sprite.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/TrackingModule.h"
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"
#include "game/Systems/CustomizationSystem/CustomizationVisualizer.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"
#include "tests/Support/EngineTest.h"

#include <algorithm>
#include <map>

namespace Ostrand::Customization {

using namespace Engine;

namespace {

// Three indices make one triangle, so a mesh with 36 indices counts as 12. Inactive entities are
// included unless the caller asks for active ones, as the drawing budget does.
size_t TrianglesBelow(const Entity& entity, EInclude include = EInclude::Inactive) {
    size_t count = 0;
    for (const auto& renderer : entity.GetComponentsBelow<MeshRenderer>(include))
        count += renderer->mesh->Data().indices.size() / 3;
    return count;
}

/// The shipped wardrobe, all of it owned, worn by the shipped kitten in its shipped room.
class WardrobeContentTest : public EngineTest {
protected:
    WardrobeContentTest() {
        MountGameContent();
        Content::Load<Velmor::Tracking::TrackingModule>("Modules/TrackingModule").Activate().Result();
        WriteContent("Test/Wardrobe.yaml", "{type: CustomizationSystemConfig, database: Definitions/PetCare/Wardrobe}");
        system = Velmor::Systems::SystemProvider::Bind(
            std::make_unique<CustomizationSystem>(Content::Load<CustomizationSystemConfig>("Test/Wardrobe")));
        room = &Spawn("template: Pets/Room");
        PetCare::PetCareEvents::OnPetCarePanelShow(); // the room shows with the care page
        visualizer = room->FindBelow("Wardrobe")->GetComponent<CustomizationVisualizer>();
        kitten = room->FindBelow("RoomKitten");
        // Unlocking an outfit unlocks its pieces as well, so the check skips items that became
        // owned earlier in this loop.
        for (const Ref<ACustomizationItemData>& item : system->GetAllItems())
            if (!item->IsUnlocked) system->UnlockItemFree(item.Get());
        // Unlocking an item also puts it on, so the kitten has to be undressed before a test takes
        // its first count.
        TakeAllOff();
    }

    /// Every item but the outfits, which are shown by their pieces.
    std::vector<Ref<ACustomizationItemData>> Items() const {
        // Works on a copy of the list, so erasing the outfits here leaves the system's own items
        // alone.
        std::vector<Ref<ACustomizationItemData>> items = system->GetAllItems();
        std::erase_if(items,
                      [](const auto& item) { return item->GetCustomizationType() == ECustomizationType::Outfit; });
        return items;
    }
    void TakeAllOff() const {
        for (const Ref<ACustomizationItemData>& item : system->GetAllItems())
            if (item->IsWorn) system->UnWearItem(item.Get());
        system->OnCustomizationTabChanged();
        StepFrames();
    }
    void PutOn(const ACustomizationItemData& item) const {
        system->WearItem(&item);
        system->SelectItem(&item);
        StepFrames();
    }
    /// Of the model alone, without the price tag that goes once the item is owned.
    size_t ModelTriangles(const ACustomizationItemData& item) {
        // Counts on a separate copy spawned outside the room, so neither the kitten's nor the
        // room's count changes. A model without a tag loses nothing: 300 triangles with a tag of
        // 40 give 260, and 300 without one stay 300.
        const Entity& model = Spawn(fmt::format("template: {}", item.TemplateReference().Key()));
        const Ref<Entity> tag = model.Find("PriceTag");
        return TrianglesBelow(model) - (tag ? TrianglesBelow(*tag) : 0);
    }

    Ref<CustomizationSystem> system;
    Ref<Entity> room;
    Ref<Entity> kitten;
    Ref<CustomizationVisualizer> visualizer;
};

TEST_F(WardrobeContentTest, EveryItemHasAnIconThatDraws) {
    // Without a lower bound an empty wardrobe would pass, as the loop would have nothing to check.
    ASSERT_GE(system->GetAllItems().size(), 32u);
    for (const Ref<ACustomizationItemData>& item : system->GetAllItems()) {
        const Ref<Sprite> icon = item->GetIcon();
        ASSERT_TRUE(icon) << item->DisplayName;
        const Picture picture = icon->Rasterize({32, 32}, Color(1, 1, 1));
        EXPECT_TRUE(std::ranges::any_of(picture.pixels, [](const Pixel& pixel) { return pixel.a > 0; }))
            << item->DisplayName;
    }
}

// A piece of clothing leaves nothing behind: every part goes onto the kitten's bone of its name, where it follows the
// kitten's moves, and goes again when it is taken off. Furniture stands in the slot of its type. Nothing in the log is
// an error, such as a bone that the kitten lacks.
TEST_F(WardrobeContentTest, EveryItemHasAModelOfItsOwnThatTheRoomShowsWhereItBelongs) {
    const size_t bare = TrianglesBelow(*kitten);
    // Maps a model's path to the first item that uses it. A second item with the same path makes
    // emplace report false, and the message then names the earlier one.
    std::map<std::string, std::string> modelsSeen;
    for (const Ref<ACustomizationItemData>& item : Items()) {
        const std::string name = item->DisplayName;
        const std::string path = item->TemplateReference().Key();
        ASSERT_FALSE(path.empty()) << name << " has no model";
        EXPECT_TRUE(modelsSeen.emplace(path, name).second) << name << " shares its model with " << modelsSeen[path];
        const size_t triangles = ModelTriangles(*item);
        EXPECT_GT(triangles, 0u) << name;
        EXPECT_LT(triangles, 600u) << name;

        PutOn(*item);
        const ECustomizationType type = item->GetCustomizationType();
        const Ref<Entity> shown = visualizer->Shown(type);
        ASSERT_TRUE(shown) << name;
        if (CustomizationTypeExtensions::IsFurniture(type)) {
            EXPECT_EQ(shown->Parent()->Name(), fmt::format("Slot_{}", EnumName(type))) << name;
            EXPECT_TRUE(shown->GetComponent<CustomizationItem>()) << name;
        } else {
            EXPECT_TRUE(shown->GetComponent<CustomizationItemSkinnedMesh>()) << name;
            // The parts have to move and not be copied: the item's own model ends with no
            // triangles while the kitten gains exactly that many. A kitten of 5000 and a hat of
            // 200 would give 0 and 5200.
            EXPECT_EQ(TrianglesBelow(*shown), 0u) << name << " left a part off the kitten";
            EXPECT_EQ(TrianglesBelow(*kitten), bare + triangles) << name;
        }
        TakeAllOff();
        EXPECT_FALSE(visualizer->Shown(type)) << name;
        EXPECT_EQ(TrianglesBelow(*kitten), bare) << name << " left a part on the kitten";
    }
}

TEST_F(WardrobeContentTest, TheRoomFullyFurnishedWithTheKittenFullyDressedIsCheapEnoughToDraw) {
    // The dearest item of each slot.
    std::map<ECustomizationType, std::pair<size_t, Ref<ACustomizationItemData>>> dearest;
    for (const Ref<ACustomizationItemData>& item : Items()) {
        const size_t triangles = ModelTriangles(*item);
        // A type met for the first time starts at zero triangles with no item. The binding is a
        // reference, so the assignment below changes the map itself. Comparing with >= means that
        // even a model of zero triangles fills the entry, so no null item is left for PutOn; on a
        // tie the later item wins.
        auto& [most, which] = dearest[item->GetCustomizationType()];
        if (triangles >= most) most = triangles, which = item;
    }
    const size_t bare = TrianglesBelow(*room, EInclude::Active);
    // The map holds one item for each type, so putting one on does not push out another. The
    // checks run after the last one is on, to prove that they are shown together.
    for (const auto& [type, choice] : dearest) PutOn(*choice.second);
    for (const auto& [type, choice] : dearest) EXPECT_TRUE(visualizer->Shown(type)) << EnumName(type);
    EXPECT_LT(TrianglesBelow(*room, EInclude::Active), 25000u)
        << "of which the room, the kitten and their things bare: " << bare;
}

}

}
