/*
 * Checks which cosmetics the cat shows when a selection changes while it wears a picked-up trail.
 * The fixture gives the controller two loaders and records the name of whatever each one loads, so
 * the tests judge what is really shown and compare it with what the controller reports.
 */
#include "game/Game/Objects/Player/PlayerCosmeticsController.h"

#include "game/Systems/CosmeticsSystem/CosmeticLoader.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Game {

using namespace Engine;

namespace {

class PlayerCosmeticsControllerTest : public EngineTest {
protected:
    PlayerCosmeticsControllerTest() {
        MountGameContent();
        Entity& cat = Spawn(R"(
            PlayerCosmeticsController: {skinLoader: Skin, trailLoader: Trail}
            children: [{name: Skin, CosmeticLoader: {}}, {name: Trail, CosmeticLoader: {}}]
        )");
        looks = &*cat.GetComponent<PlayerCosmeticsController>();
        // Each slot keeps only its latest loaded name. The slot is captured by value, since the
        // loop variable is gone when the loader calls back.
        for (const char* slot : {"Skin", "Trail"})
            cat.Find(slot)->GetComponent<Core::CosmeticLoader>()->OnAssetLoaded.Subscribe(
                this, [this, slot](Entity& loaded) { shown[slot] = loaded.Name(); });
    }

    template <class T> static Ref<T> Cosmetic(std::string_view path) {
        return &Content::Load<T>(fmt::format("Definitions/{}", path));
    }

    Ref<PlayerCosmeticsController> looks;
    std::map<std::string, std::string> shown;
};

TEST_F(PlayerCosmeticsControllerTest, APickedUpTrailStaysOnWhileANewSkinShowsAtOnce) {
    looks->Initialize(Cosmetic<Core::SkinDefinition>("Skins/Ginger"), Cosmetic<Core::TrailDefinition>("Trails/Dust"),
                      nullptr, Cosmetic<Core::TrailDefinition>("Trails/Hearts"));
    // Loading is given a few frames before the names are read.
    StepFrames(3);
    EXPECT_EQ(shown["Skin"], "Ginger");
    EXPECT_EQ(shown["Trail"], "Hearts");

    Core::CosmeticEvents::OnSelectionChanged(Cosmetic<Core::TrailDefinition>("Trails/Stars"));
    Core::CosmeticEvents::OnSelectionChanged(Cosmetic<Core::SkinDefinition>("Skins/Tuxedo"));
    StepFrames(3);
    // Stars was selected, yet the picked-up Hearts outranks it, just as it outranked Dust at the
    // start.
    EXPECT_EQ(shown["Trail"], "Hearts");
    EXPECT_EQ(shown["Skin"], "Tuxedo");
    EXPECT_EQ(looks->Trail(), Cosmetic<Core::TrailDefinition>("Trails/Hearts"));
}

}

}
