/*
 * Runs the kitten's life from the saved flow state, which moves from none to trapped, rescued and
 * tutorial done and gates most of what happens here. Construction checks the data and prepares the
 * database; StartIt then builds the activities, subscribes to level and pet events and starts two
 * looping timers. Event handlers and public calls change the database first, then tell the screens
 * through the UI manager, signals or pet events. The timers take happiness and add dirt by the
 * hours since the last saved stamps, and they pause while the kitten is busy or the customization
 * panel is open.
 */
#include "game/Systems/PetCareSystem/PetCareSystem.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time/WallClock.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Notifiers/NotifierController.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Events/UIEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Notifiers/NotifierCategories.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::PetCare {

using namespace Engine;
using Consumable = PetCareDataBase::EConsumable;
using Core::LevelEvents;
using Core::SaveGameSystem;
using Velmor::Core::SignalBus;
using Velmor::Notifiers::NotifierController;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(PetCareSystemConfig, Velmor::Systems::ASystemConfig);
SYSTEM_CREATOR(PetCareSystemCreator, PetCareSystem, PetCareSystemConfig);

namespace {

const std::string FeedTheKittyCategory(Core::NotifierCategories::FeedTheKitty);

}

void PetCareSystemConfig::Describe(TypeBuilder<PetCareSystemConfig>& type) {
    type.Field("feedingDataBase", &PetCareSystemConfig::feedingDataBase)
        .Field("pettingDataBase", &PetCareSystemConfig::pettingDataBase)
        .Field("brushingDataBase", &PetCareSystemConfig::brushingDataBase)
        .Field("playtimeDataBase", &PetCareSystemConfig::playtimeDataBase)
        .Field("petCareFeedbackConfig", &PetCareSystemConfig::petCareFeedbackConfig)
        .Field("initialHappiness", &PetCareSystemConfig::initialHappiness);
}

PetCareSystem::PetCareSystem(const PetCareSystemConfig& config)
    : _feedbackConfig(config.petCareFeedbackConfig), _feedingDataBase(config.feedingDataBase),
      _pettingDataBase(config.pettingDataBase), _brushingDatabase(config.brushingDataBase),
      _playtimeDataBase(config.playtimeDataBase), _initialHappiness(config.initialHappiness) {
    Log::Info("[SystemCreator] pet care system 0");
    // StartIt and the data accessors dereference these four without a check, so a missing one has
    // to stop construction here. The feedback config may be empty, and its users test it
    // themselves.
    if (!_feedingDataBase || !_pettingDataBase || !_brushingDatabase || !_playtimeDataBase)
        throw DataError("The pet care config needs its feeding, petting, brushing and playtime data.");
    _database.Initialize();
    Log::Info("[SystemCreator] pet care system 1");
}

Ref<PetCareSystem> PetCareSystem::Find() {
    Ref<PetCareSystem> found;
    SystemProvider::ForEach<PetCareSystem>([&](PetCareSystem& system) {
        // The walk goes over the systems of this type and cannot be left early, so this test is
        // what keeps the first one found.
        if (!found) found = system;
    });
    return found;
}

void PetCareSystem::StartIt() {
    // A second call while active returns here, so handlers are not subscribed twice and the timers
    // are not doubled. The managers are made before the subscriptions and timers, so no callback
    // can run ahead of them.
    if (std::exchange(_isActive, true)) return;
    _pettingManager = std::make_unique<PettingManager>(*this, *_pettingDataBase);
    _feedingManager = std::make_unique<FeedingManager>(*this);
    _petBrushingManager = std::make_unique<PetBrushingManager>(*this);
    _playtimeManager = std::make_unique<PlaytimeManager>(*_playtimeDataBase, *this);
    _database.SetAvatarStateRatios(_remoteConfig.HappinessStateIntervals());

    LevelEvents::OnCatMadeTheFirstMove.Subscribe(this, &PetCareSystem::OnCatFirstMove);
    LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &PetCareSystem::OnGameLevelSceneLoadingFinish);
    LevelEvents::OnLevelFail.Subscribe(this, &PetCareSystem::CloseHudPanel);
    PetCareEvents::OnPetCarePanelHide.Subscribe(this, &PetCareSystem::OpenHudPanel);
    PetCareEvents::OnFeedingEnd.Subscribe(this, &PetCareSystem::HandleOnFeedingEnd);
    PetCareEvents::OnPetCarePanelShow.Subscribe(this, &PetCareSystem::HandleFeedingPanelShow);
    PetCareEvents::OnKittyRescue.Subscribe(this, &PetCareSystem::SetPetDirty);
    PetCareEvents::OnPlayTimeButtonPress.Subscribe(this, &PetCareSystem::HandlePlayTimeButtonPress);
    PetCareEvents::OnCustomizationPanelOpen.Subscribe(this, &PetCareSystem::HandleCustomizationPanelOpen);
    PetCareEvents::OnCustomizationPanelClose.Subscribe(this, &PetCareSystem::HandleCustomizationPanelClose);
    PetCareEvents::OnCustomizationSelected.Subscribe(this, &PetCareSystem::HandleCustomizationSelected);

    // A kitten that was already introduced gets its home button back at start. With no flow begun,
    // the button waits for StartTrappedPetSystem or the grant in
    // ApplyOnboardingRuleAndCheckRescueLevel.
    if (FlowState() > EPetOnboardingFlowState::None)
        Tween::Timer(*this, 0.11f).RealTime().OnComplete(this, &PetCareSystem::OpenHudPanel);
    CheckForPettingNotifier();

    _happinessDecayTimer = Tween::Timer(*this, CheckInterval)
                               .Loops(Tween::Forever)
                               .OnLoop(this, &PetCareSystem::CheckAndDecreaseHappiness);
    _dirtinessDecayTimer = Tween::Timer(*this, CheckInterval)
                               .Loops(Tween::Forever)
                               .OnLoop(this, &PetCareSystem::CheckAndIncreaseDirtiness);
}

void PetCareSystem::Shutdown() {
    if (!std::exchange(_isActive, false)) return;
    // Both timers loop forever, so nothing else ends them. The ticks also test the active flag,
    // which is already false by now.
    _happinessDecayTimer.Kill();
    _dirtinessDecayTimer.Kill();
    LevelEvents::OnCatMadeTheFirstMove.Unsubscribe(this);
    LevelEvents::OnNormalLevelSceneLoaded.Unsubscribe(this);
    LevelEvents::OnLevelFail.Unsubscribe(this);
    PetCareEvents::OnPetCarePanelHide.Unsubscribe(this);
    PetCareEvents::OnFeedingEnd.Unsubscribe(this);
    PetCareEvents::OnPetCarePanelShow.Unsubscribe(this);
    PetCareEvents::OnKittyRescue.Unsubscribe(this);
    PetCareEvents::OnPlayTimeButtonPress.Unsubscribe(this);
}

void PetCareSystem::SetProviders(Ref<IPetCareStateProvider> provider) {
    // An empty provider is refused with a log line, and one set earlier stays in place.
    if (!provider) return Log::Error("PetCareSystem: StateProvider or NormalLevelController cannot be null.");
    _stateProvider = provider;
}

// --- The onboarding flow, as main levels load.

bool PetCareSystem::ApplyOnboardingRuleAndCheckRescueLevel(int levelIndex) {
    if (!_isActive) return false;
    // The index counts from zero and the remote levels from one: index 7 is level 8.
    const int number = levelIndex + 1;
    const int foreshadow = _remoteConfig.FeatureForeshadowLevel();
    const int unlock = _remoteConfig.FeatureUnlockLevel();
    // A negative foreshadow level means the trapped kitten is not shown beforehand. A player
    // already past the unlock level then gets the bundle and the rescued kitten at once: with
    // unlock 8, that happens from level 9 on. The inner test keeps a player whose tutorial is done
    // from being reset.
    if (foreshadow < 0 && number > unlock) {
        if (FlowState() <= EPetOnboardingFlowState::KittyRescued) {
            // The bundle and the rescue in one write, or a stop between them gives the bundle again.
            const SaveGameSystem::OneSave oneSave;
            GainKittyBundle(1);
            SetPetRescued();
        }
        OpenHudPanel();
    } else if (FlowState() == EPetOnboardingFlowState::None && foreshadow > 0 && number >= foreshadow) {
        StartTrappedPetSystem(foreshadow);
    }
    // Worked out after the branches above, because they may have just moved the flow. With
    // foreshadow 5 and unlock 8, level 5 shows the trapped kitten and answers false, and level 8
    // answers true as long as the kitten is still trapped.
    _isFeedTheKittyRescueLevelActive =
        FlowState() <= EPetOnboardingFlowState::TrappedKittyShown && number == KittyRescueLevelNum();
    return _isFeedTheKittyRescueLevelActive;
}

void PetCareSystem::StartTrappedPetSystem(int levelNum) {
    // The counts are set, not added to, so whatever was held before is replaced by the starting
    // stock.
    _database.SetConsumableCount(Consumable::Food, _feedingDataBase->initialFoodBagCount, true);
    _database.SetConsumableCount(Consumable::Brush, _brushingDatabase->initialBrushCount, true);
    _database.SetConsumableCount(Consumable::Laser, _playtimeDataBase->initialLaserCount, true);
    // These three are written as plain fields, which saves nothing by itself; the TrySave below
    // them is what asks for the write, so it has to stay after the last of them.
    _database.FlowState = EPetOnboardingFlowState::TrappedKittyShown;
    _database.TrappedKittyIntroducedLevelNum = levelNum;
    const int unlock = _remoteConfig.FeatureUnlockLevel();
    // A multiple of four is moved up by one, and other values stay: 8 is stored as 9, and 7 as 7.
    // OnGameLevelSceneLoadingFinish compares with this stored number.
    _database.KittyRescueLevelNum = (unlock & 3) == 0 ? unlock + 1 : unlock;
    _database.TrySave(true);
    OpenHudPanel();
}

void PetCareSystem::SetPetRescued() {
    _isFeedTheKittyRescueLevelActive = false;
    _database.SetOnboardingFlowState(EPetOnboardingFlowState::KittyRescued, true);
    _database.SetHappinessValue(_initialHappiness, true);
}

void PetCareSystem::GainKittyBundle(int amountForEach) {
    _database.AddToConsumableCount(Consumable::Food, amountForEach, true);
    _database.AddToConsumableCount(Consumable::Brush, amountForEach, true);
    _database.AddToConsumableCount(Consumable::Laser, amountForEach, true);
    // The signals go out after all three counts are in the database, so a listener that reads any
    // count sees the whole bundle. Each signal carries the amount added, not the new total.
    SignalBus<PetCareFoodBagAmountChange>::Dispatch(PetCareFoodBagAmountChange(amountForEach));
    SignalBus<PetCareBrushAmountChange>::Dispatch(PetCareBrushAmountChange(amountForEach));
    SignalBus<PetCareLaserAmountChange>::Dispatch(PetCareLaserAmountChange(amountForEach));
}

void PetCareSystem::GainFoodWithoutCollecting(int amount) {
    _database.AddToConsumableCount(Consumable::Food, amount, true);
    SignalBus<PetCareFoodBagAmountChange>::Dispatch(PetCareFoodBagAmountChange(amount));
}

void PetCareSystem::GainBrushWithoutCollecting(int amount) {
    _database.AddToConsumableCount(Consumable::Brush, amount, true);
    SignalBus<PetCareBrushAmountChange>::Dispatch(PetCareBrushAmountChange(amount));
}

void PetCareSystem::GainKittyLaserWithoutCollecting(int amount) {
    _database.AddToConsumableCount(Consumable::Laser, amount, true);
    SignalBus<PetCareLaserAmountChange>::Dispatch(PetCareLaserAmountChange(amount));
}

bool PetCareSystem::BuyWithCoins(Consumable type) {
    // The choices below only ask whether the type is a brush, so without this line food would be
    // charged and handed out as a laser pointer.
    if (type == Consumable::Food) return false;
    const int price = type == Consumable::Brush ? _remoteConfig.BrushPrice() : _remoteConfig.LaserPointerPrice();
    const Ref<Economy::EconomySystem> economy = SystemProvider::Get<Economy::EconomySystem>();
    // The item is given before the coins are taken, so the check that the price can be paid has to
    // come ahead of both. A missing economy system counts as unable to pay.
    if (!economy || !economy->CanPurchaseWithoutCurrency(price)) return false;
    const SaveGameSystem::OneSave oneSave;
    type == Consumable::Brush ? GainBrushWithoutCollecting(1) : GainKittyLaserWithoutCollecting(1);
    economy->TryPurchaseItemWithoutCurrency(price);
    return true;
}

void PetCareSystem::SetFoodBagCount(int count) {
    _database.SetConsumableCount(Consumable::Food, count, true);
}

void PetCareSystem::SetBagCaptured(Transform& bagTransform) {
    // The bag is counted first and whatever else is missing. The level's provider and the screens
    // are told only if they are set.
    _database.AddToConsumableCount(Consumable::Food, 1, true);
    if (_stateProvider) _stateProvider->SetKittyFoodBagCapturedInCurrentLevel();
    if (_uiManager) _uiManager->SetFoodCollected(bagTransform);
}

void PetCareSystem::SetKittyFoodEverShownInAnyLevel(bool isShown) {
    _database.IsKittyFoodEverShownInAnyLevel = isShown;
    _database.TrySave(true);
}

bool PetCareSystem::ShouldSpawnCatFoodInCurrentLevel(int levelNumber) const {
    const int maxedLevel = SaveGameSystem::Data().firstKittyHappinessMaxedLevel;
    // Until the kitten has been full once, the field holds -1 and food may appear in every level.
    // Afterwards it comes at the interval, counted from that level: with 20 and an interval of 3,
    // levels 20, 23 and 26 pass.
    if (maxedLevel == -1) return true;
    return (levelNumber - maxedLevel) % _remoteConfig.FoodInterval() == 0;
}

// --- The home pet button and the pages.

void PetCareSystem::OpenHudPanel() {
    if (_database.IsMainUIEverShown) {
        if (_uiManager) _uiManager->ShowMainPage();
    } else {
        // For 0.2 seconds this flag keeps OnGameLevelSceneLoadingFinish from calling here again.
        // That call would find the page marked as shown and put up the ordinary main page over the
        // first-time one.
        _isMainUIInProgressOfOpeningForTheFirstTime = true;
        if (_uiManager) _uiManager->ShowMainPageForTheFirstTime();
        _database.IsMainUIEverShown = true;
        _database.TrySave(true);
        Tween::Timer(*this, 0.2f).RealTime().OnComplete(this, [this] {
            _isMainUIInProgressOfOpeningForTheFirstTime = false;
        });
    }
    if (_uiManager) _uiManager->UpdateAllUIs();
}

void PetCareSystem::CloseHudPanel(Core::ELevelType, Core::ELevelFailReason, int) {
    if (_uiManager) _uiManager->CloseHudPanel();
}

void PetCareSystem::ShowPetRescuedPanel() {
    if (_uiManager) _uiManager->ShowKittyRescuedUI();
}

void PetCareSystem::ShowTrappedPetPanel(bool) {
    if (_uiManager) _uiManager->ShowTrappedKitty();
}

void PetCareSystem::OpenFeedingPanel() {
    // Raised before the page is shown, since HandleFeedingPanelShow answers it by working out the
    // kitten's mood afresh.
    PetCareEvents::OnPetCarePanelShow();
    if (_uiManager) _uiManager->ShowFeeding();
    Core::UIEvents::OnTutorialsHide();
    // Category and id must match those in CheckForPettingNotifier, or the badge added there would
    // stay after the panel has been opened.
    NotifierController::RemoveNotifier(FeedTheKittyCategory, std::string(PettingOnboardingNotifierId));
    TryStartPettingOnboarding();
}

void PetCareSystem::TryStartPettingOnboarding() {
    if (FlowState() == EPetOnboardingFlowState::FeedingTutorialDone &&
        !SaveGameSystem::Data().isKittyPettingOnboardingComplete)
        PetCareEvents::OnPettingOnboardingStart();
}

void PetCareSystem::StartFeedingButtonOnboarding() {
    _isShowingFeedingTutorial = true;
    if (_uiManager) _uiManager->StartOnboarding_Feeding_Button();
}

void PetCareSystem::DisableFeedingOnboardingUI() {
    _isShowingFeedingTutorial = false;
    if (_uiManager) _uiManager->DisableOnboarding();
}

void PetCareSystem::ForceFinishOnboarding_Feeding() {
    DisableFeedingOnboardingUI();
    // This state opens the rest of the care: the decay ticks, the playing state and the petting
    // onboarding all wait for it.
    _database.SetOnboardingFlowState(EPetOnboardingFlowState::FeedingTutorialDone, true);
}

void PetCareSystem::CompletePettingOnboarding() {
    SaveGameSystem::Data().isKittyPettingOnboardingComplete = true;
    SaveGameSystem::Save();
}

void PetCareSystem::CompleteCustomizationOnboarding() {
    SaveGameSystem::Data().isCustomizationOnboardingComplete = true;
    SaveGameSystem::Save();
}

// --- The kitten's state.

void PetCareSystem::SetPetState(EPetState state) {
    // Stored before the event, so a listener that asks for the current state gets the new one. The
    // event is raised even when the state has not changed.
    _currentPetState = state;
    PetCareEvents::OnPetStateChange(state);
}

void PetCareSystem::SetHappinessValueWithoutEvent(float value, bool saveToDisk) {
    Core::SaveFileData& data = SaveGameSystem::Data();
    // The -1 test lets only the first filling set the level, and later ones leave it alone. It is
    // set ahead of the database call so that a save made there can carry it.
    if (value >= FullHappiness && data.firstKittyHappinessMaxedLevel == -1)
        data.firstKittyHappinessMaxedLevel = Core::ProgressProviderUtility::MainLevelIndex();
    _database.SetHappinessValueWithoutEvent(value, saveToDisk);
}

void PetCareSystem::SetPetDirty(float value) {
    // The value is an amount to add to the present dirtiness, not a new level.
    _database.SetDirtynessValue(_database.DirtynessValue + value, true);
}

int PetCareSystem::FoodBagsToNextMood(float happiness) const {
    // Tries one bag more each time until the mood differs. At happiness 0.3 with 0.2 a bag and the
    // next mood from 0.6, one bag gives 0.5 and two give 0.7, so the answer is 2. The search ends
    // with 0 once the bags before the last already reach 1.
    const EPetState mood = MoodOf(happiness);
    const float perBag = _remoteConfig.HappinessPerFood();
    // As a meal adds them, so that the count is the one that the meal takes.
    for (int bags = 1; happiness + perBag * static_cast<float>(bags - 1) < 1; ++bags)
        if (MoodOf(happiness + perBag * static_cast<float>(bags)) != mood) return bags;
    return 0;
}

bool PetCareSystem::IsCustomizationUnlocked() const {
    if (!_remoteConfig.IsCustomizationEnabled()) return false;
    // Without a main progress provider the level is unknown, and customization counts as locked.
    const auto main = Core::ProgressProviderUtility::MainLevelsProgressProvider();
    return main && main->CurrentLevel() >= _remoteConfig.CustomizationUnlockLevel();
}

bool PetCareSystem::ShouldShowFeedButtonNotifier() const {
    return FlowState() >= EPetOnboardingFlowState::KittyRescued && _database.CurrentBagCount > 0 &&
           GetCurrentAvatarState() < EPetState::VeryHappy;
}

std::vector<bool> PetCareSystem::DirtPilesShown(float dirtiness, size_t count) {
    std::vector<bool> shown(count, false);
    for (size_t i = 0; i < count; ++i) {
        // Each pile uses up an equal share, and shows only if something is left over. With four
        // piles and a dirtiness of 0.6, the remainders are 0.35, 0.1 and -0.15, so two show. A
        // count of zero never enters the loop, so nothing is divided by it.
        dirtiness -= 1.0f / static_cast<float>(count);
        if (dirtiness <= 0) break;
        shown[i] = true;
    }
    return shown;
}

std::string PetCareSystem::GetPetName() const {
    return SaveGameSystem::Data().kittyName;
}

void PetCareSystem::SetPetName(const std::string& name) {
    Core::SaveFileData& data = SaveGameSystem::Data();
    data.kittyName = name;
    data.isKittyNamingOnboardingShown = true;
    SaveGameSystem::Save();
}

// --- The clock.

double PetCareSystem::HoursSince(DateTime stamp) {
    // A negative span would turn the loss of happiness into a gain, and the gain of dirt into a
    // loss.
    return std::max((WallClock::UtcNow() - stamp).TotalHours(), 0.0);
}

bool PetCareSystem::CanUpdateHappiness() const {
    // This is a range over the enumerators, so a new busy state has to stand between Eating and
    // Playing to pause the ticks.
    const bool isBusy = _currentPetState >= EPetState::Eating && _currentPetState <= EPetState::Playing;
    return FlowState() == EPetOnboardingFlowState::FeedingTutorialDone && !isBusy && !_isCustomizationPanelOpen;
}

void PetCareSystem::CheckAndDecreaseHappiness() {
    if (!_isActive || !CanUpdateHappiness()) return;
    // The loss follows the saved stamp and not the timer's interval, so hours spent away are taken
    // at the first tick allowed. At 0.05 an hour, 4 hours bring 0.8 down to 0.6. It relies on the
    // saving call below to renew the stamp, or the same hours would be taken again.
    const double hours = HoursSince(_database.LastSavedHappinessTime());
    const auto loss = static_cast<float>(hours * _remoteConfig.HappinessDecreasePerHour());
    _database.SetHappinessValue(_database.HappinessValue - loss, true);
}

void PetCareSystem::CheckAndIncreaseDirtiness() {
    if (!_isActive || !CanUpdateHappiness()) return;
    // Dirt has its own stamp, so care that changes only happiness does not shorten the hours
    // counted here.
    const double hours = HoursSince(_database.LastSavedDirtynessTime());
    const auto gain = static_cast<float>(hours * _remoteConfig.DirtynessIncreasePerHour());
    _database.SetDirtynessValue(_database.DirtynessValue + gain, true);
}

void PetCareSystem::CheckForPettingNotifier() {
    // The same condition as in TryStartPettingOnboarding, so the badge appears only when opening
    // the feeding panel would start the petting hint.
    if (FlowState() == EPetOnboardingFlowState::FeedingTutorialDone &&
        !SaveGameSystem::Data().isKittyPettingOnboardingComplete)
        NotifierController::AddNotifier(FeedTheKittyCategory, std::string(PettingOnboardingNotifierId));
}

// --- Handlers.

void PetCareSystem::OnCatFirstMove(int) {
    if (FlowState() != EPetOnboardingFlowState::None) CloseHudPanel({}, {}, 0);
}

void PetCareSystem::OnGameLevelSceneLoadingFinish(int levelIndex) {
    if (FlowState() == EPetOnboardingFlowState::None) return;
    if (!_isMainUIInProgressOfOpeningForTheFirstTime) OpenHudPanel();
    // The introduction is queued only between the rescue and the end of the feeding tutorial, so
    // it can come again in later levels until that tutorial is done.
    if (levelIndex >= _database.KittyRescueLevelNum && FlowState() == EPetOnboardingFlowState::KittyRescued &&
        _uiManager)
        _uiManager->AddIntroductionToStartQueue();
}

void PetCareSystem::HandleOnFeedingEnd() {
    // Stands before the return below, so the badge is updated even without a feedback config.
    CheckForPettingNotifier();
    if (!_feedbackConfig) return;
    Feedback::Play(_feedbackConfig->fastWindSound);
    if (GetCurrentAvatarState() == EPetState::VeryHappy) {
        PlayAfter(0.3f, _feedbackConfig->purrSound);
        PlayAfter(0.3f, _feedbackConfig->yaySound);
    }
}

void PetCareSystem::PlayAfter(float seconds, Velmor::Audio::Sfx sfx) {
    // The sound is captured by value because the timer fires after this call has returned, when a
    // reference to the parameter would no longer be valid.
    Tween::Timer(*this, seconds).RealTime().OnComplete(this, [sfx] { Feedback::Play(sfx); });
}

void PetCareSystem::HandleFeedingPanelShow() {
    SetPetDirty(_database.DirtynessValue);
    UpdatePetState();
}

void PetCareSystem::HandlePlayTimeButtonPress() {
    SaveGameSystem::Data().isPlaytimeOnboardingComplete = true;
    SaveGameSystem::Save();
    // The onboarding is marked done on any press, but the state changes only once the feeding
    // tutorial is over. The second test keeps a repeated press from raising the state event again
    // while the kitten is playing.
    if (FlowState() == EPetOnboardingFlowState::FeedingTutorialDone && _currentPetState != EPetState::Playing)
        SetPetState(EPetState::Playing);
}

void PetCareSystem::HandleCustomizationPanelOpen() {
    // Pauses both decay ticks, which would otherwise reckon from the display values and save the
    // result.
    _isCustomizationPanelOpen = true;
    // The real values must be kept before they are overwritten below. With happiness 0.4 and
    // dirtiness 0.7, the panel shows 1 and 0, and closing it puts 0.4 and 0.7 back.
    _cachedDirtiness = _database.DirtynessValue;
    _cachedHappiness = _database.HappinessValue;
    // The wardrobe shows the kitten clean and glad; the file keeps the real values meanwhile.
    _database.HoldSavedValues(_cachedHappiness, _cachedDirtiness);
    _database.SetDirtynessValue(0, false);
    _database.SetHappinessValue(1, false);
    UpdatePetState();
}

void PetCareSystem::HandleCustomizationPanelClose() {
    _isCustomizationPanelOpen = false;
    // The hold ends before the real values return, and both are set without asking for a save. The
    // mood is worked out last, from the restored happiness.
    _database.ReleaseSavedValues();
    _database.SetHappinessValue(_cachedHappiness, false);
    _database.SetDirtynessValue(_cachedDirtiness, false);
    UpdatePetState();
}

void PetCareSystem::HandleCustomizationSelected() {
    SetPetState(EPetState::DressUpPosing);
}

}
