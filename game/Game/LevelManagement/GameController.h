#pragma once

#include "engine/Scene/Layer.h"
#include "framework/Audio/AudioDefinitions.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "game/Core/Components/SceneLookupSingleton.h"
#include "game/Core/Events/GameEvents.h"
#include "game/Core/Levels/ILevelController.h"
#include "game/Core/Levels/LevelType.h"
#include "game/Core/Settings/RenderScaleAdjuster.h"
#include "game/Game/LevelManagement/LevelLoop.h"
#include "game/Systems/PetCareSystem/PetCareTypes.h"

namespace Velmor::LevelManagement {

class ILevelManager;

}

namespace Velmor::UI {

class TabBarDefinition;
class TabViewDefinition;

}

namespace Ostrand::PetCare {

class PetCareSystem;

}

namespace Ostrand::Game {

class ChallengeLevelController;
class FeedbackHelper;
class LevelController;
class TrackingDataProvider;
class UIManager;

enum class EKittyFoodState { None, KittyFoodBagCreated, KittyFoodBagCaptured };
ENGINE_ENUM(EKittyFoodState, None, KittyFoodBagCreated, KittyFoodBagCaptured);

/// Owns the loop of levels in the base scene: starts the stored level, wires the level's events to the queues and the
/// screens, and moves on when the player asks for the next level. It is the level that the cat, guards and props see.
class GameController final : public Core::SceneLookupSingleton<GameController>,
                             public Core::ILevelFlowController,
                             public ILevelLoop,
                             public PetCare::IPetCareStateProvider {
public:
    static void Describe(Engine::TypeBuilder<GameController>& type);

    static constexpr std::string_view Tag_Cat = "Cat";
    static constexpr std::string_view Tag_Police = "Police";
    static constexpr std::string_view Tag_BulletPortal = "BulletPortal";
    static constexpr std::string_view Tag_BulletElecButton = "BulletElecButton";
    static constexpr std::string_view Tag_BulletLaserButton = "BulletLaserButton";
    static constexpr std::string_view Tag_BreakableWallBlock = "BreakableWallBlock";
    static constexpr std::string_view Tag_BreakableWallVisionBlock = "BreakableWallVisionBlock";
    static constexpr std::string_view Tag_PushableObject = "PushableObject";
    static constexpr std::string_view Tag_BulletCanPass = "BulletCanPass";

    static constexpr std::string_view MainLevelSceneNamePrefix = "Level";
    static constexpr std::string_view ChallengeLevelSceneNamePrefix = "ChallengeLevel";
    static constexpr std::string_view MultiStageLevelSceneNamePrefix = "MultiStage";
    static constexpr std::string_view SeamlessLevelSceneNamePrefix = "Seamless";

    bool IsLevelRunningNormally() const override { return _isLevelRunningNormally; }
    bool IsHoldingPlayerInput() const override { return _isPlayingLevelStartActions; }
    void SetIsLevelRunningNormally(bool isRunning) { _isLevelRunningNormally = isRunning; }
    Core::ILevelController& CurrentLevelController() const { return *_currentLevelController; }
    LevelController& NormalLevelController() const { return *_normalLevelController; }
    /// Empty in a base scene without the challenge screens.
    ChallengeLevelController* GetChallengeLevelController() const { return _challengeLevelController.get(); }
    bool IsNormalLevelController() const;
    bool IsChallengeLevelController() const;
    const Velmor::Core::DefinitionRef<Velmor::UI::TabBarDefinition>& NavBar() const { return navBar; }
    const Velmor::Core::DefinitionRef<Velmor::UI::TabViewDefinition>& ChallengeLevelsTabView() const {
        return challengeLevelsTabView;
    }
    Core::ELevelType CurrentLevelType() const { return _currentLevelType; }
    UIManager& UiManager() const { return *_uiManager; }
    Velmor::LevelManagement::ILevelManager& LevelManager() const { return *_levelManager; }
    FeedbackHelper& Feedback() const { return *feedbackHelper; }
    EKittyFoodState KittyFoodState() const { return _kittyFoodState; }
    void SetKittyFoodState(EKittyFoodState state) { _kittyFoodState = state; }

    Engine::LayerMask PoliceVisionLayerMask() const override { return _policeVisionLayerMask; }
    Engine::LayerMask PoliceDetectionLayerMask() const override { return _policeDetectionLayerMask; }
    /// Tell the current level controller.
    void SetCurrentLevelFailed(Core::ELevelFailReason reason, int catLevelFailImageIndex) override;
    void SetCurrentLevelFinishedSuccessfully() override;

    // Called by the cat and the level controller.
    void SetCatDidTheFirstMovementInCurrentLevel() override;
    void ShowOnboardingMovingFinger();
    void HideOnboardingMovingFinger();
    void ShowMenuButtons();
    bool IsKittyRescuedInCurrentLevel() const;
    /// Whether a win ends on the full success panel rather than the simple one.
    static bool EndsOnTheFullSuccessPanel();
    /// Has the economy pay a won main level's coins: only the full panel's wait for the economy's switch.
    void GrantLevelEndReward(int levelIndex) const;
    void ShowKittyRescuedUI();
    void NormalLevelSuccess_ContinueToTrailSkinPages();
    void ShowSkinProgressUIAndAddProgress();
    void SpawnKittyFoodBag();
    void FeedTheKitty_StartNextLevelWithoutShowingSkinProgressUI();
    /// The pet feature, once it has started; empty before.
    Engine::Ref<PetCare::PetCareSystem> ActivePetCareSystem() const;

    // What the pet feature asks of the running level.
    void SetKittyFoodBagCapturedInCurrentLevel() override { _kittyFoodState = EKittyFoodState::KittyFoodBagCaptured; }

    // The sounds and shakes that the level's things ask for.
    void PlayWinFeedback();
    void PlayLoseFeedback();
    void PlayElectricShockFeedback() override;
    void PlayObjectDropFeedback() override;
    void PlayTankBulletCreateFeedback(bool doHaptics) override;
    void PlayTankBulletDestroyFeedback(bool doHaptics) override;

    // Between the main levels and the challenges.
    void SelectNormalLevelController();
    void SelectChallengeLevelController();
    /// Challenge mode with its music, then the challenge controller's current level.
    void DoChallengeLevelStartOperations();
    /// After a challenge is won, lost or left: the library's tab, and the next main level under its own music.
    void DoChallengeLevelEndOperations();
    /// The same challenge again, from the room that the cat had reached.
    void DoChallengeLevelSuccessfulReviveOperations();
    void FinishChallengeLevelMode();
    void FinishChallengeLevelModeAndStartNextNormalLevel() override;
    void TryStartChallengeLevels();
    /// Holds the cat until the level-start queue has run.
    void PlayLevelStartActions(int levelIndex);

    Core::RenderScaleAdjuster& RenderScaleAdjuster() { return _renderScaleAdjuster; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void FindReferences();
    void ApplySelectedLevelCollections();
    void InitEventHandlers();
    void StartGame();
    void OnTargetTestGroupFound(int group);
    void TryStartFeedTheKittySystem();

    void HandleSceneLoadRequested(const std::string& sceneName, int levelIndex);
    void HandleSceneLoaded();
    void EnablePlayerInput();
    void HidePreGameView();
    void HideInGameUIAndMenuButtons();
    void ShowInGameUIAndMenuButtons();
    void HideMenuButtons(Core::ELevelType, Core::ELevelFailReason, int);

    // The end of a level.
    void AddLevelEndActions(int levelNumber);
    void HandleLevelFail(Core::ELevelType levelType, Core::ELevelFailReason failReason, int catLevelFailImageIndex);
    Engine::Routine Co_UnloadCurNormalLevelAndShowLevelFailMenu(float delay, int catLevelFailImageIndex);
    void OnNormalLevelSuccessMenuBtnNextLevelClick(Core::ENextLevelRequestSource source);
    void OnLevelSuccessButtonInterstitialSuccess();
    void ShowTrailClaimUI();
    void OnTrailClaimPanelFinish(bool isUnlocked);

    Engine::Ref<Engine::Entity> petFoodBagPrefab;
    Engine::Ref<FeedbackHelper> feedbackHelper;
    Engine::LayerMask _policeVisionLayerMask;
    Engine::LayerMask _policeDetectionLayerMask;
    Velmor::Core::DefinitionRef<Velmor::UI::TabBarDefinition> navBar;
    Velmor::Core::DefinitionRef<Velmor::UI::TabViewDefinition> challengeLevelsTabView;
    Velmor::Audio::Music defaultBgAudio;
    Velmor::Audio::Music halloweenBGAudio;

    std::unique_ptr<TrackingDataProvider> _trackingDataProvider;
    std::unique_ptr<LevelController> _normalLevelController;
    std::unique_ptr<ChallengeLevelController> _challengeLevelController;
    Engine::Ref<Core::ILevelController> _currentLevelController;
    Engine::Ref<Velmor::LevelManagement::ILevelManager> _levelManager;
    Engine::Ref<UIManager> _uiManager;
    Engine::Ref<PetCare::PetCareSystem> _petCareSystem;
    Core::ELevelType _currentLevelType = Core::ELevelType::None;
    EKittyFoodState _kittyFoodState = EKittyFoodState::None;
    float _lastSuccessScreenNextButtonPressTime = 0;
    bool _hasAcceptedNextLevelRequest = false;
    bool _wasATrailOfferShownAfterWinningTheLastLevel = false;
    bool _isTargetTestGroupFound = false;
    bool _isInitialized = false;
    bool _isLevelRunningNormally = false;
    bool _isPlayingLevelStartActions = false;
    Engine::RoutineHandle _co_ShowGameOverMenu;
    Core::RenderScaleAdjuster _renderScaleAdjuster;
};

}
