/*
 * Gives the pet feature one set of program-wide events through which panels, managers and the
 * saved state reach each other without holding references. Input events start the work in the
 * managers, which answer with progress and completion events. The members are static inline, so
 * including the header is enough and no source file has to define them.
 */
#pragma once

#include "engine/Core/Math/Math.h"
#include "engine/Core/Objects/Event.h"

namespace Ostrand::PetCare {

// Forward declarations are enough because these payloads travel by reference; code that reads
// their members needs the full definitions.
struct FeedingData;
struct PettingResult;
struct PlaytimeResult;
// Declared without its enumerators, which lets events carry it by value. The underlying type is
// int here, and the full definition has to agree.
enum class EPetState;

struct PetCareEvents {
    // Panels.
    static inline Engine::GlobalEvent<> OnPetCarePanelShow;
    // Also ends a running play, since PlaytimeManager answers it with StopPlaytime just as it does
    // OnPlayEnd.
    static inline Engine::GlobalEvent<> OnPetCarePanelHide;
    static inline Engine::GlobalEvent<> OnIntroductionStart;
    static inline Engine::GlobalEvent<> OnTrappedPetPanelOpen;
    static inline Engine::GlobalEvent<> OnTrappedPetPanelClose;
    static inline Engine::GlobalEvent<> OnKittyNamingPanelOpen;
    static inline Engine::GlobalEvent<> OnKittyNamingPanelClose;
    static inline Engine::GlobalEvent<> OnCustomizationPanelOpen;
    static inline Engine::GlobalEvent<> OnCustomizationPanelClose;
    static inline Engine::GlobalEvent<> OnCustomizationButtonClick;
    static inline Engine::GlobalEvent<> OnCustomizationSelected;

    // The pet itself.
    static inline Engine::GlobalEvent<float /*amount*/> OnKittyRescue;
    static inline Engine::GlobalEvent<const std::string&> OnKittyNameSet;
    static inline Engine::GlobalEvent<EPetState> OnPetStateChange;
    static inline Engine::GlobalEvent<float /*now*/, float /*before*/> OnHappinessValueChange;
    static inline Engine::GlobalEvent<float /*now*/, float /*before*/> OnDirtinessValueChanged;
    static inline Engine::GlobalEvent<> OnKittyHappinessFull;

    // Feeding.
    static inline Engine::GlobalEvent<bool /*isRewarded*/> OnFeedingButtonPress;
    // Raised before the bags are taken and the state turns to Eating, so the outcome has to be
    // read from the payload.
    static inline Engine::GlobalEvent<const FeedingData&> OnFeedingStart;
    static inline Engine::GlobalEvent<> OnFeedingEnd;
    static inline Engine::GlobalEvent<> OnFeedingOnboardingStart;
    static inline Engine::GlobalEvent<> OnFeedingOnboardingEnd;
    static inline Engine::GlobalEvent<int> OnFoodBagCountChange;

    // Petting.
    static inline Engine::GlobalEvent<> OnPetInputPress;
    static inline Engine::GlobalEvent<> OnPetInputRelease;
    static inline Engine::GlobalEvent<const PettingResult&> OnPettingComplete;
    // A level from 0 to 1, sent by brushing as well as petting.
    static inline Engine::GlobalEvent<float /*fill*/> OnUpdatePettingHeartFill;
    // An addition, not a level: a play of four attacks sends 0.25 each time, with a duration of
    // 0.7.
    static inline Engine::GlobalEvent<float /*step*/, float /*duration*/> OnLerpIncreasePettingHeartFill;
    static inline Engine::GlobalEvent<> OnPettingOnboardingStart;

    // Brushing.
    static inline Engine::GlobalEvent<int> OnBrushCountChange;
    static inline Engine::GlobalEvent<> OnBrushButtonClicked;
    static inline Engine::GlobalEvent<> OnBrushSpawned;
    static inline Engine::GlobalEvent<> OnBrushStart;
    static inline Engine::GlobalEvent<> OnBrushStop;
    // Goes out before the new happiness is stored, and carries the values before and after it.
    static inline Engine::GlobalEvent<const PettingResult&> OnBrushComplete;
    static inline Engine::GlobalEvent<> OnBrushAnimationsDone;

    // Playing.
    static inline Engine::GlobalEvent<int> OnLaserPointerCountChange;
    static inline Engine::GlobalEvent<> OnPlayTimeButtonPress;
    static inline Engine::GlobalEvent<> OnLaserPointerSpawn;
    static inline Engine::GlobalEvent<> OnLaserPointerDespawn;
    static inline Engine::GlobalEvent<Engine::Vec3> OnLaserPositionUpdate;
    static inline Engine::GlobalEvent<> OnPlayStart;
    static inline Engine::GlobalEvent<> OnPlayEnd;
    static inline Engine::GlobalEvent<> OnPlayAttack;
    // Follows the last attack by one second of real time.
    static inline Engine::GlobalEvent<const PlaytimeResult&> OnPlaytimeComplete;
};

}
