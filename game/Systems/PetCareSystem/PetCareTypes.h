#pragma once

#include "engine/Core/Types/TypeBuilder.h"
#include "framework/Core/Signals/API/ISignal.h"

namespace Engine {

class Transform;

}

namespace Ostrand::PetCare {

/// How far the player has come with the kitten. Saved as its number.
enum class EPetOnboardingFlowState { None, TrappedKittyShown, KittyRescued, FeedingTutorialDone };
ENGINE_ENUM(EPetOnboardingFlowState, None, TrappedKittyShown, KittyRescued, FeedingTutorialDone);

/// A mood, from `VerySad` to `VeryHappy`, or what the kitten is busy with.
enum class EPetState {
    VerySad = -1,
    Sad,
    Soso,
    Happy,
    VeryHappy,
    Eating,
    Petting,
    Brush,
    Playing,
    Attacking,
    Celebrating,
    BrushDone,
    DressUpPosing,
};
ENGINE_ENUM(EPetState, VerySad, Sad, Soso, Happy, VeryHappy, Eating, Petting, Brush, Playing, Attacking, Celebrating,
            BrushDone, DressUpPosing);

/// A meal as it starts: the final happiness is not clamped, so that a bar can overshoot.
struct FeedingData {
    FeedingData() = default;
    FeedingData(int foodBagCount, bool isRewarded, float startingHappiness, float finalHappiness)
        : StartingHappiness(startingHappiness), FinalHappiness(finalHappiness), FoodBagCount(foodBagCount),
          IsRewarded(isRewarded) {}

    float StartingHappiness = 0;
    float FinalHappiness = 0;
    int FoodBagCount = 0; ///< Held as the meal began.
    bool IsRewarded = false;
};

/// What a petting or a brushing gave.
struct PettingResult {
    float StartingHappiness = 0;
    float FinalHappiness = 0; ///< Not clamped.
    float DelayAfterComplete = 0;
};

/// What a play with the laser gave.
struct PlaytimeResult {
    float StartingHappiness = 0;
    float FinalHappiness = 0;
    float DelayAfterComplete = 0;
};

// Consumables granted, with the amount; a count set outright sends none.
struct PetCareFoodBagAmountChange : Velmor::Core::ISignal {
    explicit PetCareFoodBagAmountChange(int changeAmount) : ChangeAmount(changeAmount) {}
    int ChangeAmount;
};
struct PetCareBrushAmountChange : Velmor::Core::ISignal {
    explicit PetCareBrushAmountChange(int changeAmount) : ChangeAmount(changeAmount) {}
    int ChangeAmount;
};
struct PetCareLaserAmountChange : Velmor::Core::ISignal {
    explicit PetCareLaserAmountChange(int changeAmount) : ChangeAmount(changeAmount) {}
    int ChangeAmount;
};

/// What the pet feature needs of the level loop.
class IPetCareStateProvider {
public:
    virtual ~IPetCareStateProvider() = default;
    /// So that the running level does not get another.
    virtual void SetKittyFoodBagCapturedInCurrentLevel() = 0;
};

/// The pet screens, as the pet feature drives them.
class IPetCareUIManager {
public:
    virtual ~IPetCareUIManager() = default;
    virtual void SetFoodCollected(Engine::Transform& bagTransform) = 0;
    virtual void StartOnboarding_Feeding_Button() = 0;
    virtual void StartOnboarding_Feeding_MainMenuButton() = 0;
    virtual void ShowKittyRescuedUI() = 0;
    virtual void DisableKittyRescuedUI() = 0;
    virtual void DisableOnboarding() = 0;
    virtual void AddIntroductionToStartQueue() = 0;
    virtual void ShowTrappedKitty() = 0;
    virtual void DisableTrappedKitty() = 0;
    virtual void ShowMainPageForTheFirstTime() = 0;
    virtual void ShowMainPage() = 0;
    virtual void UpdateAllUIs() = 0;
    virtual void CloseHudPanel() = 0;
    virtual void ShowFeeding() = 0;
    virtual void DisableFeeding() = 0;
};

}
