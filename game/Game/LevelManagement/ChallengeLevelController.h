#pragma once

#include "engine/Animation/Tween.h"
#include "game/Core/Levels/ILevelController.h"
#include "game/Core/Progress/ProgressProviders.h"
#include "game/Game/Objects/ChallengeLevels/ReviveObjectState/CLObjState_Cat.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelRemoteConfigParameter.h"

namespace Ostrand::ChallengeLevels {

class ChallengeLevelsDB;
class ChallengeLevelRatingController;
class ChallengeLevelsView;
class CLRoom;
class CLRewardBaseDataSO;

}

namespace Ostrand::Game {

class GameController;

/// Plays the challenge levels: a row of rooms joined by bridges, chosen in the library by zone and level. A loss in the
/// first room offers a retry; later, a revive by advert at the entrance of the room reached. It keeps the live state
/// in the challenge database and drives the challenge screens of the base scene.
class ChallengeLevelController final : public Engine::Object,
                                       public Core::ILevelController,
                                       public Core::ILevelProgressProvider,
                                       public Core::IChallengeProgressProvider {
public:
    static constexpr std::string_view Str_ChallengeLevel = "ChallengeLevel_";
    static constexpr int LevelsPerZone = 4;
    // What the log says when a challenge level ends, as a main level's tracked events do.
    static constexpr std::string_view LogLine_Won = "Challenge level won";
    static constexpr std::string_view LogLine_Lost = "Challenge level lost";

    ChallengeLevelController(GameController& gameController, ChallengeLevels::ChallengeLevelsView* view);
    ~ChallengeLevelController() override;

    /// Only the first call does anything.
    void StartIt();

    static ChallengeLevels::ChallengeLevelConfigData ConfigData() {
        return ChallengeLevels::ChallengeLevelRemoteConfigParameter::Selected();
    }

    // Progress.
    int ChallengeZone() const override { return _currentZoneIndex + 1; }
    int ChallengeLevel() const override { return _currentLevelIndex + 1; }
    int ChallengeRoom() const override { return _currentRoomIndex + 1; }
    int CurrentProgressionIndex() const override { return _currentProgressionIndex; }
    int CurrentProgression() const override { return _currentProgressionIndex + 1; }
    int CurrentLevelIndex() const override { return _currentLevelIndex; }
    int CurrentLevel() const override { return _currentLevelIndex + 1; }
    int CurrentZoneIndex() const { return _currentZoneIndex; }
    int CurrentRoomIndex() const { return _currentRoomIndex; }
    const ChallengeLevels::CLObjState_Cat& LastCatState() const { return _lastCatState; }
    /// The collection index: zone × 4 + level.
    int GetCurrentLevelIndex() const { return _currentZoneIndex * LevelsPerZone + _currentLevelIndex; }
    static std::string GetLevelSceneName(int zoneIndex, int levelIndex);
    /// The editor's unlock level, shifted so that zone 0 opens at the stored start level.
    int GetZoneUnlockLevel(int defaultUnlockLevel) const;

    bool WasSkippedByWatchingAd() const override { return _wasSkippedByWatchingAd; }
    void SetWasSkippedByWatchingAd(bool wasSkipped) override { _wasSkippedByWatchingAd = wasSkipped; }

    /// From room 0. A request while a level loads changes nothing.
    void StartLevel(int zoneIndex, int levelIndex);
    void RestartCurrentLevel() { StartLevel(_currentZoneIndex, _currentLevelIndex); }
    void StartLevel(int collectionIndex) override;
    void StartCurrentLevel() override { StartLevel(GetCurrentLevelIndex()); }
    void LoadCurrentLevelSceneNow() { LoadLevel(GetCurrentLevelIndex()); }
    void SetCurrentLevelFinishedSuccessfully() override;
    void UnloadCurrentLevelScene(bool shouldLoadNewLevelAfterUnload) override;
    void SaveLevelIndex(int index) override;
    void OnCurrentLevelSceneLoaded() override;
    void ValidateAndCompletePreviousProgress() override;
    void SetCurrentLevelFailed(Core::ELevelFailReason reason, int catLevelFailImageIndex) override;
    void SetCurrentProgression(int progressionIndex) override { _currentProgressionIndex = progressionIndex; }
    void ResetLastReachedCheckpointNumber() override;

    /// The game controller's answer to a loss in a challenge level: the fail panel, after the reason's delay.
    void SetCatFailedInCurrentLevel(Core::ELevelFailReason reason);
    void ResetLevelRelatedVars();
    void SetCurrentZoneAndLevelIndex(int zoneIndex, int levelIndex);
    void SetCurrentRoomIndex(int roomIndex);
    void ResetNumOfFailsInCurrentRoom() { _numOfFailsInCurrentRoom = 0; }
    void ResetLastCatState(ChallengeLevels::CLObjState_Cat state) { _lastCatState = state; }
    /// Stops the fail panel that a loss has scheduled: the level is being left or played again.
    void CancelPendingFailPanel() { _pendingFailPanel.Kill(); }
    bool IsFailPanelPending() const { return _pendingFailPanel.IsAlive(); }

    // Screens.
    void SetAndShowChallengeLevelsLibraryUI();
    void ShowLibraryUI() { SetAndShowChallengeLevelsLibraryUI(); }
    /// The home screen's challenge button, while challenges are open.
    void LibraryHudButtonClicked() { SetAndShowChallengeLevelsLibraryUI(); }
    void ShowForeshadowUI();
    /// The same button before they open.
    void ShowLibraryUIForeshadow() { ShowForeshadowUI(); }
    void ShowReviveUI();
    void ShowPlayUIIfAvailable();

    void Debug_UnlockAllLevels();

private:
    void AddEventHandlers();
    /// Back from a challenge: the library, scrolled to the zone where the challenges go on.
    void ShowLibraryAfterChallenge();
    void LoadLiveChallengeLevels();
    void LoadLevel(int collectionIndex);
    bool IsLevelManagerBusy() const;

    void OnLevelLoadShowMenuButtons(int levelIndex);
    void UnlockNewZoneIfEligible();
    void UnlockNewChallengeLevelIfEligible();
    void HandleOnSceneLoaded(const std::vector<Engine::Ref<ChallengeLevels::CLRoom>>& rooms);
    void HandleCatEnteredRoom(ChallengeLevels::CLRoom& room);
    void HandleCatStateReset();
    void HandleReviveButtonClicked();
    void SetReviveWasSuccessful();
    void HandleRetryButtonClicked();
    void HandleLevelFail();
    void SetLevelFailed();
    void HandleLevelSuccess();
    void HandleOnLevelLoadRequest(int zoneIndex, int levelIndex);
    void OnEarlyAccessRequested();
    void EarlyAccessGranted();
    void HandleBackButtonClick();
    void HandleQuitButtonClick();
    void HandleSuperChallengeLevelUnlocked(int zoneIndex, int levelIndex);
    void OnChallengeLevelSuccessMenuBtnNextClick();
    void OnChallengeLevelSuccessMenuBtnFailClick();
    void DoLevelSuccessOperations();
    /// The reward panel, once, after the win that completed a zone.
    void ShowRewardUnlockedIfAny();

    GameController* _gameControllerInstance;
    ChallengeLevels::ChallengeLevelsView* _view;
    Engine::Ref<ChallengeLevels::ChallengeLevelsDB> _db;
    std::unique_ptr<ChallengeLevels::ChallengeLevelRatingController> _ratingController;
    int _currentProgressionIndex = 0;
    int _currentZoneIndex = 0;
    int _currentLevelIndex = 0;
    int _currentRoomIndex = 0;
    int _numOfFailsInCurrentRoom = 0;
    ChallengeLevels::CLObjState_Cat _lastCatState;
    std::string _lastFailReason;
    bool _wasSkippedByWatchingAd = false;
    bool _isWaitingForLoad = false;
    /// What the last win gave by completing its zone, until the reward panel shows it.
    Engine::Ref<ChallengeLevels::CLRewardBaseDataSO> _unlockedReward;
    /// The one fail panel that a loss has scheduled.
    Engine::Tween _pendingFailPanel;
};

}
