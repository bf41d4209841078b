/*
 * Runs the four ways of caring for the kitten: feeding, brushing, petting and playing. Each
 * manager subscribes to input events in its constructor, moves the pet's state through
 * PetCareSystem, and on completion announces the happiness before and after, then stores the new
 * value. Feeding settles its numbers at once, brushing and petting run a tween that must reach its
 * full duration, and playing is a chain of timed attacks. Flags on the managers block new input
 * between completion and reset. Brushes and lasers are used up only on completion, so an activity
 * broken off early costs none.
 */
#include "game/Systems/PetCareSystem/PetCareManagers.h"

#include "engine/Core/Math/Random.h"
#include "framework/Audio/AudioManager.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Signals/QuestSignals.h"
#include "game/Core/Signals/ScreenSignals.h"
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "platform/IHaptics.h"
#include "platform/Services.h"

#include <cmath>

namespace Ostrand::PetCare {

using namespace Engine;
using Consumable = PetCareDataBase::EConsumable;
using Core::SaveGameSystem;
using Velmor::Audio::AudioManager;
using Velmor::Audio::Sfx;
using Velmor::Core::SignalBus;

namespace Feedback {

void Play(const Sfx& sfx) {
    // Stays silent when there is no audio manager or the sound is not set, so callers need not
    // check either.
    if (const Ref<AudioManager> audio = AudioManager::Instance(); audio && sfx.IsValid()) audio->PlaySfx(sfx);
}

void PlayAtRandom(const std::vector<Sfx>& choices) {
    if (const Ref<AudioManager> audio = AudioManager::Instance(); audio && !choices.empty())
        audio->PlaySfxAtRandom(choices);
}

void Stop(const Sfx& sfx) {
    if (const Ref<AudioManager> audio = AudioManager::Instance(); audio && sfx.IsValid()) audio->StopSfx(sfx);
}

void SoftImpact() {
    // Does nothing where the platform offers no haptics service.
    if (const auto haptics = Platform::Services::Find<Platform::IHaptics>())
        haptics->Play(Platform::EHapticPreset::SoftImpact);
}

}

namespace {

/// The gain of the `count`th use in this run: the remote list's, and a little after it runs out.
float GainOfUse(const std::vector<float>& gains, int count) {
    constexpr float LaterGain = 0.01f;
    // The count starts at 1. With gains of 0.05, 0.03 and 0.01, use 1 gives 0.05, use 3 gives 0.01
    // and use 4 falls to LaterGain; a count of 0 also gives LaterGain rather than index before the
    // list.
    return count >= 1 && static_cast<size_t>(count) <= gains.size() ? gains[count - 1] : LaterGain;
}

Tween RealTimer(const Object& owner, float seconds) {
    return Tween::Timer(owner, seconds).RealTime();
}

}

// --- Feeding.

FeedingManager::FeedingManager(PetCareSystem& system)
    : _petCareSystem(system), _happinessIncreasePerBag(system.RemoteConfigDataProvider().HappinessPerFood()) {
    // The gain per bag was copied during construction, so a remote value that changes later does
    // not reach this manager. The provider keeps it above zero, which CalculateBagsToFeed relies
    // on.
    PetCareEvents::OnFeedingButtonPress.Subscribe(this, &FeedingManager::TryStartFeeding);
    PetCareEvents::OnFeedingEnd.Subscribe(this, &FeedingManager::OnFinishEating);
}

bool FeedingManager::CanStartFeeding() const {
    // Eating is refused so that a second press cannot start a meal on top of the first, and
    // Petting so that a meal does not cut into a stroke.
    const EPetState state = _petCareSystem.CurrentPetState();
    return _petCareSystem.CurrentFoodBagCount() > 0 && state != EPetState::Eating && state != EPetState::Petting;
}

int FeedingManager::CalculateBagsToFeed() const {
    const float missing = 1 - _petCareSystem.HappinessValue();
    // Rounds up, so the last bag may be partly wasted. At a happiness of 0.82 and 0.05 a bag, 0.18
    // is missing, which is 3.6 bags and so 4; with 2 held, 2 are used. A full bar gives 0.
    const int needed = static_cast<int>(std::ceil(missing / _happinessIncreasePerBag));
    return std::clamp(needed, 0, _petCareSystem.CurrentFoodBagCount());
}

void FeedingManager::TryStartFeeding(bool isRewarded) {
    if (!CanStartFeeding()) return;
    // This relies on the order of the enum's values: any state before FeedingTutorialDone counts
    // as a first feeding.
    if (_petCareSystem.PetOnboardingFlowState() < EPetOnboardingFlowState::FeedingTutorialDone) {
        _isInitialFeeding = true;
        if (_petCareSystem.IsShowingFeedingTutorial()) {
            _petCareSystem.DisableFeedingOnboardingUI();
            // Saved before the end of the tutorial is announced, so listeners find the flow
            // already at its final state.
            _petCareSystem.Database().SetOnboardingFlowState(EPetOnboardingFlowState::FeedingTutorialDone, true);
            PetCareEvents::OnFeedingOnboardingEnd();
        }
    }
    // The count, the bags used and the starting happiness are all read before anything changes,
    // since both the event and the writes below depend on the old values.
    const int held = _petCareSystem.CurrentFoodBagCount();
    const int used = CalculateBagsToFeed();
    const float start = _petCareSystem.HappinessValue();
    // This can pass 1: four bags from 0.82 give 1.02, and that is what FeedingData carries. The
    // database clamps the values it stores.
    const float final = start + _happinessIncreasePerBag * static_cast<float>(used);
    PetCareEvents::OnFeedingStart(FeedingData(held, isRewarded, start, final));
    _petCareSystem.SetPetState(EPetState::Eating);
    if (const PetCareFeedbackConfig* feedback = _petCareSystem.FeedbackConfig())
        Feedback::PlayAtRandom(feedback->eatingSfx);
    Feedback::SoftImpact();
    // Cannot go negative, because the bags used were clamped to those held.
    _petCareSystem.Database().SetConsumableCount(Consumable::Food, held - used, true);
    _petCareSystem.SetHappinessValueWithoutEvent(final, true);
    SignalBus<Core::FeedTheKittySignal>::Dispatch({});
}

// --- Brushing.

PetBrushingManager::PetBrushingManager(PetCareSystem& system)
    : _petCareSystem(system),
      _customizationSystem(Velmor::Systems::SystemProvider::Get<Customization::CustomizationSystem>()),
      _happinessWhenClean(system.RemoteConfigDataProvider().HappinessValueFullCleaning()),
      _happinessWhenPartialClean(system.RemoteConfigDataProvider().HappinessValuePartialCleaning()) {
    PetCareEvents::OnBrushStart.Subscribe(this, &PetBrushingManager::StartBrushing);
    PetCareEvents::OnBrushStop.Subscribe(this, &PetBrushingManager::StopBrushing);
    PetCareEvents::OnBrushSpawned.Subscribe(this, &PetBrushingManager::OnBrushEnabled);
}

void PetBrushingManager::OnBrushEnabled() {
    // The state changes as soon as the brush appears, before any stroke. What the kitten wears
    // comes off here and goes back on in ResetBrushingAfterCurtain.
    _petCareSystem.SetPetState(EPetState::Brush);
    if (_customizationSystem) _customizationSystem->UnequipCurrentCustomization();
}

void PetBrushingManager::StartBrushing() {
    // Ignores a start while a stroke is running, or after completion until the reset has cleared
    // the flag.
    if (_isBrushingThresholdReached || _brushingTween.IsAlive()) return;
    const float duration = _petCareSystem.BrushingData().brushingDuration;
    // Brushing goes on from the time already reached, at the same speed: with a duration of 3 and
    // 1.2 done, the tween covers the rest in 1.8 seconds.
    const float left = std::max(duration - _brushingTime, 0.0f);
    _brushingTween = Tween::Value(*this, _brushingTime, duration, left,
                                  [this, duration](float time) {
                                      _brushingTime = time;
                                      PetCareEvents::OnUpdatePettingHeartFill(std::clamp(time / duration, 0.0f, 1.0f));
                                  })
                         .Ease(EEase::Linear)
                         .OnComplete(this, &PetBrushingManager::CompleteBrushing);
}

void PetBrushingManager::StopBrushing() {
    _brushingTween.Kill();
    _brushingTween = {};
    // After completion the reset belongs to the timer set in CompleteBrushing, so letting go of
    // the brush then must not bring it forward.
    if (!_isBrushingThresholdReached) ResetBrushingState();
}

void PetBrushingManager::CompleteBrushing() {
    PetCareDataBase& database = _petCareSystem.Database();
    database.AddToConsumableCount(Consumable::Brush, -1, true);
    // Set before the events below, so that a stop arriving from now on leaves the reset alone.
    _isBrushingThresholdReached = true;
    // Chosen before dirtiness is set to 0, or the partial gain would always apply. A dirtiness of
    // 0.7 earns the full value, 0.6 the partial one.
    const float gain = database.DirtynessValue > 0.6f ? _happinessWhenClean : _happinessWhenPartialClean;
    database.SetDirtynessValue(0, true);
    const float start = database.HappinessValue;
    const float delay = _petCareSystem.BrushingData().delayAfterCompletion;
    PetCareEvents::OnBrushComplete(PettingResult{start, start + gain, delay});
    _petCareSystem.SetHappinessValueWithoutEvent(start + gain, true);
    RealTimer(*this, delay).OnComplete(this, &PetBrushingManager::ResetBrushingState);
}

void PetBrushingManager::ResetBrushingState() {
    // The rest of the reset waits for the curtain to close, which keeps the change of state and
    // outfit behind it. The callback tests its Ref before using the manager.
    SignalBus<Core::StartCurtainAnimationSignal>::Dispatch({.CloseCallback =
                                                                [self = Ref(this)] {
                                                                    if (self) self->ResetBrushingAfterCurtain();
                                                                },
                                                            .OpenCallback = {}});
    SaveGameSystem::Data().isBrushingOnboardingComplete = true;
    SaveGameSystem::Save();
}

void PetBrushingManager::ResetBrushingAfterCurtain() {
    _brushingTime = 0;
    // Time may pass before the curtain closes, so a stroke begun meanwhile is ended here along
    // with its progress.
    _brushingTween.Kill();
    _brushingTween = {};
    _isBrushingThresholdReached = false;
    _petCareSystem.SetPetState(EPetState::BrushDone);
    if (_customizationSystem) _customizationSystem->ReequipCurrentCustomization();
    PetCareEvents::OnBrushAnimationsDone();
}

// --- Petting.

PettingManager::PettingManager(PetCareSystem& system, const PettingDataBase& data)
    : _petCareSystem(system), _pettingDuration(data.pettingDuration),
      _delayAfterPettingComplete(data.delayAfterPettingComplete),
      _pettingHappinessValuesPerSession(system.RemoteConfigDataProvider().HappinessValuesPerPet()) {
    PetCareEvents::OnPetInputPress.Subscribe(this, &PettingManager::StartPetting);
    PetCareEvents::OnPetInputRelease.Subscribe(this, &PettingManager::StopPetting);
}

void PettingManager::StartPetting() {
    // As with brushing, a press is ignored while a stroke runs and during the delay after a
    // completed one.
    if (_isPettingThresholdReached || _pettingTween.IsAlive()) return;
    _petCareSystem.SetPetState(EPetState::Petting);
    const float left = std::max(_pettingDuration - _pettingTime, 0.0f);
    _pettingTween =
        Tween::Value(*this, _pettingTime, _pettingDuration, left,
                     [this](float time) {
                         _pettingTime = time;
                         // The flag lets the sound start once, on the first update past the delay,
                         // instead of on each update after it. A short tap therefore makes no
                         // purr.
                         if (time > PurringSoundInitialDelay && !_isPurring) StartPurringSound();
                         PetCareEvents::OnUpdatePettingHeartFill(std::clamp(time / _pettingDuration, 0.0f, 1.0f));
                     })
            .Ease(EEase::Linear)
            .OnComplete(this, &PettingManager::CompletePetting);
}

void PettingManager::StopPetting() {
    _pettingTween.Kill();
    _pettingTween = {};
    // A stroke let go early loses its progress at once, without a curtain. A completed one keeps
    // the Celebrating state until its own timer resets it.
    if (!_isPettingThresholdReached) ResetPettingState();
    if (_isPurring) StopPurringSound();
}

float PettingManager::GetHappinessIncreaseAmount() const {
    return GainOfUse(_pettingHappinessValuesPerSession, _pettingCountInSession);
}

void PettingManager::CompletePetting() {
    _isPettingThresholdReached = true;
    // Counted before the gain is looked up, because GainOfUse expects 1 for the first stroke.
    const int count = ++_pettingCountInSession;
    const float gain = GetHappinessIncreaseAmount();
    const float start = _petCareSystem.HappinessValue();
    PetCareEvents::OnPettingComplete(PettingResult{start, start + gain, _delayAfterPettingComplete});
    _petCareSystem.SetPetState(EPetState::Celebrating);
    _petCareSystem.SetHappinessValueWithoutEvent(start + gain, true);
    // The tap is felt only while the list still has an entry for this stroke: with three gains,
    // the fourth completion has none.
    if (static_cast<size_t>(count) <= _pettingHappinessValuesPerSession.size()) Feedback::SoftImpact();
    // The press may still be held, so the purr is ended here and not left to the release.
    StopPurringSound();
    RealTimer(*this, _delayAfterPettingComplete).OnComplete(this, &PettingManager::ResetPettingState);
    SignalBus<Core::PetTheKittySignal>::Dispatch({});
}

void PettingManager::ResetPettingState() {
    _pettingTime = 0;
    _isPettingThresholdReached = false;
    // Leaves the choice of the next state to PetCareSystem, as happiness may have changed since
    // the stroke began.
    _petCareSystem.UpdatePetState();
}

void PettingManager::StartPurringSound() {
    _isPurring = true;
    if (const PetCareFeedbackConfig* feedback = _petCareSystem.FeedbackConfig()) Feedback::Play(feedback->purrSound);
}

void PettingManager::StopPurringSound() {
    _isPurring = false;
    if (const PetCareFeedbackConfig* feedback = _petCareSystem.FeedbackConfig()) Feedback::Stop(feedback->purrSound);
}

// --- Playtime.

PlaytimeManager::PlaytimeManager(const PlaytimeDataBase& data, PetCareSystem& system)
    : _playtimeDataBase(data), _petCareSystem(system) {
    PetCareEvents::OnPlayTimeButtonPress.Subscribe(this, &PlaytimeManager::HandleOnPlayTimeButtonPress);
    PetCareEvents::OnPlayStart.Subscribe(this, &PlaytimeManager::StartPlaying);
    PetCareEvents::OnPlayEnd.Subscribe(this, &PlaytimeManager::StopPlaytime);
    // Hiding the panel ends the attacks too, so none go on behind a closed panel.
    PetCareEvents::OnPetCarePanelHide.Subscribe(this, &PlaytimeManager::StopPlaytime);
}

void PlaytimeManager::HandleOnPlayTimeButtonPress() {
    // One laser at a time: further presses do nothing until StopPlaytime or the end of a completed
    // play clears the flag.
    if (_isLaserPointerActive) return;
    PetCareEvents::OnLaserPointerSpawn();
    _isLaserPointerActive = true;
}

void PlaytimeManager::StartPlaying() {
    _attackCount = 0;
    // Ends any attack still waiting from an earlier start, so that two chains do not run side by
    // side.
    _attackTween.Kill();
    Attack();
}

void PlaytimeManager::Attack() {
    const int perPlay = _playtimeDataBase.attackCountPerPlay;
    PetCareEvents::OnPlayAttack();
    // Four attacks add 0.25 each. The test also avoids dividing by zero; in that case the whole
    // heart fills, and the check below completes the play on this first attack.
    PetCareEvents::OnLerpIncreasePettingHeartFill(perPlay > 0 ? 1.0f / static_cast<float>(perPlay) : 1.0f, 0.7f);
    ++_attackCount;
    Feedback::SoftImpact();
    if (_attackCount >= perPlay) return CompletePlayTime();
    const float wait =
        Random::Shared().Range(_playtimeDataBase.minAttackIntervalSeconds, _playtimeDataBase.maxAttackIntervalSeconds);
    // Each attack sets up the next. With 4 attacks and waits of 1 to 3 seconds, the last comes 3
    // to 9 seconds after the first.
    _attackTween = RealTimer(*this, wait).OnComplete(this, &PlaytimeManager::Attack);
}

float PlaytimeManager::GetHappinessIncreaseAmount() const {
    // One is added because the counter moves only when the completion timer fires, whereas petting
    // has already counted by the time it asks. The list is read afresh for each play.
    return GainOfUse(_petCareSystem.RemoteConfigDataProvider().HappinessValuesPerPlay(), _playtimeCountInSession + 1);
}

void PlaytimeManager::CompletePlayTime() {
    // The laser is taken and saved now, a second before the happiness is granted.
    _petCareSystem.Database().AddToConsumableCount(Consumable::Laser, -1, true);
    const float start = _petCareSystem.HappinessValue();
    const float final = start + GetHappinessIncreaseAmount();
    // Both values are fixed now and captured by copy, so the event and the stored happiness agree.
    // StopPlaytime does not kill this timer, so closing the panel within the second does not
    // cancel the gain.
    _completeTween = RealTimer(*this, 1).OnComplete(this, [this, start, final] {
        Feedback::SoftImpact();
        PetCareEvents::OnPlaytimeComplete(PlaytimeResult{start, final, 0});
        _petCareSystem.SetHappinessValueWithoutEvent(final, true);
        _attackTween.Kill();
        _isLaserPointerActive = false;
        ++_playtimeCountInSession;
    });
}

void PlaytimeManager::StopPlaytime() {
    _attackTween.Kill();
    // A stopped play keeps no progress; the next one counts its attacks from zero again.
    _attackCount = 0;
    _isLaserPointerActive = false;
}

}
