/*
 * Runs a challenge level from request to result by answering events and passing the work to the
 * game controller, the challenge database and the screens behind _view. StartIt has to come first,
 * since it fetches the database and subscribes the handlers. A request sets zone and level, clears
 * the room state and hands over to the game controller; the collection-index StartLevel then asks
 * for the scene, and OnCurrentLevelSceneLoaded sets the level running. The zone, level and room
 * indices are the shared state: entering a room updates the room, a win moves level and zone on,
 * and the library and the next start read them.
 */
#include "game/Game/LevelManagement/ChallengeLevelController.h"

#include "engine/Ui/CanvasGroup.h"
#include "framework/Audio/AudioManager.h"
#include "framework/Core/Database/DatabaseProvider.h"
#include "framework/LevelManagement/ILevelManager.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "framework/UI/TabView/TabBar.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Game/LevelBasedInterstitialController.h"
#include "game/Game/LevelManagement/FeedbackHelper.h"
#include "game/Game/LevelManagement/GameController.h"
#include "game/Game/LevelManagement/LevelController.h"
#include "game/Game/LevelManagement/Rooms/LevelKinds.h"
#include "game/Game/LevelManagement/UIManager.h"
#include "game/Game/Objects/ChallengeLevels/CLRoom.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Player/PlayerMovementController.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelsDB.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/UI/ChallengeLevels/CL_UIGroup_Library.h"
#include "game/UI/ChallengeLevels/ChallengeLevelFailPanel.h"
#include "game/UI/ChallengeLevels/ChallengeLevelSuccessPanel.h"
#include "game/UI/ChallengeLevels/ChallengeLevelsView.h"
#include "game/UI/ChallengeLevels/ClUIGroupForeshadow.h"
#include "game/UI/ChallengeLevels/ClUIGroupPlayChallengeLevel.h"
#include "game/UI/ChallengeLevels/LibraryLevelUI.h"
#include "game/UI/ChallengeLevels/LibraryZoneUI.h"
#include "game/UI/Hud/HUDView.h"
#include "game/UI/Hud/PreGameView.h"

namespace Ostrand::Game {

using namespace Engine;
using namespace ChallengeLevels;
using Ads::AdsHelper;
using Core::ELevelFailReason;
using Core::LevelEvents;
using Core::SaveGameSystem;
using Tracking::EventIds;
using Velmor::LevelManagement::ELevelManagementSystemStates;
using Velmor::LevelManagement::LevelManagerEvents;
using Velmor::Systems::SystemProvider;
using Velmor::Tracking::Track;
using Velmor::UI::TabBarEvents;

namespace {

/// The fail panel's picture of the cat: behind bars, or singed.
int FailImageIndex(ELevelFailReason reason) {
    return reason == ELevelFailReason::Electrocuted ? 1 : 0;
}

// Without a pacing controller this answers false, so a missing controller does not hold back the
// advert after a win.
bool IsInterstitialBlockedByCooldown() {
    const Ref<LevelBasedInterstitialController> pacing = LevelBasedInterstitialController::Instance();
    return pacing && pacing->IsInterstitialBlockedByCooldown();
}

// Without a pacing controller this also answers false, which here means the opposite: no advert
// after a loss.
bool IsInterstitialAllowedAfterFail() {
    const Ref<LevelBasedInterstitialController> pacing = LevelBasedInterstitialController::Instance();
    return pacing && pacing->IsInterstitialAllowedAfterFail();
}

}

// Keeps both pointers without owning them, so the game controller and the view must outlive this
// object. The database reference stays null until StartIt fills it.
ChallengeLevelController::ChallengeLevelController(GameController& gameController, ChallengeLevelsView* view)
    : _gameControllerInstance(&gameController), _view(view),
      _ratingController(std::make_unique<ChallengeLevelRatingController>()) {}

// Defined here because the header only forward-declares ChallengeLevelRatingController, and the
// unique_ptr needs the complete type to delete it.
ChallengeLevelController::~ChallengeLevelController() = default;

// Both indices start at zero while the names count from one: zone 1, level 2 gives
// "ChallengeLevel_2_3".
std::string ChallengeLevelController::GetLevelSceneName(int zoneIndex, int levelIndex) {
    return fmt::format("{}{}_{}", Str_ChallengeLevel, zoneIndex + 1, levelIndex + 1);
}

// With zone 0 configured at 10, zone 1 at 20 and a stored start level of 15, zone 1 opens at 20 +
// 15 - 10 = 25 and zone 0 at 15. The distances between zones stay as configured. Zone 0 must
// exist, as its data is read without a check.
int ChallengeLevelController::GetZoneUnlockLevel(int defaultUnlockLevel) const {
    return defaultUnlockLevel + SaveGameSystem::Data().ChallengeLevel_StartLevelIndex -
           _db->GetZoneData(0).baseData->zoneUnlockLevel;
}

void ChallengeLevelController::StartIt() {
    if (ChallengeLevelsDB::MarkStarted()) return;
    // A missing view is logged and the start goes on, which is why the methods below test _view
    // before they touch a panel.
    if (!_view) Log::Error("ChallengeLevelsUIManager not found in the scene.");
    _db = Velmor::Core::DatabaseProvider::Get<ChallengeLevelsDB>();
    AddEventHandlers();
    const ChallengeLevelConfigData config = ConfigData();
    // Both start levels are handed over before Init, so that the database already has them when it
    // sets itself up. The zones are walked and given to the library after that.
    ChallengeLevelsDB::SetChallengeLevelStartLevel(config.FeatureEnableLevel);
    ChallengeLevelsDB::SetEarlyAccessStartLevel(config.EarlyAccessEnableLevel);
    _db->Init();
    LoadLiveChallengeLevels();
    if (_view) _view->Library().InitLibraryItems(_db->GetZones());
}

// Must run once per controller, which the guard in StartIt sees to; a second pass would subscribe
// the handlers again. The database and game events come first, and the rest needs the view's
// panels and library entries.
void ChallengeLevelController::AddEventHandlers() {
    LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &ChallengeLevelController::OnLevelLoadShowMenuButtons);
    LevelEvents::OnHUDButtonsRefreshed.Subscribe(this, [this] {
        UnlockNewZoneIfEligible();
        UnlockNewChallengeLevelIfEligible();
    });
    ChallengeLevelEvents::OnCatEnteredRoom.Subscribe(this, &ChallengeLevelController::HandleCatEnteredRoom);
    ChallengeLevelEvents::OnSceneLoaded.Subscribe(this, &ChallengeLevelController::HandleOnSceneLoaded);
    ChallengeLevelEvents::OnCatStateReset.Subscribe(this, &ChallengeLevelController::HandleCatStateReset);
    ChallengeLevelEvents::OnReviveButtonClicked.Subscribe(this, &ChallengeLevelController::HandleReviveButtonClicked);
    ChallengeLevelEvents::OnRetryButtonClicked.Subscribe(this, &ChallengeLevelController::HandleRetryButtonClicked);
    ChallengeLevelEvents::OnLevelFail.Subscribe(this, &ChallengeLevelController::HandleLevelFail);
    ChallengeLevelEvents::OnLevelSuccsess.Subscribe(this, &ChallengeLevelController::HandleLevelSuccess);
    ChallengeLevelEvents::OnLevelLoadRequested.Subscribe(this, &ChallengeLevelController::HandleOnLevelLoadRequest);
    ChallengeLevelEvents::OnEarlyAccessRequested.Subscribe(this, &ChallengeLevelController::OnEarlyAccessRequested);
    ChallengeLevelEvents::OnShowLibrary.Subscribe(this, &ChallengeLevelController::LibraryHudButtonClicked);
    ChallengeLevelEvents::OnShowForeshadow.Subscribe(this, &ChallengeLevelController::ShowLibraryUIForeshadow);
    ChallengeLevelEvents::OnBackButtonClick.Subscribe(this, &ChallengeLevelController::HandleBackButtonClick);
    ChallengeLevelEvents::OnQuitButtonClicked.Subscribe(this, &ChallengeLevelController::HandleQuitButtonClick);
    if (!_view) return;
    // These subscriptions cover the library entries that exist at this moment; an entry created
    // later would need its own.
    for (const Ref<LibraryZoneUI>& zone : _view->Library().GetZones())
        for (const Ref<LibraryLevelUI>& level : zone->GetLevels())
            level->OnSuperChallengeLevelUnlocked.Subscribe(
                this, &ChallengeLevelController::HandleSuperChallengeLevelUnlocked);
    _view->SuccessPanel().ClaimButton().OnClick.Subscribe(
        this, &ChallengeLevelController::OnChallengeLevelSuccessMenuBtnNextClick);
    _view->RewardUnlocked().btnNext().OnClick.Subscribe(
        this, &ChallengeLevelController::OnChallengeLevelSuccessMenuBtnNextClick);
    _view->FailPanel().NoThanksButton().OnClick.Subscribe(
        this, &ChallengeLevelController::OnChallengeLevelSuccessMenuBtnFailClick);
    // The success panel's other ways out, continue and the doubled coins, close it too: the library follows, and
    // over it what the zone's last win brought.
    ChallengeLevelEvents::OnLevelSuccsess.Subscribe(this, [this] {
        ShowLibraryAfterChallenge();
        ShowRewardUnlockedIfAny();
    });
}

// Passes over the live levels of each zone and saves once at the end instead of once per level.
// With no zones it warns and leaves the save untouched.
void ChallengeLevelController::LoadLiveChallengeLevels() {
    if (_db->GetZones().empty()) return Log::Warning("No zones found in ChallengeLevelsDB.");
    for (int zone = 0; zone < _db->GetNumOfAllZones(); ++zone)
        for (int level = 0; level < _db->GetZoneLiveData(zone).GetLevelsCount(); ++level)
            _db->SetLevelUnlocked(zone, level, false);
    SaveGameSystem::Save();
}

// --- Unlocks and the invitation.

void ChallengeLevelController::OnLevelLoadShowMenuButtons(int) {
    ShowPlayUIIfAvailable();
}

// Offers the highest zone that the player has reached and not yet been shown. Walking down from
// the last zone and returning at the first match gives at most one invitation per call.
void ChallengeLevelController::ShowPlayUIIfAvailable() {
    const int level = _gameControllerInstance->CurrentLevelController().CurrentLevel();
    std::vector<int>& shown = SaveGameSystem::Data().ChallengeLevels_ShownZoneIndexes;
    for (int zone = _db->GetNumOfAllZones() - 1; zone >= 0; --zone) {
        if (level < GetZoneUnlockLevel(_db->GetZoneData(zone).baseData->zoneUnlockLevel)) continue;
        if (std::ranges::find(shown, zone) != shown.end()) continue;
        // The lower zones are marked too, so they are not offered one by one on later loads.
        // Reaching zone 2 first adds 0, 1 and 2; an index that was already there is simply
        // repeated, which the search above tolerates.
        for (int i = 0; i <= zone; ++i) shown.push_back(i);
        SaveGameSystem::Save();
        if (!_view) return;
        ClUIGroupPlayChallengeLevel& invitation = _view->PlayChallengeLevel();
        // The invitation is one shared panel, so its zone is filled in before the queue gets it.
        // ZoneData points into the database and is not a copy.
        invitation.ZoneData = &_db->GetZoneData(zone);
        invitation.ZoneIndex = zone;
        SystemProvider::Get<Core::ActionQueueSystem>()->AddAction(invitation);
        return;
    }
}

void ChallengeLevelController::UnlockNewZoneIfEligible() {
    const int level = _gameControllerInstance->NormalLevelController().CurrentLevel();
    for (int zone = 0; zone < _db->GetNumOfAllZones(); ++zone) {
        if (_db->GetZoneLiveData(zone).isUnlocked) continue;
        // In whole numbers this is the same threshold as in ShowPlayUIIfAvailable: for an unlock
        // level of 15, level 14 is skipped (14 >= 14) and level 15 goes through.
        if (GetZoneUnlockLevel(_db->GetZoneData(zone).baseData->zoneUnlockLevel) - 1 >= level) continue;
        // Sent just for the last zone in the list, at the point where it opens; the isUnlocked
        // test above keeps zones that are already open from getting here.
        if (zone == _db->GetNumOfAllZones() - 1) Track::Automatic(EventIds::QM00115);
        _db->UnlockZone(zone);
    }
}

// Looks into zones that are still locked and unlocks single levels there by their own unlockLevel;
// a level set to 12 passes from main level 12 on.
void ChallengeLevelController::UnlockNewChallengeLevelIfEligible() {
    const int level = _gameControllerInstance->NormalLevelController().CurrentLevel();
    for (int zone = 0; zone < _db->GetNumOfAllZones(); ++zone) {
        if (_db->GetZoneLiveData(zone).isUnlocked) continue;
        const auto& levels = _db->GetZoneData(zone).baseData->levels;
        for (int i = 0; i < static_cast<int>(levels.size()); ++i)
            if (level >= levels[static_cast<size_t>(i)]->unlockLevel) _db->UnlockLevel(zone, i);
    }
}

// --- Starting and loading.

bool ChallengeLevelController::IsLevelManagerBusy() const {
    return _gameControllerInstance->LevelManager().IsLevelLoadingOrUnloading();
}

// Starts a level afresh. The indices are stored before the game controller takes over, because
// StartCurrentLevel and LoadCurrentLevelSceneNow take no arguments and work out their collection
// index from them.
void ChallengeLevelController::StartLevel(int zoneIndex, int levelIndex) {
    // A request while a level loads is dropped whole, so that nothing changes under the level that is loading.
    if (IsLevelManagerBusy()) return;
    SetCurrentZoneAndLevelIndex(zoneIndex, levelIndex);
    Log::Info("levelLiveData.isUnlocked: {}",
              _db->GetLevelLiveData(zoneIndex, levelIndex).isUnlocked ? "True" : "False");
    ResetLevelRelatedVars();
    _gameControllerInstance->DoChallengeLevelStartOperations();
}

void ChallengeLevelController::SetCurrentZoneAndLevelIndex(int zoneIndex, int levelIndex) {
    _currentZoneIndex = zoneIndex;
    _currentLevelIndex = levelIndex;
}

// Puts the cat back to room 0 with no food, box or cannon. A revive must not come through here, or
// it would lose the room reached.
void ChallengeLevelController::ResetLevelRelatedVars() {
    _currentRoomIndex = 0;
    _numOfFailsInCurrentRoom = 0;
    _lastCatState = CLObjState_Cat(false, false, false);
}

// Changing the room also clears the fail count, which is kept per room.
void ChallengeLevelController::SetCurrentRoomIndex(int roomIndex) {
    _currentRoomIndex = roomIndex;
    ResetNumOfFailsInCurrentRoom();
}

// Takes the collection index, zone × 4 + level, so zone 1, level 2 arrives as 6. It leaves the
// zone, level and room indices alone, which lets the same scene be loaded again with the room
// reached still in place.
void ChallengeLevelController::StartLevel(int collectionIndex) {
    if (IsLevelManagerBusy()) return;
    // A panel scheduled by the last loss would otherwise open over the level now loading.
    CancelPendingFailPanel();
    _gameControllerInstance->SetIsLevelRunningNormally(false);
    _gameControllerInstance->UiManager().DisableLevelWinAndLoseScreens();
    // Only when a level is already loaded do the start sound and the stop of looping sounds apply;
    // a first load from another state skips them.
    if (_gameControllerInstance->LevelManager().CurrentState() == ELevelManagementSystemStates::Loaded) {
        _gameControllerInstance->Feedback().PlayStartFeedback();
        if (const auto audio = Velmor::Audio::AudioManager::Instance()) audio->StopAllSfxLoops();
    }
    LoadLevel(collectionIndex);
}

void ChallengeLevelController::LoadLevel(int collectionIndex) {
    UI::UIEvents::OnPreGameViewHideRequest();
    // Checked again because LoadCurrentLevelSceneNow comes straight here, without the test in
    // StartLevel.
    if (IsLevelManagerBusy()) return;
    // The flag keeps the subscription single: if an earlier request is still waiting for its
    // scene, the handler is already in place and is not added twice.
    if (!std::exchange(_isWaitingForLoad, true))
        LevelManagerEvents::OnCurrentSceneLoaded.Subscribe(this, &ChallengeLevelController::OnCurrentLevelSceneLoaded);
    _gameControllerInstance->LevelManager().LoadLevel<ChallengeLevelCollection>(collectionIndex);
}

// Finishes the load that LoadLevel began. The flag and the subscription are dropped together, so
// that the next request can subscribe again and scenes loaded for other reasons do not run this
// handler.
void ChallengeLevelController::OnCurrentLevelSceneLoaded() {
    if (_view) _view->PlayChallengeLevel().CloseNow();
    _isWaitingForLoad = false;
    LevelManagerEvents::OnCurrentSceneLoaded.Unsubscribe(this, &ChallengeLevelController::OnCurrentLevelSceneLoaded);
    SystemProvider::Get<Core::CosmeticsSystem>()->SetPreviewSkin(nullptr);

    GameController& game = *_gameControllerInstance;
    UI::HUDView& hud = game.UiManager().HUD();
    game.SetIsLevelRunningNormally(true);
    // The back button takes the place of the settings button; with the option off, neither is
    // touched here.
    if (ConfigData().IsBackButtonEnabled) {
        hud.ToggleSettingsButton(false);
        hud.ToggleBackButton(true);
    }
    hud.Show();
    game.UiManager().HomeScreenButtons().SetShown(false);
    Track::Automatic(EventIds::QM00106);
    Core::SaveFileData& data = SaveGameSystem::Data();
    if (data.ChallengeLevel_IsPlayingFirstTime) {
        // Raised before the flag is cleared, so a listener that reads the save still sees a first
        // play. The save that follows keeps the event from coming again in a later session.
        LevelEvents::OnChallengeLevelPlayFirstTime();
        data.ChallengeLevel_IsPlayingFirstTime = false;
        SaveGameSystem::Save();
    }
    // The cat is let go once the level-start queue has run, as in a main level.
    game.PlayLevelStartActions(GetCurrentLevelIndex());
}

// --- Rooms.

void ChallengeLevelController::HandleOnSceneLoaded(const std::vector<Ref<CLRoom>>& rooms) {
    // Rooms get their index from their place in the list, and Init is told which lie behind the
    // cat. With a current room of 2, rooms 0 and 1 get true and the rest false.
    for (size_t i = 0; i < rooms.size(); ++i) {
        rooms[i]->SetRoomIndex(static_cast<int>(i));
        rooms[i]->Init(static_cast<int>(i) < _currentRoomIndex);
    }
    // Guards the indexing below: a scene without rooms, or with fewer than the index reached,
    // stops here with its rooms initialised but no cat placed.
    if (_currentRoomIndex < 0 || static_cast<size_t>(_currentRoomIndex) >= rooms.size()) return;
    CLRoom& room = *rooms[static_cast<size_t>(_currentRoomIndex)];
    room.ResetCatPosToStartPoint();
    room.LockIt(true);
    // Room 0 has no earlier room to restore from. Later rooms give the cat back the state it had
    // on entering, which is what a revive relies on.
    if (_currentRoomIndex > 0) room.ResetCatToLastState();
}

// Marks the room as the point to come back to and records what the cat carries at its entrance. If
// there is no cat, the room index still moves on and the earlier state is kept.
void ChallengeLevelController::HandleCatEnteredRoom(CLRoom& room) {
    SetCurrentRoomIndex(room.RoomIndex());
    const Ref<Player> cat = Player::Instance();
    if (!cat) return;
    _lastCatState = CLObjState_Cat(cat->IsBig(), cat->IsHidingBoxFeatureEnabled(), cat->IsShootingCannonActive());
}

void ChallengeLevelController::HandleCatStateReset() {
    // The order here is cannon, hiding, food, while HandleCatEnteredRoom records big, hiding,
    // cannon. They are plain flags, so a mix-up would compile without complaint.
    if (const Ref<Player> cat = Player::Instance())
        cat->ResetForChallengeLevelRoom(_lastCatState.IsShootingCannonEnabled, _lastCatState.IsHidingEnabled,
                                        _lastCatState.HasEatenFood);
}

// --- A loss.

void ChallengeLevelController::SetCurrentLevelFailed(ELevelFailReason reason, int catLevelFailImageIndex) {
    Log::Info("{} in room {}", LogLine_Lost, ChallengeRoom());
    LevelEvents::OnLevelFail(Core::ELevelType::Challenge, reason, catLevelFailImageIndex);
}

// Prepares the fail panel at once but shows it after the delay that belongs to the reason, so the
// loss can play out first. The quit pop-up is closed so that it does not stay open beside the
// panel.
void ChallengeLevelController::SetCatFailedInCurrentLevel(ELevelFailReason reason) {
    ++_numOfFailsInCurrentRoom;
    const float delay = Core::GetDelayForFailReason(reason);
    _lastFailReason = Core::TrackingName(reason);
    if (_view) {
        _view->FailPanel().SetFailReason(FailImageIndex(reason), _lastFailReason);
        _view->QuitPopUp().DisablePopUp();
    }
    // One panel at a time, and none once the level is left or played again.
    CancelPendingFailPanel();
    _pendingFailPanel = Tween::Timer(*this, delay).RealTime().OnComplete(this, &ChallengeLevelController::ShowReviveUI);
}

// The room index decides the offer: 0 gives Retry, 1 and above give Revive. The mode is set before
// the panel is shown.
void ChallengeLevelController::ShowReviveUI() {
    if (!_view) return;
    ChallengeLevelFailPanel& panel = _view->FailPanel();
    panel.InitMode(_currentRoomIndex == 0 ? ChallengeLevelFailPanel::ButtonType::Retry
                                          : ChallengeLevelFailPanel::ButtonType::Revive);
    panel.Show();
}

// An advert watched to its reward continues the level; an advert error ends it as a loss, so the
// player is not left on the fail panel.
void ChallengeLevelController::HandleReviveButtonClicked() {
    AdsHelper::ShowRewardedVideo(
        this, AdsHelper::AdPlacement_ChallengeLevelRevive, [this] { SetReviveWasSuccessful(); },
        [this](const Velmor::AdError&) { SetLevelFailed(); });
}

// Leaves the room index and the recorded cat state as they are, since HandleOnSceneLoaded needs
// both to put the cat back in the room reached.
void ChallengeLevelController::SetReviveWasSuccessful() {
    if (_view) _view->FailPanel().CloseNow();
    _gameControllerInstance->DoChallengeLevelSuccessfulReviveOperations();
}

// Goes through the zone and level overload, so a retry clears the room, the fail count and the
// cat's state.
void ChallengeLevelController::HandleRetryButtonClicked() {
    StartLevel(_currentZoneIndex, _currentLevelIndex);
}

void ChallengeLevelController::HandleLevelFail() {
    // Stricter than after a win: besides the cooldown and the remote setting, the pacing
    // controller has to allow an advert after a loss. The advert also gives way when a rating
    // pop-up is due.
    if (!IsInterstitialBlockedByCooldown() && IsInterstitialAllowedAfterFail() && ConfigData().IsIntersitialEnabled &&
        !_ratingController->ShouldShowRatingPopup())
        AdsHelper::ShowInterstitial(
            this, AdsHelper::AdPlacement_ChallengeLevelFail, [] { Track::Automatic(EventIds::QM00070); }, {}, true);
    // Stands outside the advert's callback, so the loss is recorded whether or not an advert was
    // shown.
    SetLevelFailed();
    Track::Automatic(EventIds::QM00108);
}

// The shared end of a lost level, reached from HandleLevelFail and from a revive advert that
// failed. The indices do not move, so the library opens at the zone just played.
void ChallengeLevelController::SetLevelFailed() {
    if (_view) _view->FailPanel().CloseNow();
    _db->SetLevelFailed(_currentZoneIndex, _currentLevelIndex);
    ShowLibraryAfterChallenge();
    _gameControllerInstance->DoChallengeLevelEndOperations();
}

// Despite its name, this is bound to the fail panel's no-thanks button. It writes nothing to the
// database; that is done in SetLevelFailed.
void ChallengeLevelController::OnChallengeLevelSuccessMenuBtnFailClick() {
    if (_view) _view->FailPanel().CloseWithDefaultDelay();
    ShowLibraryAfterChallenge();
}

void ChallengeLevelController::HandleBackButtonClick() {
    // The pop-up gets the room counted from one: index 2 is passed as 3.
    if (_view) _view->QuitPopUp().EnablePopUp(_currentRoomIndex + 1);
}

// Quitting is recorded as a loss, but without the advert and the tracked event of HandleLevelFail.
void ChallengeLevelController::HandleQuitButtonClick() {
    _db->SetLevelFailed(_currentZoneIndex, _currentLevelIndex);
    ShowLibraryAfterChallenge();
    _gameControllerInstance->DoChallengeLevelEndOperations();
}

// --- A win.

void ChallengeLevelController::SetCurrentLevelFinishedSuccessfully() {
    // Logged first, because DoLevelSuccessOperations moves the indices on and the name would then
    // be that of the next level.
    Log::Info("{} at {}", LogLine_Won, GetLevelSceneName(_currentZoneIndex, _currentLevelIndex));
    _gameControllerInstance->SetIsLevelRunningNormally(false);
    if (const auto audio = Velmor::Audio::AudioManager::Instance()) audio->StopAllSfxLoops();
    if (const Ref<Player> cat = Player::Instance()) cat->PlayerMovement().SetIsMovementAllowed(false);
    DoLevelSuccessOperations();
    _gameControllerInstance->Feedback().PlayWinFeedback();
    _gameControllerInstance->DoChallengeLevelEndOperations();
}

void ChallengeLevelController::DoLevelSuccessOperations() {
    {
        // The win, its coins and the zone's reward that it completes reach the file together.
        const SaveGameSystem::OneSave oneSave;
        // The win is recorded before the zone's reward is asked for, as it may be the one that
        // completes the zone. Both use the indices of the level just won, so they have to stay
        // ahead of the step below.
        _db->SetLevelSucceeded(_currentZoneIndex, _currentLevelIndex, 0);
        if (const Ref<Economy::EconomySystem> economy = SystemProvider::Get<Economy::EconomySystem>())
            economy->GrantChallengeLevelEndReward();
        _unlockedReward = _db->GrantZoneRewardIfEarned(_currentZoneIndex);
    }
    // Moves on to the next level. In a zone of four, level 1 becomes 2, and level 3 becomes level
    // 0 of the next zone. After the last level of the last zone the indices stay where they are.
    if (_currentLevelIndex < _db->GetNumOfLevelInZone(_currentZoneIndex) - 1) {
        ++_currentLevelIndex;
    } else if (_currentZoneIndex < _db->GetNumOfAllZones() - 1) {
        ++_currentZoneIndex;
        _currentLevelIndex = 0;
    }
    if (!_view) return;
    _view->QuitPopUp().DisablePopUp();
    _view->SuccessPanel().Show();
}

void ChallengeLevelController::HandleLevelSuccess() {
    if (!IsInterstitialBlockedByCooldown() && ConfigData().IsIntersitialEnabled &&
        !_ratingController->ShouldShowRatingPopup())
        AdsHelper::ShowInterstitial(this, AdsHelper::AdPlacement_ChallengeLevelSuccsess,
                                    [] { Track::Automatic(EventIds::QM00070); });
    Track::Automatic(EventIds::QM00107);
}

void ChallengeLevelController::ShowRewardUnlockedIfAny() {
    // Taken out and cleared in one step, so a second call finds nothing and the reward panel does
    // not open twice for one zone.
    const Ref<CLRewardBaseDataSO> reward = std::exchange(_unlockedReward, nullptr);
    if (!reward || !_view) return;
    _view->RewardUnlocked().Init(*reward);
    _view->RewardUnlocked().Show();
}

void ChallengeLevelController::OnChallengeLevelSuccessMenuBtnNextClick() {
    ShowLibraryAfterChallenge();
}

// --- The library.

void ChallengeLevelController::ShowLibraryAfterChallenge() {
    SetAndShowChallengeLevelsLibraryUI();
    // Scrolls after the library has been opened. Following a win the index may already be that of
    // the next zone, so the library shows where play continues.
    if (_view) _view->Library().BringZoneIntoView(_currentZoneIndex);
}

void ChallengeLevelController::SetAndShowChallengeLevelsLibraryUI() {
    if (_view) _view->Library().HandleOpenChallengeLevelMenu();
    TabBarEvents::SelectTab(_gameControllerInstance->NavBar(), _gameControllerInstance->ChallengeLevelsTabView());
}

// Leaves the library for the default tab, where the level is played.
void ChallengeLevelController::HandleOnLevelLoadRequest(int zoneIndex, int levelIndex) {
    StartLevel(zoneIndex, levelIndex);
    TabBarEvents::SelectDefaultTab(_gameControllerInstance->NavBar());
}

void ChallengeLevelController::HandleSuperChallengeLevelUnlocked(int zoneIndex, int levelIndex) {
    _db->SetLevelUnlocked(zoneIndex, levelIndex);
}

void ChallengeLevelController::ShowForeshadowUI() {
    if (!_view) return;
    // With a stored start level of 15, the text is given 14.
    _view->Foreshadow().SetLevelText(SaveGameSystem::Data().ChallengeLevel_StartLevelIndex - 1);
    _view->Foreshadow().Show();
}

void ChallengeLevelController::OnEarlyAccessRequested() {
    AdsHelper::ShowRewardedVideo(this, "ChallengeLevelsEarlyAccessUnlock", [this] {
        // The zone is opened before its level is requested, and this runs only from the advert's
        // reward callback. Zone and level are the current indices, not values carried by the
        // request.
        _db->UnlockZoneForAdvert(_currentZoneIndex);
        ChallengeLevelEvents::OnLevelLoadRequested(_currentZoneIndex, _currentLevelIndex);
        EarlyAccessGranted();
        // Counts the zone as shown, so ShowPlayUIIfAvailable does not later invite the player to a
        // zone already opened by advert.
        SaveGameSystem::Data().ChallengeLevels_ShownZoneIndexes.push_back(_currentZoneIndex);
        SaveGameSystem::Save();
        if (_view) _view->Foreshadow().CloseNow();
    });
}

void ChallengeLevelController::EarlyAccessGranted() {
    SaveGameSystem::Data().ChallengeLevel_IsEarlyAccessGranted = true;
    SaveGameSystem::Save();
}

// Opens the zones in the database and grants early access, then switches the entries of levels
// marked isRVLevel to playable. The at call throws if a library entry has an index that the zone's
// data lacks.
void ChallengeLevelController::Debug_UnlockAllLevels() {
    for (int zone = 0; zone < _db->GetNumOfAllZones(); ++zone) _db->UnlockZone(zone);
    EarlyAccessGranted();
    SetAndShowChallengeLevelsLibraryUI();
    if (!_view) return;
    for (const Ref<LibraryZoneUI>& zone : _view->Library().GetZones())
        for (const Ref<LibraryLevelUI>& level : zone->GetLevels())
            if (_db->GetZoneData(zone->zoneIndex)
                    .baseData->levels.at(static_cast<size_t>(level->levelIndex))
                    ->isRVLevel)
                level->Debug_SetPlayLevel();
}

// --- What the contract asks and a challenge has no use for.

void ChallengeLevelController::UnloadCurrentLevelScene(bool) {
    if (_gameControllerInstance->LevelManager().CurrentState() != ELevelManagementSystemStates::Loaded) return;
    _gameControllerInstance->UiManager().HUD().CloseNow();
    _gameControllerInstance->SetIsLevelRunningNormally(false);
}

// The place in the challenges lives in the zone and level indices and the results in the database,
// so this override only logs a warning.
void ChallengeLevelController::SaveLevelIndex(int) {
    Log::Warning("SaveLevelIndex is not implemented in ChallengeLevelController.");
}

void ChallengeLevelController::ValidateAndCompletePreviousProgress() {
    Log::Warning("ValidateAndCompletePreviousProgress is not implemented in ChallengeLevelController.");
}

void ChallengeLevelController::ResetLastReachedCheckpointNumber() {
    Log::Warning("ResetLastReachedCheckpointNumber is not implemented in ChallengeLevelController.");
}

}
