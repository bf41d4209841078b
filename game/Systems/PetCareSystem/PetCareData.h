/*
 * Holds the numbers the pet feature is tuned by and the state it saves. Remote records carry
 * defaults in their member initialisers, and PetCareRemoteConfigDataProvider stands between the
 * selected record and its readers, replacing or overriding some values. The content databases add
 * durations, counts and sounds. PetCareDataBase is the live state: changes made through its
 * setters are stamped, announced and saved as each setter provides, while a separate pair of held
 * values can stand in for happiness and dirtiness in the file.
 */
#pragma once

#include "engine/Core/Math/Math.h"
#include "engine/Core/Objects/Object.h"
#include "engine/Core/Time/DateTime.h"
#include "framework/Audio/AudioDefinitions.h"
#include "framework/Core/Database/DatabaseProvider.h"
#include "game/Core/Remote/AllTGsOf.h"
#include "game/Core/Remote/RemoteParameter.h"
#include "game/Systems/PetCareSystem/PetCareTypes.h"

namespace Ostrand::PetCare {

/// The pet feature's tuning for one test group.
struct PetCareConfigData {
    static void Describe(Engine::TypeBuilder<PetCareConfigData>& type);

    int FoodInterval = 3;
    bool IsRenameRvButtonEnabled = true;
    int FeatureForeshadowLevel = 5;
    int FeatureUnlockLevel = 11;
    bool IsCleanAndPlayEnabled = true;
    bool IsCustomizationEnabled = true;
    // A steady fall at 0.6 an hour empties a full bar in 1 / 0.6 hours, or about 100 minutes.
    float HappinessDecreasePerHour = 0.6f;
    float HappinessPerFood = 0.05f;
    // Gains for the first, second and third completed petting counted by PettingManager. Later
    // ones give the fixed 0.01 of GainOfUse, and an empty list gives that from the start.
    std::vector<float> HappinessValuesPerPet{0.05f, 0.03f, 0.01f};
    // Given when dirtiness is above 0.6 as the brushing completes; at 0.6 or below the partial
    // value applies.
    float HappinessValueFullCleaning = 0.05f;
    float HappinessValuePartialCleaning = 0.03f;
    // Read by position like HappinessValuesPerPet, with the count of completed plays.
    std::vector<float> HappinessValuesPerPlay{0.05f, 0.03f, 0.01f};
    bool Is3dKittenEnabled = true;
    // A steady rise at this rate goes from 0 to 1 in about six hours.
    float DirtynessIncreasePerHour = 0.1666f;
    int CustomizationUnlockLevel = 18;
    int BrushPrice = 120;
    int LaserPointerPrice = 100;
    // Upper bounds, in rising order, of VerySad, Sad, Soso and Happy; anything above the last is
    // VeryHappy. Four entries are needed for GetAvatarStateFromRatio to use them.
    std::vector<float> HappinessStateIntervals{0.1f, 0.39f, 0.7f, 0.95f};
};

struct AllTGsPetCareConfigData : Core::AllTGsOf<PetCareConfigData> {};

class PetCareRemoteConfigParameter final
    : public Core::RemoteParameter<PetCareRemoteConfigParameter, AllTGsPetCareConfigData> {};

/// The feature's first remote value, still registered and given its defaults; the game reads the one above.
struct FeedTheKittyConfigData {
    static void Describe(Engine::TypeBuilder<FeedTheKittyConfigData>& type);

    int FoodInterval = 3;
    bool isRenameRvButtonEnabled = true;
    int featureForeshadowLevel = 5;
    int featureUnlockLevel = 11;
};

struct AllTGsFeedTheKittyConfigData : Core::AllTGsOf<FeedTheKittyConfigData> {};

class FeedTheKittyRemoteConfigParameter final
    : public Core::RemoteParameter<FeedTheKittyRemoteConfigParameter, AllTGsFeedTheKittyConfigData> {};

/// The selected test group's tuning, read afresh on each call. Divisors that are not positive fall back to their
/// defaults, as does everything of a record that cannot be read.
class PetCareRemoteConfigDataProvider {
public:
    // Returns the record by value, so each getter that consults it gets its own copy, vectors
    // included. Code that needs several settings together can call this once and read them from
    // one record.
    static PetCareConfigData CurrentTargetGroupInfo() { return PetCareRemoteConfigParameter::Selected(); }

    int FoodInterval() const;
    bool IsRenameRvButtonEnabled() const { return CurrentTargetGroupInfo().IsRenameRvButtonEnabled; }
    int FeatureForeshadowLevel() const { return CurrentTargetGroupInfo().FeatureForeshadowLevel; }
    int FeatureUnlockLevel() const { return CurrentTargetGroupInfo().FeatureUnlockLevel; }
    /// Always on, whatever the remote value.
    bool IsCleanAndPlayEnabled() const { return true; }
    bool IsCustomizationEnabled() const { return CurrentTargetGroupInfo().IsCustomizationEnabled; }
    float HappinessDecreasePerHour() const { return CurrentTargetGroupInfo().HappinessDecreasePerHour; }
    float HappinessPerFood() const;
    // Returned by value because the record is a temporary: a reference into it would dangle as
    // soon as the call ended.
    std::vector<float> HappinessValuesPerPet() const { return CurrentTargetGroupInfo().HappinessValuesPerPet; }
    float HappinessValueFullCleaning() const { return CurrentTargetGroupInfo().HappinessValueFullCleaning; }
    float HappinessValuePartialCleaning() const { return CurrentTargetGroupInfo().HappinessValuePartialCleaning; }
    std::vector<float> HappinessValuesPerPlay() const { return CurrentTargetGroupInfo().HappinessValuesPerPlay; }
    /// Always on, whatever the remote value.
    bool Is3dKittenEnabled() const { return true; }
    float DirtynessIncreasePerHour() const { return CurrentTargetGroupInfo().DirtynessIncreasePerHour; }
    int CustomizationUnlockLevel() const { return CurrentTargetGroupInfo().CustomizationUnlockLevel; }
    int BrushPrice() const { return CurrentTargetGroupInfo().BrushPrice; }
    int LaserPointerPrice() const { return CurrentTargetGroupInfo().LaserPointerPrice; }
    std::vector<float> HappinessStateIntervals() const { return CurrentTargetGroupInfo().HappinessStateIntervals; }
};

/// The kitten's sounds.
class PetCareFeedbackConfig final : public Velmor::Core::ADatabase {
public:
    static void Describe(Engine::TypeBuilder<PetCareFeedbackConfig>& type);

    // A list, because one of these is picked at random for each meal.
    std::vector<Velmor::Audio::Sfx> eatingSfx;
    Velmor::Audio::Sfx purrSound;
    Velmor::Audio::Sfx bubbleSound;
    Velmor::Audio::Sfx laserSound;
    Velmor::Audio::Sfx yaySound;
    Velmor::Audio::Sfx fastWindSound;
    Velmor::Audio::Sfx meowSound;
};

class FeedingDataBase final : public Velmor::Core::ADatabase {
public:
    static void Describe(Engine::TypeBuilder<FeedingDataBase>& type);

    int initialFoodBagCount = 1;          ///< Given when the trapped kitten is first shown.
    float happinessIncreasePerBag = 0.1f; ///< Kept for old content; meals use the remote value.
};

class PettingDataBase final : public Velmor::Core::ADatabase {
public:
    static void Describe(Engine::TypeBuilder<PettingDataBase>& type);

    // Seconds a press has to last. Letting go sooner puts the progress back to zero.
    float pettingDuration = 2;
    // Real-time seconds between completion and reset. A new press is ignored until they have
    // passed.
    float delayAfterPettingComplete = 1;
};

class BrushingDatabase final : public Velmor::Core::ADatabase {
public:
    static void Describe(Engine::TypeBuilder<BrushingDatabase>& type);

    int initialBrushCount = 1;
    // Read again at each start of brushing, whereas PettingManager copies its duration when it is
    // constructed.
    float brushingDuration = 3;
    float delayAfterCompletion = 2;
};

class PlaytimeDataBase final : public Velmor::Core::ADatabase {
public:
    static void Describe(Engine::TypeBuilder<PlaytimeDataBase>& type);

    // With 4, each attack fills a quarter of the heart. With zero or less, the first attack fills
    // it whole and completes the play.
    int attackCountPerPlay = 4;
    int initialLaserCount = 1;
    // The wait before the next attack is drawn at random between this and the maximum; the first
    // attack has no wait.
    float minAttackIntervalSeconds = 1;
    float maxAttackIntervalSeconds = 3;
};

/// The kitten's saved state, as the save file holds it. Every setter can write the file at once.
class PetCareDataBase : public Engine::Object {
public:
    // A new enumerator needs a case in both SetConsumableCount and ConsumableCount, which throw
    // std::out_of_range for a value they do not list.
    enum class EConsumable { Food, Brush, Laser };

    // At the default rise of 0.1666 an hour, a kitten at 0 would pass this after about 20 minutes.
    static constexpr float DirtyThreshold = 0.055f;

    void Initialize();
    void LoadAndSetSavedData();
    /// Copies the fields into the save and writes it.
    void TrySave(bool shouldSave) const;

    void SetConsumableCount(EConsumable type, int value, bool saveToDisk);
    int ConsumableCount(EConsumable type) const;
    /// Stops at the largest count, as the wallet does, rather than wrap.
    void AddToConsumableCount(EConsumable type, int amount, bool saveToDisk) {
        // The sum is made in 64 bits, so it cannot overflow int before it is saturated. A negative
        // amount takes away, and the setter stops the result at zero.
        SetConsumableCount(type, Engine::Math::Saturate(int64_t{ConsumableCount(type)} + amount), saveToDisk);
    }

    void SetHappinessValue(float value, bool saveToDisk);
    // Still clamps, restarts the clock and can save; only OnHappinessValueChange is left out. It
    // suits callers that announce the change through an event of their own.
    void SetHappinessValueWithoutEvent(float value, bool saveToDisk);
    void SetDirtynessValue(float value, bool saveToDisk);
    void SetDirtynessValueWithoutEvent(float value, bool saveToDisk);
    void SetOnboardingFlowState(EPetOnboardingFlowState state, bool saveToDisk);

    /// While the wardrobe shows the kitten clean and glad, the file keeps these values instead.
    void HoldSavedValues(float happiness, float dirtiness) { _heldValues = {happiness, dirtiness}; }
    // Writes nothing itself: the file keeps the held values until the next save that goes through.
    void ReleaseSavedValues() { _heldValues.reset(); }

    EPetState GetAvatarStateFromRatio(float ratio) const;
    void SetAvatarStateRatios(std::vector<float> ratios) {
        // An empty list is ignored, and the bounds already in place stay.
        if (!ratios.empty()) _avatarStateRatios = std::move(ratios);
    }

    /// In UTC.
    Engine::DateTime LastSavedHappinessTime() const { return _lastSavedHappinessTime; }
    Engine::DateTime LastSavedDirtynessTime() const { return _lastSavedDirtynessTime; }
    // The comparison is strict, so a value of exactly DirtyThreshold does not count as dirty.
    bool IsCatDirty() const { return DirtynessValue > DirtyThreshold; }

    // Set at the start of Initialize, so true does not yet mean that the file's values have
    // arrived.
    bool IsInitialized = false;
    int TrappedKittyIntroducedLevelNum = 0;
    // Filled from the file on loading. The setters of this class leave it alone, so it does not
    // follow HappinessValue.
    float LastSavedHappinessValue = 0;
    float LastSavedDirtynessValue = 0;
    std::string KittyName;
    int KittyRescueLevelNum = 0;
    int CurrentBagCount = 0;
    int CurrentBrushCount = 0;
    int CurrentLaserCount = 0;
    EPetOnboardingFlowState FlowState = EPetOnboardingFlowState::None;
    // Assigning this directly skips the clamp to 0..1, the clock and the event, all of which
    // SetHappinessValue takes care of.
    float HappinessValue = 0;
    float DirtynessValue = 0;
    bool IsMainUIEverShown = false;
    bool IsKittyFoodEverShownInAnyLevel = false;

private:
    Engine::DateTime _lastSavedHappinessTime;
    Engine::DateTime _lastSavedDirtynessTime;
    // The same four bounds as the default HappinessStateIntervals, so states can be worked out
    // before a remote list is set.
    std::vector<float> _avatarStateRatios{0.1f, 0.39f, 0.7f, 0.95f};
    // Happiness first, dirtiness second. Empty means that the live values are saved.
    std::optional<std::pair<float, float>> _heldValues;
};

}
