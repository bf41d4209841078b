/*
 * Checks which trail a level offers, what picking it up writes to the save and the closet, and
 * what discarding or unlocking it does. Both tests call Begin first, which writes a small
 * catalogue, starts the game on it and puts the player in the level with index 3. From there they
 * steer the choice through the level number and two save fields, the last previewed trail and the
 * level of the last pickup.
 */
#include "engine/Scene/Scene.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/TrailSystem/TrailPickupSystem.h"
#include "game/Systems/TrailSystem/TrailUnlockSystem.h"
#include "tests/app/GameTest.h"

namespace Ostrand::Game {

using namespace Engine;

namespace {

class TrailsInLevelsTest : public Mirrowen::GameTest {
protected:
    void Begin() {
        // Positions in this list are the trail indices used below: T0 is 0, A 1, Bundle 2, B 3 and
        // Event 4.
        WriteContent("Databases/CosmeticSystemData.yaml", R"(
            type: CosmeticSystemData
            skins: [{name: S}]
            trails: [{name: T0, isDefault: true}, {name: A, firstLevelIndex: 3}, {name: Bundle, firstLevelIndex: 3,
                      isBundleOnly: true}, {name: B, firstLevelIndex: 3}, {name: Event, firstLevelIndex: 5,
                      eventDefinition: 7}]
        )");
        Start();
        level.level = 4; // index 3
        Core::ProgressProviderUtility::SetMainLevelsProgressProvider(level);
    }
    /// The base scene's.
    static TrailPickupSystem& Pickups() { return *TrailPickupSystem::Instance(); }
    static Core::CosmeticsSystem& Closet() { return System<Core::CosmeticsSystem>(); }
    static Core::SaveFileData& Save() { return Core::SaveGameSystem::Data(); }
    static std::string Offered() {
        const Core::TrailRef trail = Pickups().TryGetAPreviewTrail();
        return trail ? trail->Name() : "";
    }

    Mirrowen::AtLevel level;
};

TEST_F(TrailsInLevelsTest, TrailsOfOneLevelTakeTurnsAndEventOrBundleTrailsAreNeverOffered) {
    Begin();
    EXPECT_EQ(Offered(), "A");
    // After A at 1 the turn passes over Bundle at 2 and reaches B at 3; after B it comes round to
    // A.
    Save().LastPreviewedTrailIndex = 1;
    EXPECT_EQ(Offered(), "B");
    Save().LastPreviewedTrailIndex = 3;
    EXPECT_EQ(Offered(), "A");

    // Level 6 has index 5, where Event is the only trail.
    level.level = 6;
    EXPECT_EQ(Offered(), "");
    EXPECT_FALSE(Pickups().HasNonEventTrailForLevel());
    EXPECT_FALSE(Pickups().ShouldShowTrailPickup());
}

TEST_F(TrailsInLevelsTest, APickedUpTrailIsWornUntilItIsKeptOrDroppedAndTheLevelOffersNoOther) {
    Begin();
    EXPECT_TRUE(Pickups().ShouldShowTrailPickup());
    Pickups().PickATrail();
    EXPECT_EQ(Closet().PreviewTrail->Name(), "A");
    EXPECT_EQ(Save().LastTrailPickUpLevelIndex, 3);
    EXPECT_EQ(Save().LastPreviewedTrailIndex, 1);
    EXPECT_FALSE(Pickups().ShouldShowTrailPickup());

    TrailUnlockSystem& unlock = Pickups().GetTrailUnlockSystem();
    unlock.Discard();
    EXPECT_FALSE(Closet().PreviewTrail);
    EXPECT_FALSE(Closet().PickedUpTrail);
    // With the pickup discarded there is nothing to keep, so unlocking A now has no effect.
    unlock.UnlockTrailInstant(Closet().Trails().at(1));
    EXPECT_FALSE(Closet().IsUnlocked(Closet().Trails().at(1)));

    level.level = 4;
    // Clears the mark left by the first pickup. The last previewed index is still 1, so the next
    // pickup is B.
    Save().LastTrailPickUpLevelIndex = -1;
    Pickups().PickATrail();
    EXPECT_EQ(Closet().PreviewTrail->Name(), "B");
    unlock.UnlockTrailInstant(Closet().PreviewTrail);
    EXPECT_TRUE(Closet().IsUnlocked(Closet().Trails().at(3)));
    EXPECT_EQ(Closet().GetCurrentlySelectedTrail()->Name(), "B");
    EXPECT_FALSE(Closet().PreviewTrail);
}

}

}
