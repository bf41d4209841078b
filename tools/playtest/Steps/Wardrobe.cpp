/*
 * Dresses the cat in an item from the content, whether or not the player owns it yet. The game is
 * started first, because both the wardrobe and the item are looked up when the step runs.
 */
#include "engine/Content/Content.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/CustomizationSystem/CustomizationItems.h"
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;
using namespace Ostrand::Customization;

namespace {

const StepWord WearWord("wear ITEM", [](Arguments& arguments) -> Step {
    return [path = arguments.Word()](Playthrough& game) {
        game.Start();
        const Ref<CustomizationSystem> wardrobe = Velmor::Systems::SystemProvider::Get<CustomizationSystem>();
        if (!wardrobe) throw StepFailure("the game has no wardrobe");
        const auto& item = Content::Load<ACustomizationItemData>(path);
        // A gift, as naming the kitten gives one; an item that is owned already is only put on.
        if (wardrobe->IsItemUnlocked(&item)) {
            wardrobe->WearItem(&item);
            wardrobe->SelectItem(&item);
        } else {
            wardrobe->UnlockItemFree(&item);
        }
        game.StepFrame();
    };
});

}

}
