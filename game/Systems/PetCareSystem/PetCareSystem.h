#pragma once

#include "engine/Animation/Tween.h"
#include "framework/Systems/ASystemCreator.h"
#include "game/Core/Levels/LevelFailReason.h"
#include "game/Core/Levels/LevelType.h"
#include "game/Systems/PetCareSystem/PetCareData.h"
#include "game/Systems/PetCareSystem/PetCareManagers.h"

namespace Ostrand::PetCare {

struct PetCareSystemConfig final : Velmor::Systems::ASystemConfig {
    static void Describe(Engine::TypeBuilder<PetCareSystemConfig>& type);

    Engine::Ref<FeedingDataBase> feedingDataBase;
    Engine::Ref<PettingDataBase> pettingDataBase;
    Engine::Ref<BrushingDatabase> brushingDataBase;
    Engine::Ref<PlaytimeDataBase> playtimeDataBase;
    Engine::Ref<PetCareFeedbackConfig> petCareFeedbackConfig;
    float initialHappiness = 0.3f;
};

/// The player's kitten: shown trapped, rescued in its own level, then fed, petted, brushed and played with from the
/// home screen. It keeps the saved state, turns happiness into a mood, lets the kitten grow sad and dirty with the
/// clock, and reaches the level loop and the pet screens only through their contracts.
class PetCareSystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    static constexpr int KittyRescueLevelId = 1631820327;
    static constexpr std::string_view PettingOnboardingNotifierId = "PettingNotifier";
    static constexpr std::string_view FeedingNotifierId = "FeedingNotifier";
    static constexpr float CheckInterval = 10;
    /// The happiness from which the kitten counts as full.
    static constexpr float FullHappiness = 0.995f;
    /// The food bags that the feeding advert leaves.
    static constexpr int RewardedFoodBagCount = 5;

    explicit PetCareSystem(const PetCareSystemConfig& config);

    /// Quietly empty where the feature is not in the game, as in a level shown on its own.
    static Engine::Ref<PetCareSystem> Find();

    /// Once: makes the activities, subscribes and starts the clocks.
    void StartIt();
    void Shutdown();
    void SetProviders(Engine::Ref<IPetCareStateProvider> provider);
    void SetUIManager(Engine::Ref<IPetCareUIManager> manager) { _uiManager = manager; }

    /// What the level loop does as it loads main level `levelIndex`: shows the trapped kitten, grants it when the
    /// rescue level is switched off, and tells whether the rescue level plays in its place.
    bool ApplyOnboardingRuleAndCheckRescueLevel(int levelIndex);
    /// Whether the level loaded last is the kitten's rescue level, and the kitten is not rescued yet.
    bool IsFeedTheKittyRescueLevelActive() const { return _isFeedTheKittyRescueLevelActive; }
    void StartTrappedPetSystem(int levelNum);
    void SetPetRescued();
    void GainKittyBundle(int amountForEach);
    void GainFoodWithoutCollecting(int amount);
    void GainBrushWithoutCollecting(int amount);
    void GainKittyLaserWithoutCollecting(int amount);
    /// One brush or laser pointer for its coins, which go with it in one save; false when the coins do not reach, and
    /// for food, which is not sold.
    bool BuyWithCoins(PetCareDataBase::EConsumable type);
    void SetFoodBagCount(int count);
    /// What the feeding advert gives, once it has been watched: the food bags stand at `RewardedFoodBagCount`.
    void SetFoodFromAdvert() { SetFoodBagCount(RewardedFoodBagCount); }
    void SetBagCaptured(Engine::Transform& bagTransform);
    void SetKittyFoodEverShownInAnyLevel(bool isShown);
    bool ShouldSpawnCatFoodInCurrentLevel(int levelNumber) const;

    void OpenHudPanel();
    void CloseHudPanel(Core::ELevelType, Core::ELevelFailReason, int);
    /// Pays the rescue's coins, a won level's reward, and shows the rescued kitten.
    void ShowPetRescuedPanel();
    void ShowTrappedPetPanel(bool firstTime);
    void OpenFeedingPanel();
    void TryStartPettingOnboarding();
    void StartFeedingButtonOnboarding();
    void DisableFeedingOnboardingUI();
    void ForceFinishOnboarding_Feeding();
    /// The first petting, which its hint led to, is done.
    void CompletePettingOnboarding();
    /// The wardrobe's button has been pressed, so its badge goes.
    void CompleteCustomizationOnboarding();

    void SetPetState(EPetState state);
    void UpdatePetState() { SetPetState(MoodOf(HappinessValue())); }
    EPetState GetAvatarStateFromRatio(float ratio) const { return _database.GetAvatarStateFromRatio(ratio); }
    EPetState GetCurrentAvatarState() const { return MoodOf(HappinessValue()); }
    /// How many bags of food would lift a kitten at `happiness` into its next mood; none once it is very happy.
    int FoodBagsToNextMood(float happiness) const;
    /// What care gives. The first time it fills the kitten, the level is kept with it, from which food bags come at
    /// their interval.
    void SetHappinessValueWithoutEvent(float value, bool saveToDisk);
    void SetPetDirty(float value);
    void SetPetFullyDirty() { _database.SetDirtynessValue(1, true); }
    void SetPetSad() { _database.SetHappinessValue(0, true); }

    bool IsCustomizationUnlocked() const;
    bool IsActiveAndUnlocked() const {
        return _isActive && FlowState() == EPetOnboardingFlowState::FeedingTutorialDone;
    }
    bool ShouldShowFeedButtonNotifier() const;
    std::string GetPetName() const;
    /// Keeps the name, and that the kitten has been named.
    void SetPetName(const std::string& name);
    float GetPetDirtinessValue() const { return _database.DirtynessValue; }
    /// Which of `count` dirt piles show on the kitten at `dirtiness`, in the room and on the screens alike.
    static std::vector<bool> DirtPilesShown(float dirtiness, size_t count);

    bool IsActive() const { return _isActive; }
    bool IsShowingFeedingTutorial() const { return _isShowingFeedingTutorial; }
    /// The level in which the kitten is rescued, as the remote value has it now.
    int KittyRescueLevelNum() const { return _remoteConfig.FeatureUnlockLevel(); }
    bool IsKittyFoodEverShownInAnyLevel() const { return _database.IsKittyFoodEverShownInAnyLevel; }
    int CurrentFoodBagCount() const { return _database.CurrentBagCount; }
    int CurrentBrushCount() const { return _database.CurrentBrushCount; }
    int CurrentLaserCount() const { return _database.CurrentLaserCount; }
    EPetOnboardingFlowState PetOnboardingFlowState() const { return FlowState(); }
    EPetState CurrentPetState() const { return _currentPetState; }
    bool IsCatDirty() const { return _database.IsCatDirty(); }
    float HappinessValue() const { return _database.HappinessValue; }
    Engine::Ref<IPetCareStateProvider> StateProvider() const { return _stateProvider; }
    const PetCareRemoteConfigDataProvider& RemoteConfigDataProvider() const { return _remoteConfig; }
    Engine::Ref<IPetCareUIManager> UIManager() const { return _uiManager; }
    PetCareDataBase& Database() { return _database; }
    const PetCareFeedbackConfig* FeedbackConfig() const { return _feedbackConfig.Get(); }
    const FeedingDataBase& FeedingData() const { return *_feedingDataBase; }
    const BrushingDatabase& BrushingData() const { return *_brushingDatabase; }
    const PlaytimeDataBase& PlaytimeData() const { return *_playtimeDataBase; }
    bool IsCustomizationPanelOpen() const { return _isCustomizationPanelOpen; }

    /// The clocks' two ticks, which a test can call.
    void CheckAndDecreaseHappiness();
    void CheckAndIncreaseDirtiness();

private:
    EPetOnboardingFlowState FlowState() const { return _database.FlowState; }
    EPetState MoodOf(float happiness) const { return _database.GetAvatarStateFromRatio(happiness); }
    bool CanUpdateHappiness() const;
    /// Hours since `stamp`; none when the clock was set back.
    static double HoursSince(Engine::DateTime stamp);
    void CheckForPettingNotifier();

    void OnCatFirstMove(int levelNumber);
    void OnGameLevelSceneLoadingFinish(int levelIndex);
    void HandleOnFeedingEnd();
    void HandleFeedingPanelShow();
    void HandlePlayTimeButtonPress();
    void HandleCustomizationPanelOpen();
    void HandleCustomizationPanelClose();
    void HandleCustomizationSelected();
    void PlayAfter(float seconds, Velmor::Audio::Sfx sfx);

    bool _isActive = false;
    bool _isMainUIInProgressOfOpeningForTheFirstTime = false;
    bool _isShowingFeedingTutorial = false;
    EPetState _currentPetState = EPetState::Sad;
    std::unique_ptr<PettingManager> _pettingManager;
    std::unique_ptr<FeedingManager> _feedingManager;
    PetCareDataBase _database;
    Engine::Ref<const PetCareFeedbackConfig> _feedbackConfig;
    Engine::Ref<const FeedingDataBase> _feedingDataBase;
    Engine::Ref<const PettingDataBase> _pettingDataBase;
    Engine::Ref<const BrushingDatabase> _brushingDatabase;
    Engine::Ref<const PlaytimeDataBase> _playtimeDataBase;
    float _initialHappiness;
    Engine::Tween _happinessDecayTimer;
    Engine::Tween _dirtinessDecayTimer;
    bool _isCustomizationPanelOpen = false;
    bool _isFeedTheKittyRescueLevelActive = false;
    float _cachedDirtiness = 0;
    float _cachedHappiness = 0;
    Engine::Ref<IPetCareStateProvider> _stateProvider;
    PetCareRemoteConfigDataProvider _remoteConfig;
    Engine::Ref<IPetCareUIManager> _uiManager;
    std::unique_ptr<PetBrushingManager> _petBrushingManager;
    std::unique_ptr<PlaytimeManager> _playtimeManager;
};

}
