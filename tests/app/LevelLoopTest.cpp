/*
 * Plays the real game from a stored position and checks the order in which it saves, announces and
 * reloads. A test writes the level keys, starts the game and steps it until the cat can move; it
 * then ends the level or raises a level event and compares what listeners saw with what was
 * stored. The keys have to be written before the start, because the game picks its level from
 * them. The last test goes further and restarts the game from copies of its data folder taken
 * while a coin was being picked up.
 */
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/Ui/Controls/Button.h"
#include "framework/Core/Signals/API/ISignalListener.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/LevelManagement/ILevelManager.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Signals/LevelSignals.h"
#include "game/Game/LevelManagement/GameController.h"
#include "game/Game/LevelManagement/LevelController.h"
#include "game/Game/Objects/Pickups/CoinCollectable.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Player/PlayerMovementController.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "platform/Local/LocalSettings.h"
#include "tests/Support/FolderCopy.h"
#include "tests/app/GameTest.h"

#include <gmock/gmock.h>

#include <set>

namespace Ostrand::Game {

using namespace Engine;
using Core::ELevelFailReason, Core::ELevelType, Core::LevelEvents;
using testing::ElementsAre;

namespace {

/// Writes down, as the signal comes, the level that the player will play next.
struct CompletionWatcher final : Object, Velmor::Core::ISignalListener<Core::LevelCompleteSignal> {
    void OnEventReceived(const Core::LevelCompleteSignal&) override {
        // Reading inside the handler is the point: a value read after the signal could not tell
        // whether the store came first. A missing key gives -1.
        storedAtSignal.push_back(StoredSettings::GetInt(LevelController::IOKey_LastNormalLevelIndex, -1));
    }
    std::vector<int> storedAtSignal;
};

/// The whole game, playing its own levels, from a save that stands at a given level.
class LevelLoopTest : public Mirrowen::GameTest {
protected:
    // A failed assertion here leaves just this helper, so the calling test carries on after it.
    void StartAt(int levelIndex, int maxUnlocked) {
        StoredSettings::SetInt(LevelController::IOKey_LastNormalLevelIndex, levelIndex);
        StoredSettings::SetInt(LevelController::IOKey_MaxUnlockedNormalLevelIndex, maxUnlocked);
        Start();
        ASSERT_TRUE(StepUntil(IsPlayingOnceOffersAreDeclined));
    }

    /// As a player does who closes what pops up at the level's start.
    static bool IsPlayingOnceOffersAreDeclined() {
        // Clicks as a side effect of being polled, so an offer that pops up late is closed as
        // well.
        if (const Ref<Entity> declines = Scenes::FindByName("NoThanks")) declines->GetComponent<Button>()->Click();
        return IsPlaying();
    }

    static bool IsPlaying() {
        // The player can be absent while a level loads, so it is checked before its movement is
        // asked for.
        const Ref<Player> cat = Player::Instance();
        return Controller().IsLevelRunningNormally() && cat && cat->PlayerMovement().IsMovementAllowed();
    }
    static GameController& Controller() { return *GameController::Instance(); }
    static LevelController& Levels() { return Controller().NormalLevelController(); }
};

TEST_F(LevelLoopTest, AWinStoresTheNextLevelBeforeItSaysSoAndNeverLowersTheFurthest) {
    // The player replays level 4 after having reached 9, so a win has a higher record that it
    // could wrongly overwrite.
    StartAt(4, 9);
    CompletionWatcher watcher;
    Velmor::Core::SignalBus<Core::LevelCompleteSignal>::Subscribe(watcher);
    std::vector<std::pair<ELevelType, int>> wins;
    LevelEvents::OnLevelSuccess.Subscribe(this, [&](ELevelType type, int index) { wins.emplace_back(type, index); });

    Levels().SetCurrentLevelFinishedSuccessfully();
    EXPECT_THAT(wins, ElementsAre(std::pair(ELevelType::Normal, 4)));
    // Already 5 when the signal came, so a listener that starts the next level on it gets the
    // right one.
    EXPECT_THAT(watcher.storedAtSignal, ElementsAre(5));
    EXPECT_EQ(StoredSettings::GetInt(LevelController::IOKey_MaxUnlockedNormalLevelIndex), 9);
    EXPECT_FALSE(Controller().IsLevelRunningNormally());
}

TEST_F(LevelLoopTest, ALossIsCountedBeforeAnyoneHearsOfItAndOnlyOnce) {
    StartAt(2, 2);
    std::vector<int> failCounts;
    LevelEvents::OnLevelFail.Subscribe(this, [&](ELevelType, ELevelFailReason, int) {
        // Counts inside the event: a 1 here means that the fail was saved before listeners were
        // told.
        failCounts.push_back(Core::SaveGameSystem::GetFailCountForLevel(2));
    });

    Player::Instance()->SetElectrocuted();
    // A second blow in the same frame. It must neither count another fail nor change how the cat
    // was lost.
    Player::Instance()->SetHitByBullet();
    EXPECT_THAT(failCounts, ElementsAre(1));
    EXPECT_EQ(Player::Instance()->CurState(), EPlayerState::Electrocuted);
}

TEST_F(LevelLoopTest, ACheckpointSurvivesARevivesReloadButNotATryAgain) {
    StartAt(6, 6);
    Entity& marker = Spawn("{at: [3, 0, 9], rotation: 90}");
    LevelEvents::OnLevelCheckPointReached(marker.GetTransform(), 0);
    ASSERT_TRUE(Levels().LastReachedCheckpointNumber());
    // The event was raised with 0, and the record holds 2 for it.
    EXPECT_EQ(Levels().LastReachedCheckpointNumber()->CheckpointNumber, 2);

    // The revive loads the level again, so the checkpoint has to outlive the player and the scene
    // it was reached in.
    LevelEvents::OnReviveLevelRequested();
    ASSERT_TRUE(StepUntil(IsPlayingOnceOffersAreDeclined));
    // Where the marker stood, give or take what the walls about it push aside.
    EXPECT_LT(glm::distance(Player::Instance()->Position(), Vec3(3, 0, 9)), 0.5f);

    LevelEvents::OnRestartLevelRequested();
    // Checked without stepping: the checkpoint is dropped as soon as the restart is asked for, not
    // when the level has loaded.
    EXPECT_FALSE(Levels().LastReachedCheckpointNumber());
}

TEST_F(LevelLoopTest, ATryAgainStartsTheLevelEvenWhenItsAdvertFails) {
    // Set before the start, so the adverts of the whole test fail.
    Platform::LocalSettings::Current().answers["adverts"] = Platform::EAnswer::Fail;
    StartAt(3, 3);
    Player::Instance()->SetElectrocuted();
    StepSeconds(1);

    LevelEvents::OnRestartLevelRequested();
    ASSERT_TRUE(StepUntil(IsPlaying));
    EXPECT_EQ(Levels().CurrentLevelIndex(), 3);
}

TEST_F(LevelLoopTest, ALoopingLevelIsLookedUpUnderItsIndexAndIsAbsentOtherwise) {
    Launch();
    EXPECT_EQ(LevelController::IO_GetRandomLoopingNormalLevelSceneIndex(12), -1);
    // The key is the fixed name followed by the level index, here 12. Before it is written, the
    // lookup gives -1.
    StoredSettings::SetInt("LoopingLevelIndex12", 7);
    EXPECT_EQ(LevelController::IO_GetRandomLoopingNormalLevelSceneIndex(12), 7);
}

TEST_F(LevelLoopTest, AFailedLoadLeavesNothingBehindThatWouldRunTheNextLoadTwice) {
    // Replaces the game's level list before the start. Index 0 names a scene that does not exist
    // and index 1 a real one, so the first load fails and the second can succeed.
    WriteContent("Definitions/Levels.yaml", R"(
        assets:
          Missing: {type: MainLevelDefinition, id: 901, sceneReference: Levels/Nowhere}
          Level01: {type: MainLevelDefinition, id: 858151155, sceneReference: Levels/Level01}
          Main: {type: MainLevelCollection, id: 2056268792, isDefaultList: true,
                 levelDefinitions: [Definitions/Levels/Missing, Definitions/Levels/Level01]}
          Challenges: {type: ChallengeLevelCollection, id: 1475217422, isDefaultList: true, levelDefinitions: []}
    )");
    Start();
    ASSERT_TRUE(StepUntil([] { return !GameController::Instance()->LevelManager().IsLevelLoadingOrUnloading(); }));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Nowhere")));

    // Counted from after the failure. A handler left over from the failed load would make this 2.
    int loads = 0;
    LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, [&](int) { ++loads; });
    Levels().StartLevel(1);
    ASSERT_TRUE(StepUntil(IsPlaying));
    EXPECT_EQ(loads, 1);
}

// A coin's pay goes to the save, and so does the note that it was picked up. Stopped after any write of a pickup, the
// level starts again with the coin paid and away, or with neither and the coin there to pick up, once.
TEST_F(LevelLoopTest, AStopAfterAnyWriteOfACoinsPickupStartsAgainWithItsPayAndTheCoinAwayOrWithNeither) {
    std::string picked;
    /// The coin picked up, if it stands in the level; before the pickup, the first there.
    const auto coin = [&] {
        // The id is what finds the same coin again after a restart, when the object itself is a
        // new one.
        for (const Ref<CoinCollectable>& each : Scenes::FindAll<CoinCollectable>())
            if (picked.empty() || each->PersistentId() == picked) return each;
        return Ref<CoinCollectable>();
    };
    const auto coins = [] { return System<Economy::EconomySystem>().GetCurrentCoinAmount(); };
    // Puts the player on the coin and gives the game a moment to notice the contact.
    const auto pickUp = [](CoinCollectable& it) {
        Player::Instance()->GetTransform().SetPosition(it.GetTransform().Position());
        StepSeconds(0.1);
    };
    // A level with coins.
    StartAt(10, 10);
    ASSERT_TRUE(coin());
    picked = coin()->PersistentId();
    const int before = coins();
    const std::vector<FolderCopy> stops = StopsOf([&] {
        pickUp(*coin());
        // The extra second takes in writes that follow the pickup later.
        StepSeconds(1);
    });
    const int pay = coins() - before;
    // The game is shut down before its data folder is replaced, so that it cannot write over a
    // restored copy.
    Quit();
    ASSERT_GT(pay, 0);

    // Without copies the loop below would check nothing and still pass.
    ASSERT_FALSE(stops.empty());
    std::set<bool> outcomes;
    for (size_t stop = 0; stop < stops.size(); ++stop) {
        SCOPED_TRACE("after write " + std::to_string(stop + 1));
        stops[stop].Restore(DataFolder::Path());
        StartAt(10, 10);
        const bool away = !coin();
        outcomes.insert(away);
        // The coin and its pay must agree: away means paid, still there means not paid. Either mix
        // would lose the coins or pay them twice.
        EXPECT_EQ(coins(), before + (away ? pay : 0)) << "the coin is " << (away ? "away" : "there");
        if (!away) pickUp(*coin());
        EXPECT_EQ(coins(), before + pay) << "picked up once more";
        Quit();
    }
    // Keeps the loop honest: if the pickup were not saved at all, each round would find the coin
    // there and pass.
    EXPECT_THAT(outcomes, testing::Contains(true)) << "the last write leaves the coin away";
}

}

}
