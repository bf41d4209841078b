/*
 * Checks that LightingSystem lays overrides over the scene's light and gives that light back
 * unchanged. Overrides are told apart by their settings, the newest one shows, and the scene's own
 * light returns once the last is cleared.
 */
#include "game/Systems/Lighting/LightingSystem.h"
#include "engine/Render/Lighting.h"
#include "engine/Scene/Entity.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Core {

using namespace Engine;
using LightingSystemTest = EngineTest;

TEST_F(LightingSystemTest, TheNewestOverrideHoldsAndTheScenesLightReturnsAfterTheLast) {
    const LightingSettings dim{.ambient = {.intensity = 0.25f}};
    const LightingSettings bright{.ambient = {.intensity = 3}};
    LightingSystem lights;

    // Two rounds with different lights show that the scene's light is noted afresh at each first
    // override, not once for good.
    for (const float own : {0.5f, 2.0f}) {
        Lighting::Ambient().intensity = own;
        const LightingSettings before = LightingSettings::CopyCurrent();
        // Clearing an override that was never set must change nothing.
        lights.ClearOverride(dim);
        lights.OverrideLighting(dim);
        lights.OverrideLighting(bright);
        lights.ClearOverride(bright);
        EXPECT_EQ(Lighting::Ambient().intensity, 0.25f);

        // Here the older override goes first: bright stays, and clearing it then leads to the
        // scene's light, not back to dim.
        lights.OverrideLighting(bright);
        lights.ClearOverride(dim);
        EXPECT_EQ(Lighting::Ambient().intensity, 3);
        lights.ClearOverride(bright);
        EXPECT_EQ(LightingSettings::CopyCurrent(), before);
    }
}

// A room that brings a light of its own, as the kitten's does, turns it on after its override and off before or
// after clearing it. Neither light may keep what the other had.
TEST_F(LightingSystemTest, EachLightIsGivenBackAsItStoodHoweverTheRoomsOwnComesAndGoes) {
    Spawn("Lighting: {ambient: {sky: '#C9D4FF', equator: '#E8DCEF', ground: '#FFE2C4', intensity: 0.55}}");
    const LightingSettings level = LightingSettings::CopyCurrent();
    Entity& room =
        Spawn("Lighting: {ambient: {sky: '#CBD3EE', equator: '#F4DCD2', ground: '#EFC7A6', intensity: 0.8}}");
    // Read while the room's light is the active one, for the check at the end.
    const AmbientLightingSettings roomsOwn = LightingSettings::CopyCurrent().ambient;
    room.SetActive(false);
    const LightingSettings override{.ambient = {.skyColor = {1, 0.9f, 0.8f}, .intensity = 1}};
    LightingSystem lights;

    // Each order runs twice, as a value wrongly kept in one round may show only in the next.
    for (const bool isRoomOffFirst : {true, false, true, false}) {
        lights.OverrideLighting(override);
        room.SetActive(true);
        EXPECT_EQ(LightingSettings::CopyCurrent().ambient, override.ambient);
        if (isRoomOffFirst) room.SetActive(false);
        lights.ClearOverride(override);
        if (!isRoomOffFirst) room.SetActive(false);
        EXPECT_EQ(LightingSettings::CopyCurrent(), level) << "room's light off first: " << isRoomOffFirst;
    }
    // With no override left, the room's light must show its own colours and not the override it
    // was turned on under.
    room.SetActive(true);
    EXPECT_EQ(LightingSettings::CopyCurrent().ambient, roomsOwn);
}

}
