#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Core/Objects/Object.h"
#include "game/Systems/PetCareSystem/PetCareData.h"

namespace Ostrand::Customization {

class CustomizationSystem;

}

namespace Ostrand::PetCare {

class PetCareSystem;

/// Spends food bags on a meal that brings the kitten as close to full happiness as the bags allow.
class FeedingManager final : public Engine::Object {
public:
    explicit FeedingManager(PetCareSystem& system);

    void TryStartFeeding(bool isRewarded);
    bool CanStartFeeding() const;
    int CalculateBagsToFeed() const;
    void OnFinishEating() { _isInitialFeeding = false; }
    bool IsInitialFeeding() const { return _isInitialFeeding; }

private:
    PetCareSystem& _petCareSystem;
    float _happinessIncreasePerBag;
    bool _isInitialFeeding = false;
};

/// Brushing: a hold over the kitten that, once full, takes a brush and cleans it. A curtain ends it either way.
class PetBrushingManager final : public Engine::Object {
public:
    explicit PetBrushingManager(PetCareSystem& system);

    void OnBrushEnabled();
    void StartBrushing();
    void StopBrushing();
    void CompleteBrushing();
    void ResetBrushingState();
    void ResetBrushingAfterCurtain();
    bool IsBrushing() const { return _brushingTween.IsAlive(); }
    bool IsBrushingThresholdReached() const { return _isBrushingThresholdReached; }

private:
    PetCareSystem& _petCareSystem;
    Engine::Ref<Customization::CustomizationSystem> _customizationSystem;
    float _happinessWhenClean;
    float _happinessWhenPartialClean;
    bool _isBrushingThresholdReached = false;
    Engine::Tween _brushingTween;
    float _brushingTime = 0;
};

/// Petting: a finger held on the kitten until it purrs and celebrates. Each petting of a run gives less.
class PettingManager final : public Engine::Object {
public:
    static constexpr float PurringSoundInitialDelay = 0.25f;

    PettingManager(PetCareSystem& system, const PettingDataBase& data);

    void StartPetting();
    void StopPetting();
    void CompletePetting();
    void ResetPettingState();
    float GetHappinessIncreaseAmount() const;
    bool IsPettingThresholdReached() const { return _isPettingThresholdReached; }

private:
    void StartPurringSound();
    void StopPurringSound();

    PetCareSystem& _petCareSystem;
    float _pettingDuration;
    float _delayAfterPettingComplete;
    Engine::Tween _pettingTween;
    float _pettingTime = 0;
    bool _isPurring = false;
    bool _isPettingThresholdReached = false;
    int _pettingCountInSession = 0;
    std::vector<float> _pettingHappinessValuesPerSession;
};

/// Play with the laser pointer: the kitten pounces a few times, and the last pounce spends the pointer.
class PlaytimeManager final : public Engine::Object {
public:
    PlaytimeManager(const PlaytimeDataBase& data, PetCareSystem& system);

    void HandleOnPlayTimeButtonPress();
    void StartPlaying();
    void Attack();
    void CompletePlayTime();
    void StopPlaytime();
    float GetHappinessIncreaseAmount() const;
    bool IsLaserPointerActive() const { return _isLaserPointerActive; }
    int AttackCount() const { return _attackCount; }

private:
    const PlaytimeDataBase& _playtimeDataBase;
    PetCareSystem& _petCareSystem;
    Engine::Tween _attackTween;
    Engine::Tween _completeTween;
    int _attackCount = 0;
    int _playtimeCountInSession = 0;
    bool _isLaserPointerActive = false;
};

}

namespace Ostrand::PetCare::Feedback {

void Play(const Velmor::Audio::Sfx& sfx);
void PlayAtRandom(const std::vector<Velmor::Audio::Sfx>& choices);
void Stop(const Velmor::Audio::Sfx& sfx);
void SoftImpact();

}
