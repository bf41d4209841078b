#include "game/Systems/Lighting/LightingSystem.h"
#include "engine/Render/Lighting.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Core {

using namespace Engine;
using LightingSystemTest = EngineTest;

TEST_F(LightingSystemTest, TheNewestOverrideHoldsAndTheScenesLightReturnsAfterTheLast) {
    const LightingSettings dim{.ambient = {.intensity = 0.25f}};
    const LightingSettings bright{.ambient = {.intensity = 3}};
    LightingSystem lights;

    for (const float own : {0.5f, 2.0f}) {
        Lighting::Ambient().intensity = own;
        const LightingSettings before = LightingSettings::CopyCurrent();
        lights.ClearOverride(dim);
        lights.OverrideLighting(dim);
        lights.OverrideLighting(bright);
        lights.ClearOverride(bright);
        EXPECT_EQ(Lighting::Ambient().intensity, 0.25f);

        lights.OverrideLighting(bright);
        lights.ClearOverride(dim);
        EXPECT_EQ(Lighting::Ambient().intensity, 3);
        lights.ClearOverride(bright);
        EXPECT_EQ(LightingSettings::CopyCurrent(), before);
    }
}

}
