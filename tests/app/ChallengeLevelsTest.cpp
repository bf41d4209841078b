/*
 * Plays main levels and challenges in the full game and checks the switch between them. Tests
 * raise the events that the buttons would raise, then step frames until a level is playable again,
 * because loading takes several frames. GameController decides which of the two level controllers
 * is in charge, and most checks ask it for the mode and the loaded level. The others cover the
 * fail panel's delay, the music, the progression reported to tracking, the zone rewards and the
 * fallback for remote values.
 */
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioManager.h"
#include "framework/LevelManagement/ILevelManager.h"
#include "framework/Tracking/Track.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Game/LevelManagement/ChallengeLevelController.h"
#include "game/Game/LevelManagement/GameController.h"
#include "game/Game/LevelManagement/LevelController.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Player/PlayerMovementController.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelsDB.h"
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/UI/ChallengeLevels/ChallengeLevelFailPanel.h"
#include "game/UI/ChallengeLevels/ChallengeLevelsView.h"
#include "tests/app/GameTest.h"

#include <functional>
#include <vector>

namespace Ostrand::Game {

using namespace Engine;
using ChallengeLevels::ChallengeLevelEvents;

namespace {

/// The whole game, with challenges, from a save at the third main level.
class ChallengeLevelsTest : public Mirrowen::GameTest {
protected:
    // The index counts from zero, so 2 is the third level, Level03. It is stored before Start, so
    // that the game opens on that level.
    void StartPlaying() {
        StoredSettings::SetInt(LevelController::IOKey_LastNormalLevelIndex, 2);
        Start();
        ASSERT_TRUE(StepUntil(IsPlaying));
    }

    // True only when the level runs, the cat exists and may move, and no load or unload is going
    // on. The player is tested for null first, since there may be none between two levels. Waiting
    // on less could let a test act in the middle of a change of level.
    static bool IsPlaying() {
        const Ref<Player> cat = Player::Instance();
        return Controller().IsLevelRunningNormally() && cat && cat->PlayerMovement().IsMovementAllowed() &&
               !Controller().LevelManager().IsLevelLoadingOrUnloading();
    }
    static GameController& Controller() { return *GameController::Instance(); }
    static ChallengeLevelController& Challenges() { return *Controller().GetChallengeLevelController(); }
    static std::string LoadedLevel() { return Controller().LevelManager().CurrentLevel()->SceneName(); }
    /// The path of the music that is heard most, once a cross-fade is over.
    static std::string Music() {
        std::string loudest;
        // Starts below zero so that a playing source at volume 0 can still be chosen. Of two
        // equally loud sources the first stays, and the result is empty when no tune plays.
        float volume = -1;
        for (const Ref<AudioSource>& source :
             Velmor::Audio::AudioManager::Instance()->GetEntity().GetComponentsBelow<AudioSource>(EInclude::Inactive))
            if (source->IsPlaying() && source->Clip() && source->Clip()->Path().find("Tune") != std::string::npos &&
                source->Volume() > volume) {
                volume = source->Volume();
                loudest = source->Clip()->Path();
            }
        return loudest;
    }
    // A closed panel is inactive, so the search has to include inactive objects.
    static ChallengeLevels::ChallengeLevelFailPanel& FailPanel() {
        return *Scenes::Find<ChallengeLevels::ChallengeLevelFailPanel>(EInclude::Inactive);
    }
};

TEST_F(ChallengeLevelsTest, AChallengeAskedForWhileALevelLoadsChangesNeitherTheModeNorTheLevel) {
    StartPlaying();
    // Starts the level anew to bring about a load; the assertion makes sure that the request
    // really falls within it.
    Controller().NormalLevelController().StartLevel(2);
    ASSERT_TRUE(Controller().LevelManager().IsLevelLoadingOrUnloading());
    ChallengeLevelEvents::OnLevelLoadRequested(1, 2);
    ASSERT_TRUE(StepUntil(IsPlaying));

    EXPECT_TRUE(Controller().IsNormalLevelController());
    EXPECT_EQ(LoadedLevel(), "Level03");
    // The refused request named zone 1 and level 2, so indexes still at 0 show that nothing of it
    // was kept.
    EXPECT_EQ(Challenges().CurrentZoneIndex(), 0);
    EXPECT_EQ(Challenges().CurrentLevelIndex(), 0);

    // Once the level is in, the same request is taken.
    ChallengeLevelEvents::OnLevelLoadRequested(1, 2);
    ASSERT_TRUE(StepUntil(IsPlaying));
    EXPECT_TRUE(Controller().IsChallengeLevelController());
    // Scene names count from one where the request counts from zero: zone 1, level 2 is
    // ChallengeLevel_2_3.
    EXPECT_EQ(LoadedLevel(), "ChallengeLevel_2_3");
}

TEST_F(ChallengeLevelsTest, TheFailPanelOfALossDoesNotOpenOnceTheChallengeIsLeft) {
    StartPlaying();
    ChallengeLevelEvents::OnLevelLoadRequested(0, 1);
    ASSERT_TRUE(StepUntil(IsPlaying));
    Player::Instance()->SetElectrocuted();
    // Without a pending panel the rest of the test would pass without proving anything.
    ASSERT_TRUE(Challenges().IsFailPanelPending());

    // Before the panel's delay is over, the player leaves by the back button.
    ChallengeLevelEvents::OnBackButtonClick();
    // Leaving takes two steps, the back button and then the quit button. The pending panel must be
    // gone at once, before another frame runs.
    ChallengeLevelEvents::OnQuitButtonClicked();
    EXPECT_FALSE(Challenges().IsFailPanelPending());
    ASSERT_TRUE(StepUntil(IsPlaying));
    // Gives a panel that was not dropped the time to open.
    StepSeconds(2);

    EXPECT_FALSE(FailPanel().GetEntity().IsActiveSelf());
    EXPECT_TRUE(Controller().IsNormalLevelController());
    EXPECT_TRUE(IsPlaying()) << "the main level goes on, not unloaded under a fail panel";
}

TEST_F(ChallengeLevelsTest, ARetryDropsTheFailPanelOfTheLossBeforeIt) {
    StartPlaying();
    ChallengeLevelEvents::OnLevelLoadRequested(0, 1);
    ASSERT_TRUE(StepUntil(IsPlaying));
    Player::Instance()->SetElectrocuted();
    // Retry is pressed while the panel of the loss is still pending, and has to cancel it before
    // the level loads again. Otherwise the panel would open over the new attempt.
    ChallengeLevelEvents::OnRetryButtonClicked();
    EXPECT_FALSE(Challenges().IsFailPanelPending());
    ASSERT_TRUE(StepUntil(IsPlaying));
    StepSeconds(2);
    EXPECT_FALSE(FailPanel().GetEntity().IsActiveSelf());
    EXPECT_TRUE(IsPlaying());
}

TEST_F(ChallengeLevelsTest, AfterAWonChallengeTheNextMainLevelPlaysUnderItsOwnControllerAndMusic) {
    StartPlaying();
    // Lets the cross-fade end. Before that the old tune may still be the louder one, and Music
    // would name it.
    StepSeconds(2);
    EXPECT_THAT(Music(), testing::HasSubstr("MainTune"));
    ChallengeLevelEvents::OnLevelLoadRequested(0, 0);
    ASSERT_TRUE(StepUntil(IsPlaying));
    StepSeconds(2);
    EXPECT_TRUE(Controller().IsChallengeLevelController());
    EXPECT_THAT(Music(), testing::HasSubstr("ChallengeTune"));

    // Wins the challenge. The main progression is not moved by it, so the game returns to Level03,
    // the level from which the challenge was entered, and not to the one after.
    Controller().SetCurrentLevelFinishedSuccessfully();
    ASSERT_TRUE(StepUntil(IsPlaying));
    StepSeconds(2);
    EXPECT_TRUE(Controller().IsNormalLevelController());
    EXPECT_EQ(LoadedLevel(), "Level03");
    EXPECT_THAT(Music(), testing::HasSubstr("MainTune"));
}

TEST_F(ChallengeLevelsTest, AChallengeStandsAtTheMainProgressionForWhatAsksItAndForItsEvents) {
    StartPlaying();
    ChallengeLevelEvents::OnLevelLoadRequested(1, 2);
    ASSERT_TRUE(StepUntil(IsPlaying));
    ASSERT_TRUE(Controller().IsChallengeLevelController());
    // Stays at the main level, index 2 plus one, although a challenge is being played.
    EXPECT_EQ(Core::ProgressProviderUtility::CurrentProgression(), 3);
    EXPECT_EQ(Velmor::Tracking::Track::DataProvider().CurrentProgression(), 3);
    // The level info does name the challenge: zone 1 and level 2 appear, counted from one, as 0002
    // and 0003.
    EXPECT_EQ(Velmor::Tracking::Track::DataProvider().LevelInfo().ToString(), "0002-0003-0001");
}

TEST_F(ChallengeLevelsTest, TheWinThatCompletesAZoneGivesItsRewardOnce) {
    StartPlaying();
    ChallengeLevels::ChallengeLevelsDB& db = *Velmor::Core::DatabaseProvider::Get<ChallengeLevels::ChallengeLevelsDB>();
    auto& items = System<Customization::CustomizationSystem>();
    auto& pets = System<PetCare::PetCareSystem>();
    // The bowl's reward is an amount of food rather than an item, so it is measured against the
    // count before.
    const int food = pets.CurrentFoodBagCount();
    const auto isOwned = [&](int id) { return items.GetItemData(id)->IsUnlocked; };
    // The zones after the first give the kitten's things; the first zone's cat has its flow.
    const struct {
        int zone;
        ChallengeLevels::CLRewardType type;
        // Asks the live systems at each call, so the same check serves before and after the grant.
        std::function<bool()> isGiven;
    } zones[] = {
        {1, ChallengeLevels::CLRewardType::Collar, [&] { return isOwned(904591303); }},
        {2, ChallengeLevels::CLRewardType::Bowl, [&] { return pets.CurrentFoodBagCount() == food + 5; }},
        {3, ChallengeLevels::CLRewardType::Bed, [&] { return isOwned(428377561); }},
    };
    for (const auto& zone : zones) {
        SCOPED_TRACE(zone.zone);
        // Completes levels 0 to 2, leaving the zone one short. The reward must then be refused and
        // nothing given.
        for (int level = 0; level < 3; ++level) db.SetLevelSucceeded(zone.zone, level, 0);
        EXPECT_FALSE(db.GrantZoneRewardIfEarned(zone.zone)) << "three levels of four";
        EXPECT_FALSE(zone.isGiven());

        db.SetLevelSucceeded(zone.zone, 3, 0);
        const Ref<ChallengeLevels::CLRewardBaseDataSO> reward = db.GrantZoneRewardIfEarned(zone.zone);
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->type, zone.type);
        EXPECT_TRUE(zone.isGiven());
        EXPECT_TRUE(ChallengeLevels::ChallengeLevelsDB::IsZoneRewardGranted(zone.zone));

        // The zone is still complete, so only the record of the grant can refuse this second call.
        EXPECT_FALSE(db.GrantZoneRewardIfEarned(zone.zone)) << "once";
    }
    // Asked again after all the zones: the food has grown by 5 in total, so neither the repeated
    // call nor another zone added more.
    EXPECT_EQ(pets.CurrentFoodBagCount(), food + 5);
    // The save lists the zones in the order of their grants. Zone 0 is absent because the test
    // never completes it.
    EXPECT_EQ(Core::SaveGameSystem::Data().ChallengeLevels_RewardedZoneIndexes, (std::vector<int>{1, 2, 3}));
}

TEST_F(ChallengeLevelsTest, ARemoteValueWithoutTheSelectedGroupsEntryGivesTheDefaults) {
    Launch();
    for (const char* text : {"null", "{}", R"({"TargetGroupInfos":[]})", R"({"TargetGroupInfos":null})"}) {
        // Writes the text straight into the settings under the parameter's key. ConfigData is
        // called after each write and has to cope with a null record, a missing list, an empty
        // list and a null list.
        StoredSettings::SetString("ChallengeLevelRemoteConfigParameter", text);
        const ChallengeLevels::ChallengeLevelConfigData config = ChallengeLevelController::ConfigData();
        EXPECT_TRUE(config.IsFeatureEnabled) << text;
        // With no entry to read, the feature is on and opens at level 26.
        EXPECT_EQ(config.FeatureEnableLevel, 26) << text;
    }
    (void)TakeErrors();
}

}

}
