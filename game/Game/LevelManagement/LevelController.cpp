/*
 * Takes a main level from its start to a win or a loss and keeps the player's progress in the
 * stored settings. A start goes through `StartLevel` and `LoadLevel` to the level manager; once
 * the scene is in, `OnCurrentLevelSceneLoaded` places the cat, opens the HUD and marks the level
 * as running. A win or a skip moves the current index on, while a loss leaves it, so that a
 * restart plays the same level. The screens' requests arrive as `LevelEvents`. `Init` does not
 * read the stored indexes: until the two `IO_Load` methods have run, both are 0.
 */
#include "game/Game/LevelManagement/LevelController.h"

#include "engine/Core/Storage/StoredSettings.h"
#include "framework/Audio/AudioManager.h"
#include "framework/Core/Database/DatabaseProvider.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/LevelManagement/ILevelManager.h"
#include "framework/LevelManagement/MainLevelCollection.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Core/Signals/LevelSignals.h"
#include "game/Game/LevelBasedInterstitialController.h"
#include "game/Game/LevelManagement/FeedbackHelper.h"
#include "game/Game/LevelManagement/GameController.h"
#include "game/Game/LevelManagement/UIManager.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Player/PlayerMovementController.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/TrailSystem/TrailPickupSystem.h"
#include "game/Systems/TrailSystem/TrailUnlockSystem.h"
#include "game/UI/Hud/HUDView.h"
#include "game/UI/Hud/PreGameView.h"
#include "game/UI/LevelEnd/LevelFailPanel.h"

namespace Ostrand::Game {

using namespace Engine;
using Ads::AdsHelper;
using Core::ELevelFailReason;
using Core::ELevelType;
using Core::LevelEvents;
using Core::SaveGameSystem;
using Tracking::EventIds;
using Velmor::LevelManagement::ELevelManagementSystemStates;
using Velmor::LevelManagement::LevelManagerEvents;
using Velmor::LevelManagement::MainLevelCollection;
using Velmor::Systems::SystemProvider;
using Velmor::Tracking::Track;

ENGINE_TYPE(LevelConfig, Velmor::Core::ADatabase);

void LevelConfig::Describe(TypeBuilder<LevelConfig>& type) {
    type.Field("numberOfLevels", &LevelConfig::numberOfLevels);
}

std::string LevelUtility::GetLevelName(int index) {
    return std::string(LevelPrefix) + std::to_string(index + 1);
}

// The game controller is kept as a plain pointer and used without a check, so it has to outlive
// this object.
LevelController::LevelController(GameController& gameController) : _gameControllerInstance(&gameController) {}

void LevelController::Init() {
    _levelConfig = Velmor::Core::DatabaseProvider::Get<LevelConfig>();
    LevelEvents::OnLevelCheckPointReached.Subscribe(this, &LevelController::HandleLevelCheckpointReached);
    LevelEvents::OnRestartLevelRequested.Subscribe(this, &LevelController::HandleTryAgainButtonPressed);
    LevelEvents::OnReviveLevelRequested.Subscribe(this, &LevelController::HandleRevive);
    LevelEvents::OnInstantReviveLevelRequested.Subscribe(this, &LevelController::HandleInstantRevive);
    LevelEvents::OnSkipLevelRequested.Subscribe(this, &LevelController::HandleSkipLevelButtonPressed);
    LevelEvents::OnCatMadeTheFirstMove.Subscribe(this, &LevelController::HandleCatMadeTheFirstMove);
}

void LevelController::IO_LoadLastNormalLevelIndex() {
    _curNormalLevelIndex = StoredLevelIndex(IOKey_LastNormalLevelIndex);
}

void LevelController::IO_LoadMaxUnlockedNormalLevelIndex() {
    _maxUnlockedNormalLevelIndex = StoredLevelIndex(IOKey_MaxUnlockedNormalLevelIndex);
}

int LevelController::StoredLevelIndex(std::string_view key) {
    const int stored = StoredSettings::GetInt(key, 0);
    // A stored -3 gives 0, and 2000000 gives 1000000. A missing key reads as 0, which is in range.
    const int index = std::clamp(stored, 0, LastLevelIndex);
    if (index == stored) return index;
    // A broken or tampered file: the next level's number must not overflow, and there is no level before the first.
    Log::Warning("The stored {} {} is out of range, and {} is taken.", key, stored, index);
    // Written back, so that the next read finds a value in range and neither warns nor writes
    // again.
    StoredSettings::SetInt(key, index);
    return index;
}

void LevelController::IO_SaveLastNormalLevelIndex() const {
    StoredSettings::SetInt(IOKey_LastNormalLevelIndex, _curNormalLevelIndex);
}

void LevelController::IO_SaveMaxUnlockedNormalLevelIndex() const {
    StoredSettings::SetInt(IOKey_MaxUnlockedNormalLevelIndex, _maxUnlockedNormalLevelIndex);
}

// For index 12 the key is "LoopingLevelIndex12". The value comes back as stored, without the clamp
// of `StoredLevelIndex`.
int LevelController::IO_GetRandomLoopingNormalLevelSceneIndex(int logicalLevelIndex) {
    return StoredSettings::GetInt(std::string(IOKey_LoopingNormalLevelIndex) + std::to_string(logicalLevelIndex), -1);
}

// Logs an error when it returns true, so it is meant for callers about to load. The refused
// request is dropped, not queued.
bool LevelController::IsLevelManagerBusy() const {
    if (!_gameControllerInstance->LevelManager().IsLevelLoadingOrUnloading()) return false;
    Log::Error("Level is already loading or unloading.");
    return true;
}

void LevelController::StartLevel(int levelIndex) {
    // Checked before anything changes: a refused start leaves the running flag and the screens as
    // they are.
    if (IsLevelManagerBusy()) return;
    _gameControllerInstance->SetIsLevelRunningNormally(false);
    _gameControllerInstance->UiManager().DisableLevelWinAndLoseScreens();

    // On the first start no level is loaded yet, so there is no HUD to close and no sound loop to
    // stop.
    if (_gameControllerInstance->LevelManager().CurrentState() == ELevelManagementSystemStates::Loaded) {
        // With false this only closes the HUD and clears the running flag; the level manager is
        // not asked for anything until `LoadLevel`.
        UnloadCurrentLevelScene(false);
        _gameControllerInstance->Feedback().PlayStartFeedback();
        if (const auto audio = Velmor::Audio::AudioManager::Instance()) audio->StopAllSfxLoops();
    }
    LoadLevel(levelIndex);
}

void LevelController::LoadLevel(int levelIndex) {
    // Checked again, because `LoadCurrentLevelSceneNow` and `SkipBrokenLevel` come here without
    // passing through `StartLevel`.
    if (IsLevelManagerBusy()) return;
    // The kitten's rescue level plays in place of the level that the remote value names.
    GameController& game = *_gameControllerInstance;
    const Ref<PetCare::PetCareSystem> pets = game.ActivePetCareSystem();
    const bool isRescueLevel = pets && pets->ApplyOnboardingRuleAndCheckRescueLevel(levelIndex);
    // `levelIndex` stays the player's progress, and `listIndex` is the entry of the collection
    // that gets loaded. They part only in a rescue level; the event below and a skip still use
    // `levelIndex`. Without a collection the plain index is loaded.
    int listIndex = levelIndex;
    if (isRescueLevel)
        if (const auto collection = game.LevelManager().GetSelectedLevelCollection<MainLevelCollection>())
            listIndex = collection->GetLevelListIndexFromId(PetCare::PetCareSystem::KittyRescueLevelId);

    // A load that failed left its subscription behind; one is enough.
    if (!std::exchange(_isWaitingForLoad, true))
        LevelManagerEvents::OnCurrentSceneLoaded.Subscribe(this, &LevelController::OnCurrentLevelSceneLoaded);
    LevelEvents::OnNormalLevelSceneLoadRequested(levelIndex);
    // Only a failure matters here. A successful load goes on through `OnCurrentSceneLoaded`, to
    // which the lines above have subscribed.
    game.LevelManager().LoadLevel<MainLevelCollection>(listIndex).WhenDone(this,
                                                                           [this, levelIndex](const Task<>& load) {
                                                                               if (IsBrokenContent(load.Error()))
                                                                                   SkipBrokenLevel(levelIndex);
                                                                           });
}

// The type behind an `exception_ptr` can only be learned by throwing it again. No error at all
// gives false, as does anything other than a `DataError`, and then the level is not skipped.
bool LevelController::IsBrokenContent(std::exception_ptr error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const DataError&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Calls itself by way of `LoadLevel` for as long as levels turn out broken. Starting at index 0,
// the first 100 failures each move on by one; the 101st, at index 100, only logs, and the stored
// index stays at 100.
void LevelController::SkipBrokenLevel(int levelIndex) {
    // The level manager has logged what is wrong, with the file and line. A pack that did not arrive is no such fault:
    // that level is tried again.
    if (++_brokenLevelsInARow > MostBrokenLevelsInARow) return Log::Error("No level can be played.");
    Log::Error("Level {} cannot be played, and is skipped.", levelIndex + 1);
    // Saved before the load, because `OnCurrentLevelSceneLoaded` takes the level's number from the
    // current index, not from the load.
    SaveLevelIndex(levelIndex + 1);
    LoadLevel(levelIndex + 1);
}

void LevelController::OnCurrentLevelSceneLoaded() {
    // One level that loads ends the row, so only failures without a success between them count
    // towards the limit.
    _brokenLevelsInARow = 0;
    // Done before the level is marked as running, so that the cat already stands at its checkpoint
    // when play begins.
    RestorePlayerToLastCheckpoint();
    // The flag and the subscription change together: `LoadLevel` subscribes again only when it
    // finds the flag false.
    _isWaitingForLoad = false;
    LevelManagerEvents::OnCurrentSceneLoaded.Unsubscribe(this, &LevelController::OnCurrentLevelSceneLoaded);
    SystemProvider::Get<Core::CosmeticsSystem>()->SetPreviewSkin(nullptr);

    GameController& game = *_gameControllerInstance;
    UI::HUDView& hud = game.UiManager().HUD();
    game.SetIsLevelRunningNormally(true);
    hud.ToggleSettingsButton(true);
    hud.ToggleBackButton(false);
    UI::UIEvents::OnPreGameViewShowRequest();

    Track::Automatic(EventIds::QM00047);
    Velmor::Core::SignalBus<Core::LevelLoadedSignal>::Dispatch({.LevelNumber = _curNormalLevelIndex + 1});
    // The food bag appears only once the onboarding is past `TrappedKittyShown`, and not again
    // while the state says that it was captured. The system is asked with the level's number, so
    // index 6 asks about level 7.
    if (const Ref<PetCare::PetCareSystem> pets = game.ActivePetCareSystem();
        pets && pets->PetOnboardingFlowState() > PetCare::EPetOnboardingFlowState::TrappedKittyShown &&
        pets->ShouldSpawnCatFoodInCurrentLevel(_curNormalLevelIndex + 1) &&
        game.KittyFoodState() != EKittyFoodState::KittyFoodBagCaptured)
        game.SpawnKittyFoodBag();
    LevelEvents::OnNormalLevelSceneLoaded(_curNormalLevelIndex);

    hud.Show();
    game.ShowOnboardingMovingFinger();
    game.ShowMenuButtons();
    // Raised last, when the HUD and the menu buttons have already been asked to show.
    LevelEvents::OnPopUpTriggerPointReached(_curNormalLevelIndex);
}

// With true the level manager picks the next level by itself, without `LoadLevel`'s swap for the
// rescue level or its skip of broken content.
void LevelController::UnloadCurrentLevelScene(bool shouldLoadNewLevelAfterUnload) {
    _gameControllerInstance->UiManager().HUD().CloseNow();
    _gameControllerInstance->SetIsLevelRunningNormally(false);
    if (shouldLoadNewLevelAfterUnload) _gameControllerInstance->LevelManager().LoadNextLevel<MainLevelCollection>();
}

void LevelController::SetCurrentLevelFinishedSuccessfully() {
    Track::Automatic(EventIds::QM00049);
    // Otherwise the next level's load would put the cat at a checkpoint of this one.
    _lastReachedCheckpointNumber.reset();
    _gameControllerInstance->SetIsLevelRunningNormally(false);
    if (const auto audio = Velmor::Audio::AudioManager::Instance()) audio->StopAllSfxLoops();
    if (const Ref<Player> cat = Player::Instance()) cat->PlayerMovement().SetIsMovementAllowed(false);

    // This event and the reward below need the index of the level just won, so both come before
    // `UpdateLevelIndexAfterLevelFinish`.
    LevelEvents::OnLevelSuccess(ELevelType::Normal, _curNormalLevelIndex);
    GameController& game = *_gameControllerInstance;
    // The coins reach the save, with the note of the level that they pay for, before the level's progress reaches the
    // settings: after a kill between the two, the same win played again pays nothing.
    game.GrantLevelEndReward(_curNormalLevelIndex);
    // From here on `_curNormalLevelIndex` names the next level: after a win at index 4 it is 5.
    UpdateLevelIndexAfterLevelFinish();

    const auto cosmetics = SystemProvider::Get<Core::CosmeticsSystem>();
    // A trail on preview is discarded when the level was passed by watching an ad. The flag is
    // only read here, so whoever starts the skip has to set it before this call.
    if (_wasSkippedByWatchingAd && cosmetics->PreviewTrail)
        if (const Ref<TrailPickupSystem> trails = TrailPickupSystem::Instance())
            trails->GetTrailUnlockSystem().Discard();

    if (const Ref<PetCare::PetCareSystem> pets = game.ActivePetCareSystem();
        pets && game.IsKittyRescuedInCurrentLevel()) {
        // The rescue's marks reach the file together.
        const SaveGameSystem::OneSave oneSave;
        pets->SetPetRescued();
        game.ShowKittyRescuedUI();
    } else {
        game.NormalLevelSuccess_ContinueToTrailSkinPages();
    }
    UnloadCurrentLevelScene(false);
    _gameControllerInstance->Feedback().PlayWinFeedback();
}

// The maximum only rises here. Winning index 3 with 9 unlocked makes the current index 4 and
// leaves 9; winning index 9 makes both 10.
void LevelController::UpdateLevelIndexAfterLevelFinish() {
    ++_curNormalLevelIndex;
    if (_curNormalLevelIndex > _maxUnlockedNormalLevelIndex) SetMaxUnlockedNormalLevelIndex(_curNormalLevelIndex);
    IO_SaveLastNormalLevelIndex();
    Velmor::Core::SignalBus<Core::LevelCompleteSignal>::Dispatch({});
}

// Stores the index without comparing it, so a lower one would take back unlocked levels. The
// callers in this class check first.
void LevelController::SetMaxUnlockedNormalLevelIndex(int index) {
    _maxUnlockedNormalLevelIndex = index;
    IO_SaveMaxUnlockedNormalLevelIndex();
}

// Jumps to a level without a win: no reward is granted and no `LevelCompleteSignal` is sent. The
// index is not clamped until it is next read from the settings.
void LevelController::SaveLevelIndex(int index) {
    StoredSettings::SetInt(IOKey_LastNormalLevelIndex, index);
    _curNormalLevelIndex = index;
    if (index > _maxUnlockedNormalLevelIndex) SetMaxUnlockedNormalLevelIndex(index);
}

// The current index and the checkpoint stay, which is what a later restart or revive builds on.
// Levels that are neither seamless nor normal send only the first tracking event.
void LevelController::SetCurrentLevelFailed(ELevelFailReason reason, int catLevelFailImageIndex) {
    SaveGameSystem::AddFailCountForNormalLevel(_curNormalLevelIndex);
    Track::Automatic(EventIds::QM00154);
    const ELevelType type = _gameControllerInstance->CurrentLevelType();
    if (type == ELevelType::Seamless) Track::Automatic(EventIds::QM00185, {.ActionDetail = EnumName(reason)});
    if (type == ELevelType::Normal) Track::Automatic(EventIds::QM00050, {.ActionDetail = EnumName(reason)});
    LevelEvents::OnLevelFail(type, reason, catLevelFailImageIndex);
}

void LevelController::ValidateAndCompletePreviousProgress() {
    // A player who jumped past the kitten's levels finds its feeding lesson done.
    constexpr int LastLessonLevel = 11;
    const Ref<PetCare::PetCareSystem> pets = _gameControllerInstance->ActivePetCareSystem();
    // The index counts from 0, so index 11 is level 12 and level 11 lies behind the player. A
    // rescue level number of 8 gives a threshold of 11, and one of 14 gives 14.
    if (pets && _curNormalLevelIndex >= std::max(pets->KittyRescueLevelNum(), LastLessonLevel))
        pets->ForceFinishOnboarding_Feeding();
}

void LevelController::HandleLevelCheckpointReached(Transform& checkpoint, int roomIndex) {
    // Position and rotation are copied as values, because a revive loads the scene anew and the
    // transform does not last that long. A later checkpoint replaces this one.
    _lastReachedCheckpointNumber = CheckpointData{
        .CheckpointNumber = roomIndex + 2, .Position = checkpoint.Position(), .Rotation = checkpoint.Rotation()};
    Log::Info("Checkpoint is reached");
}

// Leaves the checkpoint in place, so that a second revive returns the cat to the same spot.
void LevelController::RestorePlayerToLastCheckpoint() const {
    if (!_lastReachedCheckpointNumber) return;
    const Ref<Player> cat = Player::Instance();
    if (!cat) return;
    cat->GetTransform().SetPosition(_lastReachedCheckpointNumber->Position);
    cat->GetTransform().SetRotation(_lastReachedCheckpointNumber->Rotation);
}

void LevelController::HandleTryAgainButtonPressed() {
    switch (Core::ProgressProviderUtility::CurrentLevelType()) {
    case ELevelType::Seamless: Track::Automatic(EventIds::QM00186); break;
    // Restarts like the others, but without a tracking event.
    case ELevelType::MultiStage: break;
    case ELevelType::Normal: Track::Automatic(EventIds::QM00051); break;
    default:
        Log::Error("Try again in a level of the kind {}, which has no way to start again.",
                   EnumName(Core::ProgressProviderUtility::CurrentLevelType()));
        return;
    }
    // Trying again means from the beginning; a revive, by contrast, keeps the checkpoint.
    _lastReachedCheckpointNumber.reset();
    Restart();
}

void LevelController::Restart() {
    const Ref<LevelBasedInterstitialController> pacing = LevelBasedInterstitialController::Instance();
    // Without the pacing object no ad is shown and the level starts at once.
    if (!pacing || !pacing->IsInterstitialAllowedAfterFail() || pacing->IsInterstitialBlockedByCooldown())
        return StartLevel(_curNormalLevelIndex);

    // The level starts from the callbacks alone. The error callback starts it too, so that a
    // failed ad does not leave the player without a level.
    AdsHelper::ShowInterstitial(
        this, AdsHelper::AdPlacement_Fail,
        [this] {
            Track::Automatic(EventIds::QM00069);
            StartLevel(_curNormalLevelIndex);
        },
        [this](const Velmor::AdError&) { StartLevel(_curNormalLevelIndex); }, true);
}

// Loads the scene again with the checkpoint kept, and `RestorePlayerToLastCheckpoint` then moves
// the cat there. If none was reached, the cat stays where the scene puts it.
void LevelController::HandleRevive() {
    StartLevel(_curNormalLevelIndex);
}

// Goes on in the scene that is already loaded, so no load sets the running flag; it has to be set
// here.
void LevelController::HandleInstantRevive() {
    _gameControllerInstance->SetIsLevelRunningNormally(true);
    if (const Ref<Player> cat = Player::Instance()) cat->SetUpRespawn();
}

// A skip counts as a full win: it grants the reward and moves the progress on.
void LevelController::HandleSkipLevelButtonPressed() {
    _lastReachedCheckpointNumber.reset();
    _gameControllerInstance->UiManager().LevelFailPanel().CloseNow();
    SetCurrentLevelFinishedSuccessfully();
}

void LevelController::HandleCatMadeTheFirstMove(int) {
    if (Core::ProgressProviderUtility::CurrentLevelType() == ELevelType::Seamless) Track::Automatic(EventIds::QM00184);
}

}
