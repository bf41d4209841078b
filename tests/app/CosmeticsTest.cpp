/*
 * Plays wins, unlocks, rewards and previews through the running cosmetics systems and compares the
 * save, the events and the objects in the scene. Tests that need exact indices replace the skin
 * database before the launch, and tests of the progress bar go through Begin, which records each
 * step the bar reports. Several tests quit and start again on the same data folder, to show that a
 * result was saved and not just held in memory.
 */
#include "engine/Content/Content.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "game/Core/Events/SkinProgressEvents.h"
#include "game/Core/Events/UIPreviewPlayerEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/CosmeticsSystem/BackCompatibilityController.h"
#include "game/Systems/CosmeticsSystem/CosmeticLoader.h"
#include "game/Systems/CosmeticsSystem/SkinProgressionSystem.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/Rewards/CosmeticRewardProvider.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/UI/MysteryBox/MysteryBoxController.h"
#include "tests/app/GameTest.h"

namespace Ostrand::Core {

using namespace Engine;
using testing::Contains, testing::Each, testing::ElementsAre, testing::HasSubstr, testing::Not;

namespace {

class CosmeticsTest : public Mirrowen::GameTest {
protected:
    // The game has to be running before the provider is replaced and the event subscribed. From
    // then on the bar's steps gather in the order they were reported, so front() is the first win
    // and back() the latest.
    void Begin() {
        Start();
        ProgressProviderUtility::SetMainLevelsProgressProvider(level);
        SkinProgressEvents::OnProgressChange.Subscribe(this, [this](ProgressBarDelta step) { steps.push_back(step); });
    }

    /// Five skins, of which B, D and E are eligible for the box: A comes only in a bundle and C with an event.
    void WriteFiveSkins() {
        WriteContent("Databases/CosmeticSystemData.yaml", R"(
            type: CosmeticSystemData
            skins: [{name: A, isBundleOnly: true}, {name: B}, {name: C, eventDefinition: 7}, {name: D}, {name: E}]
            trails: [{name: T}]
        )");
    }
    static CosmeticsSystem& Closet() { return System<CosmeticsSystem>(); }
    static SkinProgressionSystem& Bar() { return *SkinProgressionSystem::Instance(); }
    static SaveFileData& Save() { return SaveGameSystem::Data(); }
    static SkinRef Skin(int index) { return Closet().Skins().at(index); }

    /// The names of what the preview cat wears.
    static std::vector<std::string> Previewed() {
        // Needs an entity called Stand in an open scene. An empty list means that nothing is worn.
        std::vector<std::string> names;
        for (const auto& worn : Scenes::FindByName("Stand")->GetComponentsBelow<CosmeticObject>())
            names.push_back(worn->Name());
        return names;
    }

    Mirrowen::AtLevel level;
    std::vector<ProgressBarDelta> steps;
};

TEST_F(CosmeticsTest, FourWinsLeadToTheNextLockedSkinWhichAnAdvertUnlocksUnselected) {
    Begin();
    Closet().UnlockCosmetic(Skin(0), true);
    Closet().UnlockCosmetic(Skin(1), false);

    for (int win = 0; win < 4; ++win) Bar().AddProgress();
    // Each win is worth a quarter: 0 to 0.25, then 0.5, 0.75 and 1. Only the step that fills the
    // bar is expected to carry true.
    EXPECT_EQ(steps.front(), ProgressBarDelta(0, 0.25f, false));
    EXPECT_EQ(steps.back(), ProgressBarDelta(0.75f, 1, true));
    EXPECT_EQ(SaveGameSystem::GetReadOnlyData().NextUnlockIndex, 2);

    StepSeconds(2);
    SkinProgressEvents::OnTryClaimSkin();
    // Claiming does not unlock at once. The skin is still locked right after the event and becomes
    // unlocked some frames later.
    EXPECT_FALSE(Closet().IsUnlocked(Skin(2)));
    EXPECT_TRUE(StepUntil([] { return Closet().IsUnlocked(Skin(2)); }));
    Quit();
    Start();
    EXPECT_TRUE(Closet().IsUnlocked(Skin(2)));
    // Skin 0 was unlocked with true and so selected. Neither skin 1, unlocked with false, nor the
    // claimed skin 2 has taken its place, even after a restart.
    EXPECT_EQ(Closet().GetCurrentlySelectedSkin(), Skin(0));
}

TEST_F(CosmeticsTest, TheBoxCountsOnlyEligibleSkinsAndNeverTestsTheOneItHolds) {
    WriteFiveSkins();
    Begin();
    const std::string selected = Save().SelectedSkinId;
    for (int win = 0; win < 4; ++win) Bar().AddProgress();
    // The index counts among the eligible skins alone: B is 0, D is 1 and E is 2. So 1 means D
    // here, although D stands at 3 in the full list.
    EXPECT_EQ(Save().NextUnlockIndex, 1);
    Bar().UnlockNext();
    EXPECT_THAT(Save().UnlockedSkins, ElementsAre("D"));
    EXPECT_EQ(Save().SelectedSkinId, selected) << "Unlocking selected the unlocked skin.";

    // The box still holds D, which is locked. With B and E owned there is no other skin to move on
    // to, so the next win reports that the content has run out and leaves the progress at 0.
    Save().UnlockedSkins = {"B", "E"};
    bool isOutOfContent = false;
    SkinProgressEvents::OnOutOfContent.Subscribe(this, [&] { isOutOfContent = true; });
    Bar().AddProgress();
    EXPECT_TRUE(isOutOfContent);
    EXPECT_EQ(Save().UnlockProgress, 0);
}

TEST_F(CosmeticsTest, TheClosetsBoxMovesOnToTheNextLockedSkinAndKeepsItOrStaysWhenNoneIsLeft) {
    WriteFiveSkins();
    Begin();
    // From B at 0 the box moves to D at 1, and the restart below shows that the new index was
    // saved.
    const SkinRef next = Bar().SelectNextUnlock();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Name(), "D");
    Quit();
    Start();
    EXPECT_EQ(Save().NextUnlockIndex, 1);

    Save().UnlockedSkins = {"B", "E"};
    EXPECT_FALSE(Bar().SelectNextUnlock());
    // A search that finds nothing must leave the held index alone, or the box would lose D.
    EXPECT_EQ(Save().NextUnlockIndex, 1);
}

TEST_F(CosmeticsTest, AnUnusableBoxSettingFallsBackToFourWins) {
    Begin();
    for (const char* stored :
         {"null", R"({"TargetGroupInfos": null})", R"({"TargetGroupInfos": [{"BoxOpenInterval": 0}]})"}) {
        // Each text is valid JSON without a usable interval: no object, no list of groups, or an
        // interval of 0. The quarter step below shows that four wins are counted instead.
        StoredSettings::SetString("MysteryBoxRemoteConfigParameter", stored);
        // Each round starts from an empty bar; otherwise the second would report 0.25 to 0.5.
        Save().UnlockProgress = 0;
        Bar().AddProgress();
        EXPECT_EQ(steps.back(), ProgressBarDelta(0, 0.25f, false)) << stored;
        EXPECT_FALSE(TakeErrors().empty()) << stored;
    }
}

TEST_F(CosmeticsTest, MigrationDressesANewPlayerAndSurvivesABadOldSave) {
    Start();
    // The old save has nine unlock flags, a skin index far beyond them and a trail index below
    // zero. None of it carries over: the player ends with the default skin and trail, unlocked and
    // selected.
    Save().CosmeticsUnlockStatus.assign(9, true);
    Save().SelectedSkinIndex = 40;
    Save().SelectedTrailIndex = -1;
    Scenes::Find<BackCompatibilityController>()->MigrateOldCosmetics();

    const SaveFileData saved = SaveGameSystem::GetReadOnlyData();
    EXPECT_TRUE(saved.isSaveMigratedFromOldCosmeticsSystem);
    EXPECT_THAT(saved.UnlockedSkins, ElementsAre(Closet().DefaultSkin()->Name()));
    EXPECT_THAT(saved.UnlockedTrails, ElementsAre(Closet().DefaultTrail()->Name()));
    EXPECT_EQ(Closet().GetCurrentlySelectedSkin(), Closet().DefaultSkin());
    EXPECT_EQ(Closet().GetCurrentlySelectedTrail(), Closet().DefaultTrail());
}

TEST_F(CosmeticsTest, RewardsPayAndPrizesSkipWhatIsOwned) {
    Start();
    auto& economy = System<Economy::EconomySystem>();
    const Velmor::Rewards::RewardAmount payout = economy.GetLevelEndReward();
    payout.definition->ProcessReward(payout.amount);
    // An amount of 0 is not a payment of nothing: the level's 32 coins are followed by 50 more.
    payout.definition->ProcessReward(0);
    EXPECT_EQ(economy.GetCurrentCoinAmount(), 32 + 50);

    Closet().UnlockCosmetic(Closet().GetCosmeticById("Wizard"), false);
    const CosmeticRewardProvider prizes;
    EXPECT_EQ(CosmeticRewardProvider::GetNextReward()->Name(), "Rainbow");

    for (const TrailRef& trail : Closet().Trails()) {
        // Checked before each unlock, so the message may come only with the last trail, once there
        // is none left to win.
        EXPECT_THAT(Logged(), Each(Not(HasSubstr("QM00061"))));
        Closet().UnlockCosmetic(trail, false);
    }
    EXPECT_THAT(Logged(), Contains(HasSubstr("QM00061")));
}

TEST_F(CosmeticsTest, ThePreviewShowsOnlyWhatWasLastAskedFor) {
    // Has to be set before Start, because the launch reads it when the base scene loads.
    playsLevels = false;
    Start();
    const int operations = Catalogue::LiveOperationCount();
    // All three requests fall in the same frame. The second skin replaces the first, while the
    // trail is worn beside it, which leaves one skin and one trail.
    Closet().SetPreview(Skin(1));
    Closet().SetPreview(Skin(2));
    Closet().SetPreview(Closet().Trails().at(1));
    StepFrames(3);
    EXPECT_THAT(Previewed(), ElementsAre("Calico", "Hearts"));

    UIPreviewPlayerEvents::OnHidePreview();
    StepFrames();
    EXPECT_THAT(Previewed(), ElementsAre());
    // Back at the count from before the first request, so the skin that was replaced has given up
    // its load as well as the two that were shown.
    EXPECT_EQ(Catalogue::LiveOperationCount(), operations);
}

TEST_F(CosmeticsTest, TheBoxsClipsShowItsHintAndThenItsSkin) {
    Start();
    Entity& screen = Spawn("{Canvas: {}, children: [{template: Ui/MysteryBox/Box}]}");
    const Ref<MysteryBoxController> box = screen.GetComponentBelow<MysteryBoxController>();
    int openings = 0;
    box->OnBoxOpened.Subscribe(this, [&] { ++openings; });

    // The same box is used twice, so ClearVisuals must leave it fit for another Setup. Each round
    // shows its own skin alone and adds one opening.
    for (const int index : {3, 4}) {
        box->Setup(Skin(index));
        StepSeconds(1);
        EXPECT_TRUE(screen.FindBelow("Lid")->IsActive());
        EXPECT_TRUE(screen.FindBelow("Info")->IsActive());
        box->OpenMysteryBox();
        StepSeconds(1);
        EXPECT_THAT(Previewed(), ElementsAre(Skin(index)->Name()));
        box->ClearVisuals();
        EXPECT_FALSE(screen.FindBelow("Lid")->IsActive());
    }
    EXPECT_EQ(openings, 2);
}

}

}
