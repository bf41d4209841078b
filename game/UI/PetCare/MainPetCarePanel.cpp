/*
 * Runs the kitten's care page: presses go out as PetCareEvents, purchases or an advert, and the
 * events that come back drive the happiness bar, the heart meter, the particles and the buttons.
 * SetBar holds the value on show and SetFeedButtons settles which feed button appears, so most
 * handlers end in one or both. Feeding, brushing and playing switch the actions off through the
 * Disable methods, and their closing events switch them on again. The flags for petting, brushing
 * and a running completion decide which input counts and what a close must end. OnEnable resets
 * what a close cut short, and OnDisable stops the routines and tweens.
 */
#include "game/UI/PetCare/MainPetCarePanel.h"

#include "engine/Animation/Tween.h"
#include "engine/Core/Log.h"
#include "engine/Core/Math/Random.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Events/UIEvents.h"
#include "game/Core/Signals/ScreenSignals.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/UI/PetCare/CareActionButtons.h"
#include "game/UI/PetCare/PetCareOffers.h"
#include "game/UI/PetCare/PetFeedingEffects.h"
#include "game/UI/PetCare/PetFoodBagUI.h"
#include "game/UI/PetCare/Wardrobe/WardrobeScreens.h"

#include <cmath>
#include <numbers>

namespace Ostrand::PetCare {

using namespace Engine;
using Consumable = PetCareDataBase::EConsumable;
using Core::SaveGameSystem;
using Velmor::Core::SignalBus;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(MainPetCarePanel, UI::UIGroup);

namespace {

// Many parts of the page are optional in content, and an empty reference is passed over.
void ShowPanelPart(const Ref<Entity>& entity, bool isActive) {
    if (entity) entity->SetActive(isActive);
}

/// How far a punch has thrown its target at `t`, from 0 to 1: `swings` half-swings that die away, those back past the
/// start by `elasticity` of those out.
float PunchAt(float t, int swings, float elasticity) {
    // With 10 swings and an elasticity of 1, t = 0.05 gives 1 * 0.95 = 0.95 and t = 0.15 gives -1
    // * 0.85 = -0.85. At t = 1 the last factor is 0, so the target ends where it began.
    const float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(swings) * t);
    return (swing < 0 ? swing * elasticity : swing) * (1 - t);
}

}

void MainPetCarePanel::Describe(TypeBuilder<MainPetCarePanel>& type) {
    type.Base<UIGroup>()
        .Field("_btnNext", &MainPetCarePanel::_btnNext)
        .Field("_goTxtTitle", &MainPetCarePanel::_goTxtTitle)
        .Field("happinessBarParent", &MainPetCarePanel::happinessBarParent)
        .Field("hiddenInWardrobe", &MainPetCarePanel::hiddenInWardrobe)
        .Field("happinessBarFill", &MainPetCarePanel::happinessBarFill)
        .Field("happinessBarLock", &MainPetCarePanel::happinessBarLock)
        .Field("needsText", &MainPetCarePanel::needsText)
        .Field("needsOneBag", &MainPetCarePanel::needsOneBag)
        .Field("needsBags", &MainPetCarePanel::needsBags)
        .Field("_btnFeed", &MainPetCarePanel::_btnFeed)
        .Field("careActionButtonsController", &MainPetCarePanel::careActionButtonsController)
        .Field("petCareCustomizeButtonView", &MainPetCarePanel::petCareCustomizeButtonView)
        .Field("_kittyFoodBagUI", &MainPetCarePanel::_kittyFoodBagUI)
        .Field("attractorHeartsParticle", &MainPetCarePanel::attractorHeartsParticle)
        .Field("attractorHeartsBurstParticle", &MainPetCarePanel::attractorHeartsBurstParticle)
        .Field("pettingCompleteHeartParticle", &MainPetCarePanel::pettingCompleteHeartParticle)
        .Field("pettingCompleteBurstParticle", &MainPetCarePanel::pettingCompleteBurstParticle)
        .Field("kittyCareCleanCatFloatingText", &MainPetCarePanel::kittyCareCleanCatFloatingText)
        .Field("brushingTutorial", &MainPetCarePanel::brushingTutorial)
        .Field("playTimeTutorial", &MainPetCarePanel::playTimeTutorial)
        .Field("pettingHandGo", &MainPetCarePanel::pettingHandGo)
        .Field("petMeTextGo", &MainPetCarePanel::petMeTextGo)
        .Field("pettingHeartGo", &MainPetCarePanel::pettingHeartGo)
        .Field("pettingHeartFillImage", &MainPetCarePanel::pettingHeartFillImage)
        .Field("pettingInputZone", &MainPetCarePanel::pettingInputZone)
        .Field("petCareOffersHelper", &MainPetCarePanel::petCareOffersHelper)
        .Field("petCareIapPopupHelper", &MainPetCarePanel::petCareIapPopupHelper)
        .Field("_heart", &MainPetCarePanel::_heart)
        .Field("_flyingEmojiPrefab", &MainPetCarePanel::_flyingEmojiPrefab)
        .Field("_flyingEmojiSpawnPosList", &MainPetCarePanel::_flyingEmojiSpawnPosList)
        .Field("_flyingEmojiCreationMaxTime", &MainPetCarePanel::_flyingEmojiCreationMaxTime)
        .Field("_kittyEatingDuration", &MainPetCarePanel::_kittyEatingDuration);
}

PetCareSystem& MainPetCarePanel::System() const {
    return *SystemProvider::Get<PetCareSystem>();
}

// Runs on real time, so a slowed or paused game clock does not hold the action back. No handle is
// kept here, so an action must read the state it needs when it runs, not when it was queued.
void MainPetCarePanel::After(float seconds, std::function<void()> action) {
    Tween::Timer(*this, seconds).RealTime().OnComplete(this, std::move(action));
}

// The close button and the four care buttons must be assigned in content; the wardrobe button may
// be missing.
void MainPetCarePanel::OnCreate() {
    UIGroup::OnCreate();
    _btnNext->OnClick.Subscribe(this, &MainPetCarePanel::HandleClose);
    CareActionButtonsController& buttons = *careActionButtonsController;
    buttons.FeedButtonRewarded().AssignButtonClickListener([this] { HandleRewardedFeed(); });
    buttons.FeedButton().AssignButtonClickListener([this] { HandleFeed(); });
    buttons.PlayButton().AssignButtonClickListener([this] { HandlePlay(); });
    buttons.BrushButton().AssignButtonClickListener([this] { HandleBrush(); });
    if (petCareCustomizeButtonView)
        petCareCustomizeButtonView->AssignButtonClickListener([this] { HandleCustomize(); });
}

// The subscriptions are made once and not at each enable, which would add them again whenever the
// page opens.
void MainPetCarePanel::OnFirstFrame() {
    PetCareEvents::OnFoodBagCountChange.Subscribe(this, [this](int) {
        SetFeedButtons();
        UpdateFoodBagUIs();
    });
    // Jumps straight to the system's value. While a bar run is under way, its next frame writes
    // over this.
    PetCareEvents::OnHappinessValueChange.Subscribe(this, [this](float, float) { SetBar(System().HappinessValue()); });
    PetCareEvents::OnFeedingStart.Subscribe(this, &MainPetCarePanel::StartFeedingUI);
    PetCareEvents::OnFeedingEnd.Subscribe(this, &MainPetCarePanel::HandleEatingFinished);
    PetCareEvents::OnPetInputPress.Subscribe(this, &MainPetCarePanel::HandlePetInputPress);
    PetCareEvents::OnPetInputRelease.Subscribe(this, &MainPetCarePanel::HandlePetInputRelease);
    PetCareEvents::OnPettingComplete.Subscribe(this, &MainPetCarePanel::HandlePettingComplete);
    PetCareEvents::OnUpdatePettingHeartFill.Subscribe(this, [this](float fill) {
        if (pettingHeartFillImage) pettingHeartFillImage->SetFillAmount(fill);
    });
    // Raises the meter by a share after a delay. The fill is read when the delay is over, not when
    // the event came, so changes in between count. A fill of 0.9 raised by 0.25 stops at 1.
    PetCareEvents::OnLerpIncreasePettingHeartFill.Subscribe(this, [this](float amount, float delay) {
        if (amount < 0) return Log::Error("Cannot increase fill by a negative amount: {}", amount);
        After(delay, [this, amount] {
            if (!pettingHeartFillImage) return;
            const float to = Math::Clamp01(pettingHeartFillImage->FillAmount() + amount);
            // An earlier rise still running would go on setting the fill towards its own target.
            _meterTween.Kill();
            _meterTween = Tween::To(*pettingHeartFillImage, &Image::FillAmount, &Image::SetFillAmount, to, 0.2f);
            BumpPetHeartGo();
        });
    });
    // Naming the kitten unlocks the happiness bar.
    PetCareEvents::OnKittyNameSet.Subscribe(this, [this](const std::string&) {
        ShowPanelPart(happinessBarLock, false);
        SetFeedButtons();
    });
    // Strokes must not reach the kitten during the feeding lesson or under the naming panel, so
    // the input zone is off for both.
    PetCareEvents::OnFeedingOnboardingStart.Subscribe(this, [this] { SetPettingZone(false); });
    PetCareEvents::OnFeedingOnboardingEnd.Subscribe(this, [this] { SetPettingZone(true); });
    PetCareEvents::OnKittyNamingPanelOpen.Subscribe(this, [this] { SetPettingZone(false); });
    PetCareEvents::OnKittyNamingPanelClose.Subscribe(this, [this] { SetPettingZone(true); });
    PetCareEvents::OnPettingOnboardingStart.Subscribe(this, [this] {
        _isPettingTutorialInProgress = true;
        SetPettingHint(true);
    });
    // The result's delay lengthens the fill here: with a delay of 2 the bar starts at once and
    // takes 3.5 s. After playtime the delay comes before the fill instead.
    PetCareEvents::OnBrushComplete.Subscribe(this, [this](const PettingResult& result) {
        StreamHearts(false);
        PlayCompletionEffects();
        SetMeter(false);
        RunBar(System().HappinessValue(), result.FinalHappiness, result.DelayAfterComplete + 1.5f, 0);
    });
    // The brushing flag lasts until the closing animations are over, so a close during them still
    // raises OnBrushStop.
    PetCareEvents::OnBrushAnimationsDone.Subscribe(this, [this] {
        _isBrushing = false;
        EnablePetCareActions();
    });
    PetCareEvents::OnBrushStart.Subscribe(this, &MainPetCarePanel::HandleOnBrushStart);
    PetCareEvents::OnBrushStop.Subscribe(this, &MainPetCarePanel::HandleOnBrushStop);
    PetCareEvents::OnPlayStart.Subscribe(this, [this] {
        ShowPanelPart(playTimeTutorial, false);
        SetMeter(true, 0);
    });
    PetCareEvents::OnPlayEnd.Subscribe(this, [this] {
        SetMeter(false);
        // The actions stay off for one more second after the play has ended.
        After(1, [this] {
            _isPlaying = false;
            EnablePetCareActions();
        });
    });
    PetCareEvents::OnPlayAttack.Subscribe(this, &MainPetCarePanel::HandleOnPlayAttack);
    PetCareEvents::OnPlaytimeComplete.Subscribe(this, [this](const PlaytimeResult& result) {
        _isPlaying = false;
        SetMeter(false);
        PlayCompletionEffects();
        // The bar waits out the result's delay and then fills within one second.
        RunBar(System().HappinessValue(), result.FinalHappiness, 1, result.DelayAfterComplete);
        SetFeedButtons();
        EnablePetCareActions();
    });
    PetCareEvents::OnCustomizationPanelOpen.Subscribe(this, &MainPetCarePanel::HandleOnPetCustomizePanelOpen);
    PetCareEvents::OnCustomizationPanelClose.Subscribe(this, &MainPetCarePanel::HandleOnPetCustomizePanelClose);
    // The brush button's body depends on whether the kitten is dirty, and switching it on makes it
    // work out its look again.
    PetCareEvents::OnDirtinessValueChanged.Subscribe(
        this, [this](float, float) { careActionButtonsController->BrushButton().SetButtonInteractable(true); });
    EnablePetCareActions();
}

void MainPetCarePanel::Show() {
    UIGroup::Show();
    SetBar(System().HappinessValue());
    // The lock stays over the bar until the save says that the naming step has been shown.
    ShowPanelPart(happinessBarLock, !SaveGameSystem::Read().isKittyNamingOnboardingShown);
    SetPettingZone(true);
    SetFeedButtons();
    SetRaycastBlockerActivation(true);
}

void MainPetCarePanel::OnEnable() {
    UIGroup::OnEnable();
    const PetCareSystem& system = System();
    // Judged when the page opens, before any meal, because the meal itself can carry the flow past
    // the feeding lesson. HandleEatingFinished uses the answer to decide whether petting is taught
    // next.
    _shouldShowTutorialAfterFeeding = system.PetOnboardingFlowState() < EPetOnboardingFlowState::FeedingTutorialDone;
    // Whatever a close cut short starts afresh.
    _isPettingCompletionInProgress = false;
    _isPetting = _isBrushing = _isPlaying = false;
    SetMeter(false);
    ShowPanelPart(brushingTutorial, false);
    ShowPanelPart(playTimeTutorial, false);
    EnablePetCareActions();
    UpdateFoodBagUIs();
    SetBar(system.HappinessValue());
    ShowPanelPart(happinessBarLock, false);
    SetFeedButtons();
}

void MainPetCarePanel::OnDisable() {
    _shouldShowTutorialAfterFeeding = false;
    SetPettingZone(false);
    _meterTween.Kill();
    _heartBumpTween.Kill();
    // A routine stopped midway does not reach its last line, which clears
    // _isPettingCompletionInProgress. OnEnable clears it for that reason; left set, it would make
    // the page ignore strokes.
    _happinessBarUpdateRoutine.Stop();
    _emojiRoutine.Stop();
    // A care-item pop-up left open goes with the page.
    if (petCareIapPopupHelper && petCareIapPopupHelper->PetCareShopPopup())
        petCareIapPopupHelper->HandleVisibilityChanged(false);
    UIGroup::OnDisable();
}

// Ends a stroke or a brushing by raising the same events as a lifted finger, so that other
// listeners unwind too. It must run while the flags still tell what is going on, and HandleClose
// therefore calls it before anything else.
void MainPetCarePanel::EndRunningActions() {
    if (_isPetting) PetCareEvents::OnPetInputRelease();
    // A brush that is out goes back, and the kitten's clothes with it, as when the finger lets go early.
    if (_isBrushing) PetCareEvents::OnBrushStop();
    _isPetting = _isBrushing = false;
}

// Below full happiness, two bags give an active feed button and no bags give the advert one in its
// place. At full happiness the plain button shows but is off, except that the petting lesson with
// no bags still offers the advert.
void MainPetCarePanel::SetFeedButtons() {
    const PetCareSystem& system = System();
    const float happiness = system.HappinessValue();
    const int bags = system.CurrentFoodBagCount();
    SetFeedButton(happiness < PetCareSystem::FullHappiness && bags > 0);
    SetFeedRvButton(bags == 0 && (happiness < PetCareSystem::FullHappiness || _isPettingTutorialInProgress));
    // The first meal is the one way on from its lesson, when there is a bag for it.
    _btnNext->GetEntity().SetActive(!system.IsShowingFeedingTutorial() || bags == 0);
    // Follows the bar on show and not the system's value, so the title goes when the moving bar
    // gets there.
    if (_goTxtTitle) _goTxtTitle->SetActive(system.GetAvatarStateFromRatio(_barValue) != EPetState::VeryHappy);
}

void MainPetCarePanel::SetFeedButton(bool isInteractable) {
    _btnFeed->SetInteractable(isInteractable);
    Log::Info("Feed Button interactable: {}", isInteractable ? "True" : "False");
}

// The plain and the advert feed button share one place: showing either hides the other.
void MainPetCarePanel::SetFeedRvButton(bool isShown) {
    careActionButtonsController->FeedButtonRewarded().GetEntity().SetActive(isShown);
    _btnFeed->GetEntity().SetActive(!isShown);
}

// Lets the page be used again after a meal, a brushing, a game or the wardrobe. The wardrobe
// button is switched on only if the remote configuration allows it.
void MainPetCarePanel::EnablePetCareActions() {
    if (petCareCustomizeButtonView && System().RemoteConfigDataProvider().IsCustomizationEnabled())
        petCareCustomizeButtonView->SetButtonInteractable(true);
    if (petCareOffersHelper) petCareOffersHelper->EnableOfferButton();
    SetPettingZone(true);
    careActionButtonsController->SetActionButtonsInteractable(true);
    // Comes last because it also weighs happiness, which the controller leaves out when it
    // switches the feed button by bags alone.
    SetFeedButtons();
}

// Greys the actions out but leaves the close button and the choice between the two feed buttons as
// they are. DisableAllButtons goes further and hides the close button.
void MainPetCarePanel::DisablePetCareActions() {
    if (petCareCustomizeButtonView) petCareCustomizeButtonView->SetButtonInteractable(false);
    if (petCareOffersHelper) petCareOffersHelper->DisableOfferButton();
    SetPettingZone(false);
    careActionButtonsController->SetActionButtonsInteractable(false);
}

void MainPetCarePanel::DisableAllButtons() {
    if (petCareCustomizeButtonView) petCareCustomizeButtonView->SetButtonInteractable(false);
    if (petCareOffersHelper) petCareOffersHelper->DisableOfferButton();
    SetFeedButton(false);
    _btnNext->GetEntity().SetActive(false);
    // Hiding the advert button brings the plain one back into view, switched off two lines above.
    SetFeedRvButton(false);
}

void MainPetCarePanel::UpdateFoodBagUIs() {
    if (_kittyFoodBagUI) _kittyFoodBagUI->UpdateNum();
}

// Bumps come close together while the meter rises. The old one is killed and the scale put back to
// 1, or a new bump would start from a half-swung heart.
void MainPetCarePanel::BumpPetHeartGo() {
    if (!pettingHeartGo) return;
    if (_heartBumpTween.IsPlaying()) _heartBumpTween.Kill();
    Transform& heart = pettingHeartGo->GetTransform();
    heart.SetLocalScale(Vec3(1));
    // A throw of 0.95 scales the heart to 1.19 and one of -0.85 to 0.83, ten half-swings in 0.15
    // s.
    _heartBumpTween =
        Tween::Custom(
            heart, 0.15f,
            [&heart] { return [&heart](float t) { heart.SetLocalScale(Vec3(1 + 0.2f * PunchAt(t, 10, 1))); }; })
            .Ease(EEase::OutQuad)
            .OnComplete(&heart, [&heart] { heart.SetLocalScale(Vec3(1)); });
}

// The one place where _barValue is set, clamped so that 1.2 fills the bar as 1 does. The title and
// the needs text are brought along, so they keep step with a moving bar.
void MainPetCarePanel::SetBar(float value) {
    _barValue = Math::Clamp01(value);
    if (happinessBarFill) happinessBarFill->SetFillAmount(_barValue);
    if (_goTxtTitle) _goTxtTitle->SetActive(System().GetAvatarStateFromRatio(_barValue) != EPetState::VeryHappy);
    ShowNeeds();
}

void MainPetCarePanel::ShowNeeds() {
    if (!needsText) return;
    const int bags = System().FoodBagsToNextMood(_barValue);
    // The bar can move every frame, but the text is touched only when the number of bags changes.
    // The exchange stores the new number in the same step.
    if (std::exchange(_shownNeedBags, bags) == bags) return;
    needsText->GetEntity().SetActive(bags > 0);
    // One bag has a text key of its own, and other counts share the second key with the number
    // filled in. At 0 the text is hidden.
    if (bags > 0) needsText->SetKey(bags == 1 ? needsOneBag : needsBags, {{"bags", bags}});
}

// The fill is set even as the meter hides, so an old level does not flash up when it next appears.
void MainPetCarePanel::SetMeter(bool isShown, float fill) {
    ShowPanelPart(pettingHeartGo, isShown);
    if (pettingHeartFillImage) pettingHeartFillImage->SetFillAmount(fill);
}

// A request to switch the zone on is refused during the feeding lesson, so callers may ask without
// checking for it.
void MainPetCarePanel::SetPettingZone(bool isOn) {
    ShowPanelPart(pettingInputZone, isOn && !System().IsShowingFeedingTutorial());
}

void MainPetCarePanel::SetPettingHint(bool isShown) {
    ShowPanelPart(pettingHandGo, isShown);
    ShowPanelPart(petMeTextGo, isShown);
}

// The exchange lets the lesson be completed once, and later calls return at once. The flag is
// already down when SetFeedButtons runs, which would otherwise go on offering the advert at full
// happiness.
void MainPetCarePanel::EndPettingHint() {
    if (!std::exchange(_isPettingTutorialInProgress, false)) return;
    SetPettingHint(false);
    System().CompletePettingOnboarding();
    SetFeedButtons();
}

// --- Presses.

void MainPetCarePanel::HandleFeed() {
    // False marks a meal from the bags; the advert path raises the same event with true.
    PetCareEvents::OnFeedingButtonPress(false);
}

void MainPetCarePanel::HandleRewardedFeed() {
    const EPetState state = System().CurrentPetState();
    // No advert starts while the kitten is eating or being petted.
    if (state == EPetState::Eating || state == EPetState::Petting) return;
    Ads::AdsHelper::ShowRewardedVideo(this, Ads::AdsHelper::AdPlacement_FeedTheKittyFoodRv, [this] {
        // The food is handed over before the feeding is announced, so listeners to the press find
        // it there.
        System().SetFoodFromAdvert();
        PetCareEvents::OnFeedingButtonPress(true);
    });
}

// A press with no brush goes to buying and ends there, so a brush bought that way waits for the
// next press. A clean kitten gets the floating text, and no brushing starts.
void MainPetCarePanel::HandleBrush() {
    PetCareSystem& system = System();
    if (system.CurrentBrushCount() == 0) return HandleConsumableEmpty(Consumable::Brush);
    if (!system.IsCatDirty()) {
        if (kittyCareCleanCatFloatingText) kittyCareCleanCatFloatingText->PlayFloatingText();
        return;
    }
    // Off before the curtain moves, so that a second press cannot start another brushing while it
    // closes.
    DisablePetCareActions();
    SetPettingHint(false);
    SignalBus<Core::StartCurtainAnimationSignal>::Dispatch(
        {.CloseCallback =
             [self = Ref(this)] {
                 // The page may be closed or destroyed before the curtain has shut, and then the
                 // brushing must not start.
                 if (!self || !self->GetEntity().IsActive()) return;
                 // Set when the brushing really begins; a close before the curtain has shut thus
                 // raises no OnBrushStop.
                 self->_isBrushing = true;
                 PetCareEvents::OnBrushButtonClicked();
                 if (!SaveGameSystem::Read().isBrushingOnboardingComplete) ShowPanelPart(self->brushingTutorial, true);
             },
         .OpenCallback = {}});
}

void MainPetCarePanel::HandlePlay() {
    PetCareSystem& system = System();
    if (system.CurrentLaserCount() == 0) return HandleConsumableEmpty(Consumable::Laser);
    // Read before the press event goes out, because the play that it starts can mark the lesson as
    // done. OnPlayStart takes the tutorial away again.
    if (!SaveGameSystem::Read().isPlaytimeOnboardingComplete) ShowPanelPart(playTimeTutorial, true);
    _isPlaying = true;
    PetCareEvents::OnPlayTimeButtonPress();
    DisablePetCareActions();
    SetPettingHint(false);
}

void MainPetCarePanel::HandleCustomize() {
    // The wardrobe opens behind the closed curtain, so the change of view is not seen.
    SignalBus<Core::StartCurtainAnimationSignal>::Dispatch(
        {.CloseCallback = [] { PetCareEvents::OnCustomizationButtonClick(); }, .OpenCallback = {}});
}

void MainPetCarePanel::HandleOnPetCustomizePanelOpen() {
    // The hint is hidden but its flag stays set, which is how closing the wardrobe knows to bring
    // it back.
    if (_isPettingTutorialInProgress) SetPettingHint(false);
    DisablePetCareActions();
    SetPettingZone(false);
    // The bar and the hiddenInWardrobe parts make room for the wardrobe, and the close handler
    // shows the same set again.
    ShowPanelPart(happinessBarParent, false);
    for (const Ref<Entity>& shown : hiddenInWardrobe) ShowPanelPart(shown, false);
    _btnNext->GetEntity().SetActive(false);
}

void MainPetCarePanel::HandleOnPetCustomizePanelClose() {
    if (_isPettingTutorialInProgress) SetPettingHint(true);
    EnablePetCareActions();
    SetPettingZone(true);
    ShowPanelPart(happinessBarParent, true);
    for (const Ref<Entity>& shown : hiddenInWardrobe) ShowPanelPart(shown, true);
    _btnNext->GetEntity().SetActive(true);
}

// Tries coins first and opens the store pop-up when they do not buy one. Food returns before any
// purchase, since running out of bags is handled by the advert button.
void MainPetCarePanel::HandleConsumableEmpty(Consumable type) {
    if (type == Consumable::Food || System().BuyWithCoins(type)) return;
    Log::Info("Open Popup from {}", type == Consumable::Brush ? "Brush" : "Laser");
    if (petCareIapPopupHelper) petCareIapPopupHelper->HandleVisibilityChanged(true);
}

// Running strokes and brushings end first, while the page is still open and its own handlers can
// answer. The hide event follows, and then the page closes.
void MainPetCarePanel::HandleClose() {
    EndRunningActions();
    PetCareEvents::OnPetCarePanelHide();
    CloseNow();
    _happinessBarUpdateRoutine.Stop();
    _shouldShowTutorialAfterFeeding = false;
    Velmor::Tracking::Track::Automatic(Tracking::EventIds::QM00088);
    Core::UIEvents::OnTutorialsShow();
}

// --- What the kitten does.

void MainPetCarePanel::StartFeedingUI(const FeedingData& data) {
    // A fresh order for each meal, so the faces do not take up where the last one stopped.
    ShuffleEmojiSpawnPoints();
    SetPettingZone(false);
    _emojiRoutine.Stop();
    _emojiRoutine = Run(SpawnFlyingEmojis());
    // The wardrobe and the pet pack stay away until the meal is eaten: opened over it, they would lie under its faces.
    DisableAllButtons();
    careActionButtonsController->SetActionButtonsInteractable(false);
    // The bar waits 1.5 s and then rises over the time the kitten eats.
    RunBar(data.StartingHappiness, data.FinalHappiness, _kittyEatingDuration, 1.5f);
    // Called for what shows: the close button and the choice of feed button. It may also switch
    // feeding on while bags remain, so the next line must come after it to keep a second meal from
    // starting.
    SetFeedButtons();
    SetFeedButton(false);
}

void MainPetCarePanel::HandleEatingFinished() {
    if (_shouldShowTutorialAfterFeeding) {
        // Set before EnablePetCareActions below, whose call to SetFeedButtons takes the petting
        // lesson into account.
        _isPettingTutorialInProgress = true;
        SetPettingHint(true);
    }
    // Settles the bar on the system's value, wherever its own run has got to.
    SetBar(System().HappinessValue());
    _emojiRoutine.Stop();
    if (_heart && System().GetAvatarStateFromRatio(System().HappinessValue()) == EPetState::VeryHappy)
        _heart->ComeAndGo();
    EnablePetCareActions();
    System().UpdatePetState();
}

// While the kitten eats, a face flies up from one spawn point after another, every point once before any twice.
Routine MainPetCarePanel::SpawnFlyingEmojis() {
    if (!_flyingEmojiPrefab || _flyingEmojiSpawnPosList.empty()) co_return;
    // The first face comes after one full interval, not at once: with an interval of 0.5 they
    // appear at about 0.5 s, 1 s and so on. The frame wait sits in the loop header, so each
    // continue below still yields. The loop has no end of its own and runs until the routine is
    // stopped.
    for (float timer = _flyingEmojiCreationMaxTime;; co_await NextFrame()) {
        timer -= Time::Delta();
        if (timer > 0) continue;
        timer = _flyingEmojiCreationMaxTime;
        // Once the points are used up a new order is drawn, so the last point of one round can
        // also be the first of the next.
        if (_flyingEmojiSpawnPosShuffledList.empty()) ShuffleEmojiSpawnPoints();
        const Ref<Entity> point = _flyingEmojiSpawnPosShuffledList.front();
        _flyingEmojiSpawnPosShuffledList.erase(_flyingEmojiSpawnPosShuffledList.begin());
        // A point that no longer exists uses up its turn, and no face appears for that interval.
        if (!point) continue;
        PetFlyingEmoji& emoji = Instantiate(*_flyingEmojiPrefab, point);
        emoji.GetEntity().SetActive(true);
        Transform& transform = emoji.GetTransform();
        // The face is placed exactly on its point, whatever offset, turn or scale the prefab
        // carries.
        transform.SetLocalPosition(Vec3(0));
        transform.SetLocalRotation(Quat(1, 0, 0, 0));
        transform.SetLocalScale(Vec3(1));
    }
}

// Draws from a copy without putting back: of three points, the first pick is among 3, the next
// among 2, and the last is left over. The list from content keeps its order.
void MainPetCarePanel::ShuffleEmojiSpawnPoints() {
    _flyingEmojiSpawnPosShuffledList.clear();
    std::vector<Ref<Entity>> points = _flyingEmojiSpawnPosList;
    while (!points.empty()) {
        const auto picked = points.begin() + std::ptrdiff_t(Random::Shared().Index(points.size()));
        _flyingEmojiSpawnPosShuffledList.push_back(*picked);
        points.erase(picked);
    }
}

// While a completed petting is still filling the bar, new strokes are ignored, or they would bring
// the emptied meter back over it.
void MainPetCarePanel::HandlePetInputPress() {
    if (_isPettingCompletionInProgress) return;
    _isPetting = true;
    StreamHearts(true);
    SetMeter(true, 0);
    if (_isPettingTutorialInProgress) SetPettingHint(false);
}

// Lifting the finger after a completion is ignored too, as the completion has already put
// everything away. Let go early during the lesson, the hint returns, because the lesson is not yet
// done.
void MainPetCarePanel::HandlePetInputRelease() {
    if (_isPettingCompletionInProgress) return;
    _isPetting = false;
    if (_isPettingTutorialInProgress) SetPettingHint(true);
    StreamHearts(false);
    // Hearts already on their way are removed as well, since this stroke earned nothing.
    if (attractorHeartsParticle) attractorHeartsParticle->Clear();
    SetMeter(false);
}

void MainPetCarePanel::HandlePettingComplete(const PettingResult& result) {
    // Ends the lesson before SetFeedButtons below reads its flag.
    EndPettingHint();
    _isPetting = false;
    StreamHearts(false);
    SetMeter(false);
    PlayCompletionEffects();
    // Must be set before the bar runs, because the routine clears it at its end.
    _isPettingCompletionInProgress = true;
    RunBar(result.StartingHappiness, result.FinalHappiness, result.DelayAfterComplete, 0);
    SetFeedButtons();
}

void MainPetCarePanel::HandleOnBrushStart() {
    ShowPanelPart(brushingTutorial, false);
    SetMeter(true, 0);
    StreamHearts(true);
}

// The actions return after 1.5 s. The brushing flag is left alone here and is cleared by
// OnBrushAnimationsDone or EndRunningActions.
void MainPetCarePanel::HandleOnBrushStop() {
    SetMeter(false);
    StreamHearts(false);
    After(1.5f, [this] { EnablePetCareActions(); });
}

void MainPetCarePanel::HandleOnPlayAttack() {
    if (attractorHeartsBurstParticle) attractorHeartsBurstParticle->Play();
}

void MainPetCarePanel::StreamHearts(bool isStreaming) {
    if (!attractorHeartsParticle) return;
    isStreaming ? attractorHeartsParticle->Play() : attractorHeartsParticle->Stop();
}

void MainPetCarePanel::PlayCompletionEffects() {
    for (const Ref<UiParticles>& effect : {pettingCompleteHeartParticle, pettingCompleteBurstParticle})
        if (effect) effect->Play();
}

// One run at a time: two routines would both set the bar each frame and make it flicker between
// them. The new run begins at its own initial value, not where the stopped one left the bar.
void MainPetCarePanel::RunBar(float initial, float final, float timeToFill, float initialDelay) {
    _happinessBarUpdateRoutine.Stop();
    _happinessBarUpdateRoutine = Run(UpdateHappinessBarContinuous(initial, final, timeToFill, initialDelay));
}

Routine MainPetCarePanel::UpdateHappinessBarContinuous(float initial, float final, float timeToFill,
                                                       float initialDelay) {
    const float finalClamped = Math::Clamp01(final);
    co_await Seconds(initialDelay);
    // From 0.4 to 0.8 over 2 s, the bar stands at 0.4 + 0.4 * 0.25 = 0.5 after half a second. A
    // time of 0 skips the loop, and with it the division, so the bar goes straight to its end.
    for (float elapsed = 0; elapsed < timeToFill;) {
        elapsed += Time::Delta();
        SetBar(initial + (finalClamped - initial) * Math::Clamp01(elapsed / timeToFill));
        co_await NextFrame();
    }
    // Compares the value as it was passed in, before clamping. A run that is stopped or replaced
    // does not get here and raises no event.
    if (final >= PetCareSystem::FullHappiness) PetCareEvents::OnKittyHappinessFull();
    SetBar(finalClamped);
    // From here on strokes count again after a completed petting.
    _isPettingCompletionInProgress = false;
}

}
