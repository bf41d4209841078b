/*
 * Runs the loop of levels from the base scene. OnCreate finds the collaborators, builds the level
 * controllers and subscribes to the events; the first frame then starts the current level.
 * _currentLevelController refers to the normal or the challenge controller, and the Select methods
 * move it together with the current progress provider. Level events drive the rest: a load request
 * sets the tracking data, a loaded main level fills the success queue, a trigger point runs the
 * start queue, and a failure or a next-level request leads on to a panel, an ad or the next level.
 */
#include "game/Game/LevelManagement/GameController.h"

#include "engine/App/Application.h"
#include "engine/Input/Input.h"
#include "engine/Scene/Scene.h"
#include "engine/Ui/CanvasGroup.h"
#include "framework/Audio/AudioManager.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/LevelManagement/ILevelManager.h"
#include "framework/LevelManagement/MainLevelCollection.h"
#include "framework/Notifiers/NotifierController.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "framework/Tracking/TrackingSystem.h"
#include "framework/UI/TabView/TabBar.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Events/UIPreviewPlayerEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Core/Remote/ExperienceReworkRemoteConfigParameter.h"
#include "game/Core/Signals/LevelSignals.h"
#include "game/Game/LevelBasedInterstitialController.h"
#include "game/Game/LevelManagement/ChallengeLevelController.h"
#include "game/Game/LevelManagement/FeedbackHelper.h"
#include "game/Game/LevelManagement/LevelController.h"
#include "game/Game/LevelManagement/TrackingDataProvider.h"
#include "game/Game/LevelManagement/UIManager.h"
#include "game/Game/LevelManagerRemoteConfigParameter.h"
#include "game/Game/Objects/PetCare/PetCareLevelPieces.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Player/PlayerMovementController.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Notifiers/NotifierCategories.h"
#include "game/Systems/CosmeticsSystem/BackCompatibilityController.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/CosmeticsSystem/SkinProgressionSystem.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"
#include "game/Systems/PopupAvailabilitySystem/PopupAvailabilitySystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/UI/ChallengeLevels/ChallengeLevelsView.h"
#include "game/UI/Hud/HUDView.h"
#include "game/UI/Hud/PreGameView.h"
#include "game/UI/LevelEnd/LevelFailPanel.h"
#include "game/UI/LevelEnd/LevelSuccessPanel.h"
#include "game/UI/LevelEnd/SimpleLevelFailPanel.h"
#include "game/UI/LevelEnd/SimpleLevelSuccessPanel.h"
#include "game/UI/LevelEnd/TrailClaimPanel.h"
#include "game/UI/PetCare/PetCarePanels.h"
#include "game/UI/PetCare/PetCareUIManager.h"
#include "sdk/VelmorSDK.h"
#include "sdk/VelmorSDKBehaviour.h"

namespace Ostrand::Game {

using namespace Engine;
using Ads::AdsHelper;
using Core::ELevelFailReason;
using Core::ELevelType;
using Core::LevelEvents;
using Core::ProgressProviderUtility;
using Core::SaveGameSystem;
using Tracking::EventIds;
using Velmor::LevelManagement::LevelManagerEvents;
using Velmor::LevelManagement::MainLevelCollection;
using Velmor::Systems::SystemProvider;
using Velmor::Tracking::Track;

ENGINE_TYPE(GameController, Core::SceneLookupSingleton<GameController>);

namespace {

// Measured in real time from the last accepted request, not from the last press.
constexpr float NextLevelRequestDebounceSeconds = 1;

/// The kind of level that a scene holds, by the start of its name.
std::optional<ELevelType> LevelTypeOfScene(std::string_view sceneName) {
    // No prefix here is the start of another, so the order of the tests doesn't matter:
    // "ChallengeLevel3" contains "Level" but doesn't start with it, and so falls through to the
    // third test.
    if (sceneName.starts_with(GameController::MainLevelSceneNamePrefix)) return ELevelType::Normal;
    if (sceneName.starts_with(GameController::MultiStageLevelSceneNamePrefix)) return ELevelType::MultiStage;
    if (sceneName.starts_with(GameController::ChallengeLevelSceneNamePrefix)) return ELevelType::Challenge;
    if (sceneName.starts_with(GameController::SeamlessLevelSceneNamePrefix)) return ELevelType::Seamless;
    // Other scenes have no level type, and callers must handle the empty result.
    return std::nullopt;
}

// The main progression around which the simple level-end panels give way to the full ones. It is
// read from the selected remote config on each call, not kept here.
int LevelEndPanelEnableLevel() {
    return Core::ExperienceReworkRemoteConfigParameter::Selected().LevelEndPanelEnableLevel;
}

void SetCatMovementAllowed(bool isAllowed) {
    if (const Ref<Player> cat = Player::Instance()) cat->PlayerMovement().SetIsMovementAllowed(isAllowed);
}

Core::ActionQueueSystem& ActionQueues() {
    return *SystemProvider::Get<Core::ActionQueueSystem>();
}

}

void GameController::Describe(TypeBuilder<GameController>& type) {
    type.Field("petFoodBagPrefab", &GameController::petFoodBagPrefab)
        .Field("feedbackHelper", &GameController::feedbackHelper)
        .Field("_policeVisionLayerMask", &GameController::_policeVisionLayerMask)
        .Field("_policeDetectionLayerMask", &GameController::_policeDetectionLayerMask)
        .Field("navBar", &GameController::navBar)
        .Field("challengeLevelsTabView", &GameController::challengeLevelsTabView)
        .Field("defaultBgAudio", &GameController::defaultBgAudio)
        .Field("halloweenBGAudio", &GameController::halloweenBGAudio);
}

// Compares identity, not type: the cast brings the owned controller to the same interface pointer
// that the current reference holds.
bool GameController::IsNormalLevelController() const {
    return _currentLevelController.Get() == static_cast<Core::ILevelController*>(_normalLevelController.get());
}

bool GameController::IsChallengeLevelController() const {
    // The null check matters: without a challenge controller, get() gives null, which would equal
    // a current reference that isn't set yet.
    return _challengeLevelController &&
           _currentLevelController.Get() == static_cast<Core::ILevelController*>(_challengeLevelController.get());
}

void GameController::OnCreate() {
    // Must come first, since it builds _normalLevelController, which the lines below dereference.
    FindReferences();
    Application::KeepScreenAwake(true);

    LevelLoop::Register(*this);
    _trackingDataProvider = std::make_unique<TrackingDataProvider>(*this);
    SystemProvider::Get<Velmor::Tracking::ITrackingSystem>()->SetTrackingDataProvider(*_trackingDataProvider);

    // The main and challenge providers stay registered side by side, while the current one follows
    // the selected controller. The game begins on the main levels.
    ProgressProviderUtility::SetMainLevelsProgressProvider(*_normalLevelController);
    if (_challengeLevelController)
        ProgressProviderUtility::SetChallengeLevelsProgressProvider(*_challengeLevelController);
    ProgressProviderUtility::SetCurrentProgressProvider(*_normalLevelController);
    _currentLevelController = *_normalLevelController;
    // The stored indices are loaded here, ahead of the first frame, when StartGame asks for the
    // current level.
    _normalLevelController->IO_LoadMaxUnlockedNormalLevelIndex();
    _normalLevelController->IO_LoadLastNormalLevelIndex();

    InitEventHandlers();
    if (const Ref<Velmor::Audio::AudioManager> audio = Velmor::Audio::AudioManager::Instance())
        audio->PlayMusic(defaultBgAudio);
    Input::SetMultiTouch(false);
    // Sent last, so that listeners find the controllers selected and the event handlers in place.
    Velmor::Core::SignalBus<Core::GameControllerInitializedSignal>::Dispatch({});
}

void GameController::FindReferences() {
    // The search includes inactive objects, so a UI that is switched off at startup is found too.
    // If there is none, the error is logged and the methods below skip their UI steps.
    _uiManager = Scenes::Find<UIManager>(EInclude::Inactive);
    if (!_uiManager) Log::Error("UIManager not found in the base scene!");
    if (!Scenes::Find<Core::BackCompatibilityController>(EInclude::Inactive))
        Log::Error("BackCompatibilityController is not found in the base scene!");

    _petCareSystem = SystemProvider::Get<PetCare::PetCareSystem>();
    _normalLevelController = std::make_unique<LevelController>(*this);
    const Ref<ChallengeLevels::ChallengeLevelsView> challengeView =
        Scenes::Find<ChallengeLevels::ChallengeLevelsView>(EInclude::Inactive);
    // The challenge controller exists only if the scene has its view. Otherwise the pointer stays
    // null for the whole run, which is why users of it check it first.
    if (challengeView)
        _challengeLevelController = std::make_unique<ChallengeLevelController>(*this, challengeView.Get());
    _levelManager = Velmor::LevelManagement::LevelManagerUtility::LevelManager();
    // Needs _levelManager from the line above, and comes before Init so that the normal controller
    // initialises with the collections already selected.
    ApplySelectedLevelCollections();
    _normalLevelController->Init();
}

void GameController::ApplySelectedLevelCollections() {
    for (const int id : LevelManagerRemoteConfigParameter::Selected().ActiveLevelCollectionIds)
        _levelManager->SelectCollection(id);
}

void GameController::InitEventHandlers() {
    Core::GameEvents::OnNextLevelStart.Subscribe(this, &GameController::OnNormalLevelSuccessMenuBtnNextLevelClick);
    if (_uiManager)
        _uiManager->TrailClaimPanel().Event_Finish.Subscribe(this, &GameController::OnTrailClaimPanelFinish);
    // OnLevelFail has two handlers: this one hides the buttons for every level type, and
    // HandleLevelFail below chooses what follows by type.
    LevelEvents::OnLevelFail.Subscribe(this, &GameController::HideMenuButtons);
    Velmor::VelmorSDKBehaviour::OnTestGroupFound.Subscribe(this, &GameController::OnTargetTestGroupFound);
    // Both the pet care panel and the feeding onboarding hide the in-game UI, but of these events
    // only the panel's closing brings it back.
    PetCare::PetCareEvents::OnPetCarePanelShow.Subscribe(this, &GameController::HideInGameUIAndMenuButtons);
    PetCare::PetCareEvents::OnPetCarePanelHide.Subscribe(this, &GameController::ShowInGameUIAndMenuButtons);
    PetCare::PetCareEvents::OnFeedingOnboardingStart.Subscribe(this, &GameController::HideInGameUIAndMenuButtons);

    LevelManagerEvents::OnCurrentSceneLoaded.Subscribe(this, &GameController::HandleSceneLoaded);
    LevelManagerEvents::OnCurrentLoadRequested.Subscribe(this, &GameController::HandleSceneLoadRequested);

    LevelEvents::OnLevelFail.Subscribe(this, &GameController::HandleLevelFail);
    LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &GameController::AddLevelEndActions);
    LevelEvents::OnPopUpTriggerPointReached.Subscribe(this, &GameController::PlayLevelStartActions);
}

void GameController::OnFirstFrame() {
    StartGame();
}

void GameController::StartGame() {
    // The exchange returns the old value, so the first call passes and later ones return. The flag
    // is already true for the rest of the method, which the TryStart methods below rely on.
    if (std::exchange(_isInitialized, true)) return;
    AdsHelper::Init();
    // A group may be known before this point; the handler is then called directly rather than
    // waiting for the event.
    if (Velmor::VelmorSDK::ActiveTestGroupIndex() > 0)
        OnTargetTestGroupFound(Velmor::VelmorSDK::ActiveTestGroupIndex());
    // These tries also cover a group reported between OnCreate and now: the handler ran then, but
    // its own tries returned early because _isInitialized was still false.
    TryStartChallengeLevels();
    TryStartFeedTheKittySystem();

    // Old cosmetics are migrated before the first level starts. This method only reads the flag,
    // and passes over the step if the scene has no migration controller.
    if (!SaveGameSystem::Data().isSaveMigratedFromOldCosmeticsSystem)
        if (const Ref<Core::BackCompatibilityController> migration =
                Scenes::Find<Core::BackCompatibilityController>(EInclude::Inactive))
            migration->MigrateOldCosmetics();

    CurrentLevelController().StartCurrentLevel();
    *SaveGameSystem::LevelFlowController = *this;
    if (_petCareSystem) _petCareSystem->SetProviders(this);
}

// The group's number is ignored; what counts is that one was found. The handler unsubscribes
// itself at the end, so later reports don't reach it.
void GameController::OnTargetTestGroupFound(int) {
    _isTargetTestGroupFound = true;
    TryStartChallengeLevels();
    TryStartFeedTheKittySystem();
    Velmor::VelmorSDKBehaviour::OnTestGroupFound.Unsubscribe(this, &GameController::OnTargetTestGroupFound);
}

void GameController::TryStartChallengeLevels() {
    // The test group and the first frame can come in either order, so both paths call this method,
    // and the one that comes second gets through.
    if (!_isTargetTestGroupFound || !_isInitialized || !_challengeLevelController) return;
    if (ChallengeLevelController::ConfigData().IsFeatureEnabled) _challengeLevelController->StartIt();
}

// The controller and the current progress provider must change together, or progress would be read
// from a mode other than the one being played.
void GameController::SelectNormalLevelController() {
    _currentLevelController = *_normalLevelController;
    ProgressProviderUtility::SetCurrentProgressProvider(*_normalLevelController);
}

// Needs a challenge controller; the caller must know that one exists.
void GameController::SelectChallengeLevelController() {
    _currentLevelController = *_challengeLevelController;
    ProgressProviderUtility::SetCurrentProgressProvider(*_challengeLevelController);
}

void GameController::DoChallengeLevelStartOperations() {
    // Tested before the selection below, which would make the condition false. Going from one
    // challenge to another leaves the music as it is, without a fresh PlayMusic call.
    if (!IsChallengeLevelController())
        if (const Ref<Velmor::Audio::AudioManager> audio = Velmor::Audio::AudioManager::Instance())
            audio->PlayMusic(halloweenBGAudio);
    SelectChallengeLevelController();
    _challengeLevelController->StartCurrentLevel();
}

void GameController::DoChallengeLevelEndOperations() {
    // Cancelled first, so that a fail panel still waiting for its delay doesn't turn up once the
    // main level has taken over.
    if (_challengeLevelController) _challengeLevelController->CancelPendingFailPanel();
    Velmor::UI::TabBarEvents::SelectTab(navBar, challengeLevelsTabView);
    FinishChallengeLevelModeAndStartNextNormalLevel();
}

void GameController::DoChallengeLevelSuccessfulReviveOperations() {
    // HandleLevelFail cleared this flag when the cat failed, so it has to be set again before the
    // same level index is started.
    _isLevelRunningNormally = true;
    CurrentLevelController().StartLevel(_challengeLevelController->GetCurrentLevelIndex());
}

void GameController::FinishChallengeLevelMode() {
    _challengeLevelController->ResetLevelRelatedVars();
    SelectNormalLevelController();
}

void GameController::TryStartFeedTheKittySystem() {
    if (_isTargetTestGroupFound && _isInitialized && _petCareSystem) _petCareSystem->StartIt();
}

// Gives null both when the system is missing and when it hasn't become active, so callers need a
// single check.
Ref<PetCare::PetCareSystem> GameController::ActivePetCareSystem() const {
    return _petCareSystem && _petCareSystem->IsActive() ? _petCareSystem : nullptr;
}

void GameController::FinishChallengeLevelModeAndStartNextNormalLevel() {
    // Outside challenge mode nothing happens, so a repeated call neither restarts the main level
    // nor its music.
    if (!IsChallengeLevelController()) return;
    // Must precede the start below: it switches CurrentLevelController() back to the normal
    // controller.
    FinishChallengeLevelMode();
    CurrentLevelController().StartCurrentLevel();
    if (const Ref<Velmor::Audio::AudioManager> audio = Velmor::Audio::AudioManager::Instance())
        audio->PlayMusic(defaultBgAudio);
}

void GameController::HandleSceneLoadRequested(const std::string& sceneName, int levelIndex) {
    const std::optional<ELevelType> type = LevelTypeOfScene(sceneName);
    // Scenes with an unknown name set the type to None and then return, so the tracking data keeps
    // the last level that was recognised.
    ProgressProviderUtility::SetCurrentLevelType(type.value_or(ELevelType::None));
    if (!type) return;
    if (*type == ELevelType::Challenge && !_challengeLevelController) return;

    // Levels are counted from zero in code and from one in tracking: index 4 is reported as 5.
    const int number = levelIndex + 1;
    const auto& checkpoint = _normalLevelController->LastReachedCheckpointNumber();
    const int checkpointNumber = checkpoint ? checkpoint->CheckpointNumber : 0;
    // Slots that don't apply hold -1. At index 4 a normal level gives (5, -1, -1), while a
    // multi-stage or seamless one gives (5, 2, -1) after checkpoint 2 and (5, 0, -1) before any
    // checkpoint. A challenge fills all three from its own controller.
    Velmor::Tracking::EventLevelInfo info(number, -1, -1);
    if (*type == ELevelType::MultiStage || *type == ELevelType::Seamless)
        info = Velmor::Tracking::EventLevelInfo(number, checkpointNumber, -1);
    if (*type == ELevelType::Challenge)
        info = Velmor::Tracking::EventLevelInfo(_challengeLevelController->ChallengeZone(),
                                                _challengeLevelController->ChallengeLevel(),
                                                _challengeLevelController->ChallengeRoom());

    // A challenge too stands where the main levels have come to.
    const auto collection = _levelManager->GetSelectedLevelCollection<MainLevelCollection>();
    const int progression = collection ? collection->GetNextLevelListIndex() : 0;
    CurrentLevelController().SetCurrentProgression(progression);
    _trackingDataProvider->SetActiveLevel(sceneName, info, progression);
}

void GameController::HandleSceneLoaded() {
    const std::vector<Ref<Scene>> scenes = Scenes::All();
    // The level is taken to be the last scene in the list. If its name matches no prefix,
    // _currentLevelType keeps its earlier value.
    if (!scenes.empty())
        if (const std::optional<ELevelType> type = LevelTypeOfScene(scenes.back()->Name())) _currentLevelType = *type;
    Velmor::Notifiers::NotifierController::ClearNotifiers(std::string(Core::NotifierCategories::InGameActions));
}

void GameController::PlayLevelStartActions(int) {
    Core::ActionQueueSystem& queues = ActionQueues();
    // Subscribed, with the hold on the cat in place, before NextAction starts the queue. If the
    // queue finished during that call and this came later, nothing would release the cat, or the
    // hold would be set again after its release.
    queues.SubscribeToQueueFinished(Core::EQueueType::LevelStart, this, &GameController::EnablePlayerInput);
    _isPlayingLevelStartActions = true;
    SetCatMovementAllowed(false);
    HideOnboardingMovingFinger();
    // However many sell at this start, the player sees only as many in a row as offers that pop up by themselves.
    if (const Ref<Popups::PopupAvailabilitySystem> popups = SystemProvider::Get<Popups::PopupAvailabilitySystem>())
        queues.LimitSales(Core::EQueueType::LevelStart, popups->SubsequentPopupAmount());
    queues.NextAction(Core::EQueueType::LevelStart);
}

// Undoes what PlayLevelStartActions set up. The unsubscription is needed because each level start
// subscribes anew.
void GameController::EnablePlayerInput() {
    Log::Info("EnablePlayerInput");
    _isPlayingLevelStartActions = false;
    ActionQueues().UnsubscribeFromQueueFinished(Core::EQueueType::LevelStart, this, &GameController::EnablePlayerInput);
    ShowOnboardingMovingFinger();
    SetCatMovementAllowed(true);
}

void GameController::SetCatDidTheFirstMovementInCurrentLevel() {
    HidePreGameView();
    HideOnboardingMovingFinger();
    if (_uiManager) _uiManager->HomeScreenButtons().SetShown(false);
    // Only the main levels track the first move, but the event below is raised in challenges too,
    // with the main level's number.
    if (IsNormalLevelController()) {
        Track::Automatic(EventIds::QM00048);
        Track::Automatic(EventIds::QM00153);
    }
    LevelEvents::OnCatMadeTheFirstMove(ProgressProviderUtility::MainLevel());
}

void GameController::HidePreGameView() {
    UI::UIEvents::OnPreGameViewHideRequest();
}

// Counterpart of ShowInGameUIAndMenuButtons: the HUD, the home buttons and the onboarding finger
// go and come back together.
void GameController::HideInGameUIAndMenuButtons() {
    if (!_uiManager) return;
    _uiManager->HUD().CloseNow();
    _uiManager->HomeScreenButtons().SetShown(false);
    HideOnboardingMovingFinger();
}

void GameController::ShowInGameUIAndMenuButtons() {
    if (!_uiManager) return;
    _uiManager->HUD().Show();
    ShowMenuButtons();
    ShowOnboardingMovingFinger();
}

void GameController::ShowMenuButtons() {
    if (_uiManager) _uiManager->HomeScreenButtons().SetShown(true);
    // Raised even without a UI manager, as the check above covers just the buttons.
    LevelEvents::OnHUDButtonsRefreshed();
}

// The parameters are unused and serve to match the signature of OnLevelFail.
void GameController::HideMenuButtons(ELevelType, ELevelFailReason, int) {
    if (_uiManager) _uiManager->HomeScreenButtons().SetShown(false);
}

void GameController::ShowOnboardingMovingFinger() {
    if (_uiManager) _uiManager->DragToMove().SetActive(true);
}

void GameController::HideOnboardingMovingFinger() {
    if (_uiManager) _uiManager->DragToMove().SetActive(false);
}

void GameController::SpawnKittyFoodBag() {
    // The state is set before the checks below, so it reads KittyFoodBagCreated even in a scene
    // without a place for the bag.
    _kittyFoodState = EKittyFoodState::KittyFoodBagCreated;
    const Ref<PetCare::PetFoodBagPlaceHolder> spot = Scenes::Find<PetCare::PetFoodBagPlaceHolder>();
    if (!spot || !petFoodBagPrefab) return;
    Transform& place = spot->GetTransform();
    Instantiate(*petFoodBagPrefab, place.Position(), {1, 0, 0, 0}, spot->GetEntity());
}

// --- The end of a level.

void GameController::AddLevelEndActions(int) {
    if (!_uiManager) return;
    Core::ActionQueueSystem& queues = ActionQueues();
    // Clears what an earlier level left behind, for example one that was failed and never ran its
    // success queue; otherwise two success panels could stand in line.
    queues.EmptyQueue(Core::EQueueType::LevelEndSuccess);
    // The panel is chosen when the scene loads, by the progression at that time, and waits in the
    // queue until ShowSkinProgressUIAndAddProgress runs it.
    if (EndsOnTheFullSuccessPanel())
        queues.AddAction(_uiManager->LevelSuccessPanel());
    else
        queues.AddAction(_uiManager->SimpleLevelSuccessPanel());
}

void GameController::HandleLevelFail(ELevelType levelType, ELevelFailReason failReason, int catLevelFailImageIndex) {
    _isLevelRunningNormally = false;
    HideOnboardingMovingFinger();
    // Seamless levels offer a revive at once: the scene stays loaded, and neither the fail menu
    // nor the lose feedback is started here.
    if (levelType == ELevelType::Seamless) return LevelEvents::OnRequestInstantRevivePopUpShow();
    // In a challenge the controller takes the reason and handles what follows; this method adds
    // only the feedback.
    if (levelType == ELevelType::Challenge) {
        if (_challengeLevelController) _challengeLevelController->SetCatFailedInCurrentLevel(failReason);
        return PlayLoseFeedback();
    }

    // Stops a menu still waiting from an earlier failure, so that two routines can't both unload
    // the level and open a panel.
    _co_ShowGameOverMenu.Stop();
    _co_ShowGameOverMenu = Run(
        Co_UnloadCurNormalLevelAndShowLevelFailMenu(Core::GetDelayForFailReason(failReason), catLevelFailImageIndex));
    // Plays at once, while the menu waits for the delay that belongs to the fail reason.
    PlayLoseFeedback();
}

Routine GameController::Co_UnloadCurNormalLevelAndShowLevelFailMenu(float delay, int catLevelFailImageIndex) {
    co_await RealSeconds(delay);
    // The level is unloaded even without a UI manager; only the panels depend on it.
    CurrentLevelController().UnloadCurrentLevelScene(false);
    if (!_uiManager) co_return;
    // The comparison is strict: with a threshold of 10, progression 10 still gets the simple fail
    // panel and 11 the full one.
    if (ProgressProviderUtility::MainProgression() > LevelEndPanelEnableLevel()) {
        const auto& checkpoint = _normalLevelController->LastReachedCheckpointNumber();
        _uiManager->LevelFailPanel().EnablePanel(checkpoint ? checkpoint->CheckpointNumber : 0, _currentLevelType);
        _uiManager->LevelFailPanel().SetCatImage(catLevelFailImageIndex);
    } else {
        _uiManager->SimpleLevelFailPanel().EnablePanel();
    }
}

void GameController::OnNormalLevelSuccessMenuBtnNextLevelClick(Core::ENextLevelRequestSource source) {
    const auto now = static_cast<float>(Time::RealNow());
    // A request accepted at 100.0 s blocks one at 100.6 s but not one at 101.0 s. Dropped requests
    // don't extend the wait, since the time is stored only on acceptance. The flag lets the very
    // first request through, as the stored time starts at 0 and the clock may still be below one
    // second.
    if (_hasAcceptedNextLevelRequest && now - _lastSuccessScreenNextButtonPressTime < NextLevelRequestDebounceSeconds)
        return;
    Track::Automatic(EventIds::QM00052);
    Track::Automatic(EventIds::QM00155);
    _lastSuccessScreenNextButtonPressTime = now;
    _hasAcceptedNextLevelRequest = true;
    _kittyFoodState = EKittyFoodState::None;
    Core::UIPreviewPlayerEvents::OnHidePreview();

    const Ref<LevelBasedInterstitialController> pacing = LevelBasedInterstitialController::Instance();
    // No ad after a skin unlock or during the cooldown. Without a pacing controller no cooldown
    // applies, and the ad is requested.
    if (source == Core::ENextLevelRequestSource::SkinUnlockSuccess ||
        (pacing && pacing->IsInterstitialBlockedByCooldown()))
        return CurrentLevelController().StartCurrentLevel();

    // Both callbacks start the level, so an ad that fails doesn't leave the player stuck on the
    // success screen; success differs only by its tracking event.
    AdsHelper::ShowInterstitial(
        this, AdsHelper::AdPlacement_Success, [this] { OnLevelSuccessButtonInterstitialSuccess(); },
        [this](const Velmor::AdError&) { CurrentLevelController().StartCurrentLevel(); });
}

void GameController::OnLevelSuccessButtonInterstitialSuccess() {
    Track::Automatic(EventIds::QM00069);
    CurrentLevelController().StartCurrentLevel();
}

// Despite the name, this is true while the rescue is still to be recorded: the rescue level is
// active and the onboarding state lies before KittyRescued. The comparison relies on the order of
// the enumerators.
bool GameController::IsKittyRescuedInCurrentLevel() const {
    return _petCareSystem && _petCareSystem->IsFeedTheKittyRescueLevelActive() &&
           _petCareSystem->PetOnboardingFlowState() < PetCare::EPetOnboardingFlowState::KittyRescued;
}

bool GameController::EndsOnTheFullSuccessPanel() {
    // With a threshold of 10, a win at progression 9 ends on the simple panel and one at 10 on the
    // full panel.
    return ProgressProviderUtility::MainProgression() >= LevelEndPanelEnableLevel();
}

void GameController::GrantLevelEndReward(int levelIndex) const {
    // The kitten's rescue pays them in place of a success panel.
    const bool isRescue = ActivePetCareSystem() && IsKittyRescuedInCurrentLevel();
    // The second argument is true when no full success panel will follow, either because of the
    // rescue or because the progression is below the threshold.
    if (const Ref<Economy::EconomySystem> economy = SystemProvider::Get<Economy::EconomySystem>())
        economy->GrantLevelEndReward(levelIndex, isRescue || !EndsOnTheFullSuccessPanel());
}

void GameController::ShowKittyRescuedUI() {
    if (!_petCareSystem) return;
    _petCareSystem->ShowPetRescuedPanel();
    const Ref<PetCare::PetCareUIManager> screens = PetCare::PetCareUIManager::Instance();
    if (!screens) return;
    // A reference to the panel's own event, not a copy, so the handler can still unsubscribe after
    // this method has returned. The panel must outlive the subscription.
    auto& next = screens->RescuedPanel().Event_OnKittyRescuedPageBtnNextClicked;
    next.Subscribe(this, [this, &next] {
        // The handler serves one press: the next rescue subscribes a new one, and without this
        // line a press would start the next level several times.
        next.Unsubscribe(this);
        FeedTheKitty_StartNextLevelWithoutShowingSkinProgressUI();
    });
}

void GameController::FeedTheKitty_StartNextLevelWithoutShowingSkinProgressUI() {
    // This path bypasses ShowSkinProgressUIAndAddProgress, so it has to clear the skip flag and
    // add the skin progress itself.
    _normalLevelController->SetWasSkippedByWatchingAd(false);
    if (const Ref<Core::SkinProgressionSystem> skins = Core::SkinProgressionSystem::Instance()) skins->AddProgress();
    _kittyFoodState = EKittyFoodState::None;
    CurrentLevelController().StartCurrentLevel();
}

void GameController::NormalLevelSuccess_ContinueToTrailSkinPages() {
    const auto cosmetics = SystemProvider::Get<Core::CosmeticsSystem>();
    // Both outcomes end in ShowSkinProgressUIAndAddProgress: directly without a trail to preview,
    // or through OnTrailClaimPanelFinish once the claim panel is done.
    _wasATrailOfferShownAfterWinningTheLastLevel = cosmetics && cosmetics->PreviewTrail;
    if (_wasATrailOfferShownAfterWinningTheLastLevel) return ShowTrailClaimUI();
    ShowSkinProgressUIAndAddProgress();
}

void GameController::ShowTrailClaimUI() {
    if (_uiManager) _uiManager->TrailClaimPanel().Show();
}

// Whether the trail was unlocked makes no difference here; the success flow goes on either way.
void GameController::OnTrailClaimPanelFinish(bool) {
    if (_uiManager) _uiManager->TrailClaimPanel().CloseNow();
    ShowSkinProgressUIAndAddProgress();
}

void GameController::ShowSkinProgressUIAndAddProgress() {
    // Runs the success panel that AddLevelEndActions queued when the level loaded.
    ActionQueues().NextAction(Core::EQueueType::LevelEndSuccess);
    if (_uiManager)
        _uiManager->LevelSuccessPanel().SetGoodJobTextVisibility(!_normalLevelController->WasSkippedByWatchingAd());
    _normalLevelController->SetWasSkippedByWatchingAd(false);
}

// --- Feedback.

void GameController::PlayWinFeedback() {
    // The helper is an optional reference from the scene; without it the feedback methods here do
    // nothing.
    if (feedbackHelper) feedbackHelper->PlayWinFeedback();
}

void GameController::PlayLoseFeedback() {
    if (feedbackHelper) feedbackHelper->PlayLoseFeedback();
}

// Goes to whichever controller is current, so the level's objects needn't know whether they are in
// a main level or a challenge.
void GameController::SetCurrentLevelFailed(ELevelFailReason reason, int catLevelFailImageIndex) {
    CurrentLevelController().SetCurrentLevelFailed(reason, catLevelFailImageIndex);
}

void GameController::SetCurrentLevelFinishedSuccessfully() {
    CurrentLevelController().SetCurrentLevelFinishedSuccessfully();
}

void GameController::PlayElectricShockFeedback() {
    if (feedbackHelper) feedbackHelper->PlayElectricFeedback();
}

void GameController::PlayObjectDropFeedback() {
    if (feedbackHelper) feedbackHelper->PlayObjectDropFeedback();
}

void GameController::PlayTankBulletCreateFeedback(bool doHaptics) {
    if (!feedbackHelper) return;
    // The sound is requested in either case through the helper; the flag chooses between its
    // variants with and without a shake.
    doHaptics ? feedbackHelper->PlayTankBulletCreate() : feedbackHelper->PlayTankBulletCreateNoHaptic();
}

void GameController::PlayTankBulletDestroyFeedback(bool doHaptics) {
    if (!feedbackHelper) return;
    doHaptics ? feedbackHelper->PlayTankBulletDestroy() : feedbackHelper->PlayTankBulletDestroyNoHaptic();
}

}
