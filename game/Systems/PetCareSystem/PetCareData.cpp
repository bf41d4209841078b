/*
 * Turns the remote tuning into usable numbers and keeps the kitten's state in step with the save
 * file. Initialize loads at once or waits for the save system's loaded event, and
 * LoadAndSetSavedData then passes the stored counts, happiness and dirtiness through the same
 * setters that play uses, so listeners hear of them. Those setters clamp their input and end in
 * TrySave, which copies the state into the shared SaveFileData and writes it, but only once the
 * save system is loaded. The Describe methods pair key strings with members for the type builder.
 */
#include "game/Systems/PetCareSystem/PetCareData.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time/WallClock.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

#include <algorithm>
#include <stdexcept>

namespace Ostrand::PetCare {

using namespace Engine;
using Core::SaveFileData;
using Core::SaveGameSystem;

REMOTE_PARAMETER(PetCareRemoteConfigParameter);
REMOTE_PARAMETER(FeedTheKittyRemoteConfigParameter);
ENGINE_TYPE(PetCareFeedbackConfig, Velmor::Core::ADatabase);
ENGINE_TYPE(FeedingDataBase, Velmor::Core::ADatabase);
ENGINE_TYPE(PettingDataBase, Velmor::Core::ADatabase);
ENGINE_TYPE(BrushingDatabase, Velmor::Core::ADatabase);
ENGINE_TYPE(PlaytimeDataBase, Velmor::Core::ADatabase);

void PetCareConfigData::Describe(TypeBuilder<PetCareConfigData>& type) {
    // The keys are written out apart from the members, so renaming a member in C++ leaves its key
    // as it was, and a field added to the struct has no entry until one is added here.
    type.Field("FoodInterval", &PetCareConfigData::FoodInterval)
        .Field("IsRenameRvButtonEnabled", &PetCareConfigData::IsRenameRvButtonEnabled)
        .Field("FeatureForeshadowLevel", &PetCareConfigData::FeatureForeshadowLevel)
        .Field("FeatureUnlockLevel", &PetCareConfigData::FeatureUnlockLevel)
        .Field("IsCleanAndPlayEnabled", &PetCareConfigData::IsCleanAndPlayEnabled)
        .Field("IsCustomizationEnabled", &PetCareConfigData::IsCustomizationEnabled)
        .Field("HappinessDecreasePerHour", &PetCareConfigData::HappinessDecreasePerHour)
        .Field("HappinessPerFood", &PetCareConfigData::HappinessPerFood)
        .Field("HappinessValuesPerPet", &PetCareConfigData::HappinessValuesPerPet)
        .Field("HappinessValueFullCleaning", &PetCareConfigData::HappinessValueFullCleaning)
        .Field("HappinessValuePartialCleaning", &PetCareConfigData::HappinessValuePartialCleaning)
        .Field("HappinessValuesPerPlay", &PetCareConfigData::HappinessValuesPerPlay)
        .Field("Is3dKittenEnabled", &PetCareConfigData::Is3dKittenEnabled)
        .Field("DirtynessIncreasePerHour", &PetCareConfigData::DirtynessIncreasePerHour)
        .Field("CustomizationUnlockLevel", &PetCareConfigData::CustomizationUnlockLevel)
        .Field("BrushPrice", &PetCareConfigData::BrushPrice)
        .Field("LaserPointerPrice", &PetCareConfigData::LaserPointerPrice)
        .Field("HappinessStateIntervals", &PetCareConfigData::HappinessStateIntervals);
}

void FeedTheKittyConfigData::Describe(TypeBuilder<FeedTheKittyConfigData>& type) {
    // Three of these keys begin with a small letter where PetCareConfigData spells the like-named
    // setting with a capital, so the two lists are not interchangeable.
    type.Field("FoodInterval", &FeedTheKittyConfigData::FoodInterval)
        .Field("isRenameRvButtonEnabled", &FeedTheKittyConfigData::isRenameRvButtonEnabled)
        .Field("featureForeshadowLevel", &FeedTheKittyConfigData::featureForeshadowLevel)
        .Field("featureUnlockLevel", &FeedTheKittyConfigData::featureUnlockLevel);
}

int PetCareRemoteConfigDataProvider::FoodInterval() const {
    // Read once, so that the value tested is the value returned. The fallback is taken from a
    // default-constructed record, which leaves the default written in one place: a remote 0 or -2
    // gives 3.
    const int interval = CurrentTargetGroupInfo().FoodInterval;
    return interval > 0 ? interval : PetCareConfigData().FoodInterval;
}

float PetCareRemoteConfigDataProvider::HappinessPerFood() const {
    const float perFood = CurrentTargetGroupInfo().HappinessPerFood;
    // FeedingManager divides by this number to find how many bags a meal takes, so zero must not
    // get through. A remote 0 gives 0.05, and so does NaN, which fails the comparison too.
    return perFood > 0 ? perFood : PetCareConfigData().HappinessPerFood;
}

void PetCareFeedbackConfig::Describe(TypeBuilder<PetCareFeedbackConfig>& type) {
    type.Field("eatingSfx", &PetCareFeedbackConfig::eatingSfx)
        .Field("purrSound", &PetCareFeedbackConfig::purrSound)
        .Field("bubbleSound", &PetCareFeedbackConfig::bubbleSound)
        .Field("laserSound", &PetCareFeedbackConfig::laserSound)
        .Field("yaySound", &PetCareFeedbackConfig::yaySound)
        .Field("fastWindSound", &PetCareFeedbackConfig::fastWindSound)
        .Field("meowSound", &PetCareFeedbackConfig::meowSound);
}

void FeedingDataBase::Describe(TypeBuilder<FeedingDataBase>& type) {
    type.Field("initialFoodBagCount", &FeedingDataBase::initialFoodBagCount)
        .Field("happinessIncreasePerBag", &FeedingDataBase::happinessIncreasePerBag);
}

void PettingDataBase::Describe(TypeBuilder<PettingDataBase>& type) {
    type.Field("pettingDuration", &PettingDataBase::pettingDuration)
        .Field("delayAfterPettingComplete", &PettingDataBase::delayAfterPettingComplete);
}

void BrushingDatabase::Describe(TypeBuilder<BrushingDatabase>& type) {
    type.Field("initialBrushCount", &BrushingDatabase::initialBrushCount)
        .Field("brushingDuration", &BrushingDatabase::brushingDuration)
        .Field("delayAfterCompletion", &BrushingDatabase::delayAfterCompletion);
}

void PlaytimeDataBase::Describe(TypeBuilder<PlaytimeDataBase>& type) {
    type.Field("attackCountPerPlay", &PlaytimeDataBase::attackCountPerPlay)
        .Field("initialLaserCount", &PlaytimeDataBase::initialLaserCount)
        .Field("minAttackIntervalSeconds", &PlaytimeDataBase::minAttackIntervalSeconds)
        .Field("maxAttackIntervalSeconds", &PlaytimeDataBase::maxAttackIntervalSeconds);
}

// --- The saved state.

void PetCareDataBase::Initialize() {
    // The flag is set before any loading starts, so a second call returns here and neither
    // subscribes again nor loads over newer values.
    if (std::exchange(IsInitialized, true)) return;
    if (SaveGameSystem::IsLoaded()) return LoadAndSetSavedData();
    // Until the event arrives the fields keep their initial values, and TrySave writes nothing in
    // the meantime.
    SaveGameSystem::OnLoaded.Subscribe(this, [this] { LoadAndSetSavedData(); });
}

void PetCareDataBase::LoadAndSetSavedData() {
    // This runs either straight from Initialize or from the event. Dropping the subscription first
    // means that a later OnLoaded does not put the file's values over the running state.
    SaveGameSystem::OnLoaded.Unsubscribe(this);
    SaveGameSystem::Load();
    const SaveFileData& data = SaveGameSystem::Data();
    TrappedKittyIntroducedLevelNum = data.FeedTheKitty_TrappedKittyIntroductionLevelNum;
    KittyRescueLevelNum = data.FeedTheKitty_KittyRescueLevelNum;
    // The setter calls in this method pass false because TrySave copies all of its fields at once.
    // A save at this point would put the brush count, name and happiness that are not loaded yet
    // over those in the file.
    SetConsumableCount(EConsumable::Food, data.FeedTheKitty_CurrentBagCount, false);
    SetConsumableCount(EConsumable::Brush, data.FeedTheKitty_CurrentBrushCount, false);
    SetConsumableCount(EConsumable::Laser, data.FeedTheKitty_CurrentLaserCount, false);
    KittyName = data.FeedTheKitty_Name;
    // The file holds a plain int, so it is brought into the enum's range before the cast: -1
    // becomes 0, and a number above FeedingTutorialDone becomes FeedingTutorialDone.
    FlowState = static_cast<EPetOnboardingFlowState>(
        std::clamp(data.FeedTheKitty_FlowState, 0, static_cast<int>(EPetOnboardingFlowState::FeedingTutorialDone)));

    // The file keeps one stamp, that of happiness; both clocks go on from it.
    const DateTime stamp = DateTime::FromFileTime(data.FeedTheKitty_LastSavedHappinessTime).ToUtc();
    // The order matters here. The setter moves _lastSavedHappinessTime to the present, so the
    // stamp from the file has to be put back after it, or it would be lost.
    SetHappinessValue(data.FeedTheKitty_HappinessValue, false);
    _lastSavedHappinessTime = stamp;
    // Taken as stored, without the setter's clamp: 1.2 in the file gives 1.2 here but 1 in
    // HappinessValue.
    LastSavedHappinessValue = data.FeedTheKitty_HappinessValue;
    SetDirtynessValue(data.FeedTheKitty_DirtynessValue, false);
    // The dirtiness setter moves its clock to the present as well, so this line must also follow
    // it.
    _lastSavedDirtynessTime = stamp;
    LastSavedDirtynessValue = data.FeedTheKitty_DirtynessValue;

    IsMainUIEverShown = data.FeedTheKitty_IsMainUIEverShown;
    IsKittyFoodEverShownInAnyLevel = data.FeedTheKitty_IsKittyFoodEverShownInAnyLevel;
}

void PetCareDataBase::TrySave(bool shouldSave) const {
    // A caller making several changes can pass true with the last one alone and write the file
    // once. The loaded check keeps initial values from replacing stored ones.
    if (!shouldSave || !SaveGameSystem::IsLoaded()) return;
    SaveFileData& data = SaveGameSystem::Data();
    data.FeedTheKitty_TrappedKittyIntroductionLevelNum = TrappedKittyIntroducedLevelNum;
    data.FeedTheKitty_KittyRescueLevelNum = KittyRescueLevelNum;
    data.FeedTheKitty_CurrentBagCount = CurrentBagCount;
    data.FeedTheKitty_CurrentBrushCount = CurrentBrushCount;
    data.FeedTheKitty_CurrentLaserCount = CurrentLaserCount;
    data.FeedTheKitty_Name = KittyName;
    data.FeedTheKitty_FlowState = static_cast<int>(FlowState);
    // During a hold the live values stay as they are in memory and only the file differs: with 0.4
    // held and a live value of 1, the file gets 0.4.
    data.FeedTheKitty_HappinessValue = _heldValues ? _heldValues->first : HappinessValue;
    data.FeedTheKitty_LastSavedHappinessTime = _lastSavedHappinessTime.ToFileTime();
    data.FeedTheKitty_LastSavedHappinessValue = LastSavedHappinessValue;
    data.FeedTheKitty_IsMainUIEverShown = IsMainUIEverShown;
    data.FeedTheKitty_IsKittyFoodEverShownInAnyLevel = IsKittyFoodEverShownInAnyLevel;
    data.FeedTheKitty_DirtynessValue = _heldValues ? _heldValues->second : DirtynessValue;
    SaveGameSystem::Save();
}

int PetCareDataBase::ConsumableCount(EConsumable type) const {
    switch (type) {
    case EConsumable::Food: return CurrentBagCount;
    case EConsumable::Brush: return CurrentBrushCount;
    case EConsumable::Laser: return CurrentLaserCount;
    }
    // Reached by a number cast from outside the enum, or by an enumerator that was added without a
    // case above.
    throw std::out_of_range("type");
}

void PetCareDataBase::SetConsumableCount(EConsumable type, int value, bool saveToDisk) {
    // Taking one from an empty stock arrives here as -1 and is stored as 0.
    value = std::max(value, 0);
    switch (type) {
    case EConsumable::Food:
        CurrentBagCount = value;
        // Raised after the field is set and before the save. It goes out even when the count is
        // the same as before, as it does during loading.
        PetCareEvents::OnFoodBagCountChange(value);
        break;
    case EConsumable::Brush:
        CurrentBrushCount = value;
        PetCareEvents::OnBrushCountChange(value);
        break;
    case EConsumable::Laser:
        CurrentLaserCount = value;
        PetCareEvents::OnLaserPointerCountChange(value);
        break;
    // The throw comes before TrySave, so an unknown type changes nothing and saves nothing.
    default: throw std::out_of_range("type");
    }
    TrySave(saveToDisk);
}

void PetCareDataBase::SetHappinessValue(float value, bool saveToDisk) {
    // Kept because the next call overwrites the field. The event then carries the clamped result:
    // going from 0.95 to a requested 1.1 reports 1 and 0.95.
    const float old = HappinessValue;
    SetHappinessValueWithoutEvent(value, saveToDisk);
    PetCareEvents::OnHappinessValueChange(HappinessValue, old);
}

void PetCareDataBase::SetHappinessValueWithoutEvent(float value, bool saveToDisk) {
    HappinessValue = std::clamp(value, 0.0f, 1.0f);
    // The clock restarts on each call, whether or not the value changed or is being saved.
    _lastSavedHappinessTime = WallClock::UtcNow();
    TrySave(saveToDisk);
}

void PetCareDataBase::SetDirtynessValue(float value, bool saveToDisk) {
    const float old = DirtynessValue;
    SetDirtynessValueWithoutEvent(value, saveToDisk);
    PetCareEvents::OnDirtinessValueChanged(DirtynessValue, old);
}

void PetCareDataBase::SetDirtynessValueWithoutEvent(float value, bool saveToDisk) {
    DirtynessValue = std::clamp(value, 0.0f, 1.0f);
    _lastSavedDirtynessTime = WallClock::UtcNow();
    TrySave(saveToDisk);
}

// The state is stored as given and no event goes out, so a caller that needs listeners to know
// must raise one itself, as FeedingManager does with OnFeedingOnboardingEnd.
void PetCareDataBase::SetOnboardingFlowState(EPetOnboardingFlowState state, bool saveToDisk) {
    FlowState = state;
    TrySave(saveToDisk);
}

EPetState PetCareDataBase::GetAvatarStateFromRatio(float ratio) const {
    // SetAvatarStateRatios takes in any list that is not empty, so a short one is caught here,
    // before the four bounds are indexed.
    if (_avatarStateRatios.size() < 4) {
        Log::Error(
            "Remote Config for HappinessStateIntervals in PetCareRemoteConfigParameter has not been set correctly");
        return EPetState::Happy;
    }
    // Each bound belongs to the lower state, and the chain relies on the list rising. With 0.1,
    // 0.39, 0.7 and 0.95, a ratio of 0.39 is Sad, 0.5 is Soso, 0.95 is still Happy and 0.96 is
    // VeryHappy.
    if (ratio <= _avatarStateRatios[0]) return EPetState::VerySad;
    if (ratio <= _avatarStateRatios[1]) return EPetState::Sad;
    if (ratio <= _avatarStateRatios[2]) return EPetState::Soso;
    if (ratio <= _avatarStateRatios[3]) return EPetState::Happy;
    return EPetState::VeryHappy;
}

}
