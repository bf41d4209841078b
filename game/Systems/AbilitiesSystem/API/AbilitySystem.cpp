/*
 * Keeps the charges and the unlock flag of each ability, and carries taps, pickups, purchases and
 * adverts through to them. The constructor builds the entries with their free charges and
 * subscribes to the events; once the save is loaded, EnsureSavedStateLoaded puts the stored values
 * in their place, so it has to run before an entry is read or changed. Later changes are written
 * back to the save. CastAbility spawns through the registered player controller and takes a charge
 * only after the effect has started. Persisting abilities are remembered by reference, so that a
 * later level can cast them again.
 */
#include "game/Systems/AbilitiesSystem/API/AbilitySystem.h"

#include "engine/Core/Log.h"
#include "engine/Core/Math/Math.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/SystemModule.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/TestGroups/TestGroupSelectorUtility.h"
#include "framework/Tracking/Track.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/AbilitiesSystem/API/AAbilityBehaviour.h"
#include "game/Systems/AbilitiesSystem/AbilityBehaviours/RocketAbilityBehaviour.h"
#include "game/Systems/AbilitiesSystem/PlayerAbilityController.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Abilities {

using namespace Engine;
using Core::LevelEvents;
using Core::SaveGameSystem;
using Velmor::Core::DefinitionId;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(AbilityModule, Velmor::Core::AModule);

namespace {

constexpr std::string_view DefinitionNotFound = "Ability definition not found for ID: {}";
constexpr std::string_view NotEnoughCoins = "Not enough coins to purchase ability charges.";

// The text is a variable rather than a literal at the call, so fmt::runtime leaves its check to
// run time. It must keep exactly one placeholder, for the id.
void LogNotFound(DefinitionId id) {
    Log::Error(fmt::runtime(DefinitionNotFound), id.id);
}

// On references to a polymorphic class typeid gives the dynamic type, so a spawned copy matches
// its template whatever their fields hold. Two definitions whose templates share a class count as
// the same.
bool IsSameBehaviour(const AAbilityBehaviour& a, const AAbilityBehaviour& b) {
    return typeid(a) == typeid(b);
}

}

// The key is the test group, and a place in the list stands for the ability at the same place in
// the entries. Groups 1 to 3 all use level 5 for the first ability and 13 for the second.
const std::map<int, std::vector<int>> AbilitySystem::PickupSpawnLevelsByTg = {{1, {5, 13}}, {2, {5, 13}}, {3, {5, 13}}};

AbilitySystem::AbilitySystem(std::vector<AbilityRef> abilityDefinitionRefs,
                             std::vector<Ref<AbilityStorePack>> storePacks) {
    // A reference that does not resolve is logged and left out, so later abilities move up one
    // place in the entries.
    for (const AbilityRef& reference : abilityDefinitionRefs) {
        const Ref<AbilityDefinition> definition = reference.Resolve();
        if (!definition) {
            LogNotFound(reference.Id());
            continue;
        }
        // The free charges are only a starting value. They last for an ability without a saved
        // record, and give way to the record otherwise. Each entry has its own allocation, so
        // pointers to it stay valid while the vector grows.
        _abilityEntries.push_back(std::make_unique<AbilityEntry>(reference, definition->FreeCharges()));
    }
    OverrideAbilityUnlockLevels();
    // On a first start no group is stored yet: the start-up gate stores this run's, and completes the selection again.
    Velmor::TestGroups::TestGroupSelectorUtility::OnTestGroupSelectionCompleted.Subscribe(
        this, &AbilitySystem::OverrideAbilityUnlockLevels);
    InitializeSubscriptions();
    RegisterStorePacks(storePacks);

    LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &AbilitySystem::TryEnableSystem);
    LevelEvents::OnPopUpTriggerPointReached.Subscribe(this, &AbilitySystem::TryShowPopUp);
    LevelEvents::OnChallengeLevelPlayFirstTime.Subscribe(this, &AbilitySystem::HandleChallengeLevelPlayFirstTime);
    AbilitySystemEvents::OnAbilityPickUp.Subscribe(this, &AbilitySystem::HandleAbilityPickUp);
    AbilitySystemEvents::OnEndOnboarding.Subscribe(this, &AbilitySystem::HandleEndOnboarding);
    AbilitySystemEvents::OnAbilityRefillClaimed.Subscribe(this, &AbilitySystem::HandleRefillRewardedClaimed);
    AbilitySystemEvents::OnAbilityChargeInGamePurchase.Subscribe(this,
                                                                 &AbilitySystem::HandleAbilityChargeInGamePurchase);
}

Ref<AbilitySystem> AbilitySystem::Find() {
    Ref<AbilitySystem> found;
    // ForEach visits every match, so the check keeps the first one. The result is null when no
    // ability system is bound.
    SystemProvider::ForEach<AbilitySystem>([&](AbilitySystem& system) {
        if (!found) found = &system;
    });
    return found;
}

Economy::InGameCurrencySystem& AbilitySystem::CurrencySystem() {
    // Looked up on first use and then kept. The result is dereferenced unchecked, so the currency
    // system must be bound before the first call that needs the wallet.
    if (!_currencySystem) _currencySystem = SystemProvider::Get<Economy::InGameCurrencySystem>();
    return *_currencySystem;
}

void AbilitySystem::OverrideAbilityUnlockLevels() {
    const int group = Velmor::TestGroups::TestGroupSelectorUtility::SelectedTestGroupIndex();
    // A negative index means that no group has been selected yet. Leaving quietly is enough,
    // because the constructor subscribes this method to the end of the selection, which calls it
    // again.
    if (group < 0) return;
    const auto levels = PickupSpawnLevelsByTg.find(group);
    if (levels == PickupSpawnLevelsByTg.end()) {
        Log::Warning("No spawn level configuration found for test group {}.", group);
        return;
    }
    // Pairs entries and levels by position and stops at the shorter list. With {5, 13} the first
    // ability unlocks at 5, the second at 13, and a third would keep the level of its own
    // definition.
    for (size_t i = 0; i < _abilityEntries.size() && i < levels->second.size(); ++i)
        if (const Ref<AbilityDefinition> definition = _abilityEntries[i]->AbilityDefinitionRef.Resolve())
            definition->OverrideUnlockLevel(levels->second[i]);
}

void AbilitySystem::InitializeSubscriptions() {
    for (const std::unique_ptr<AbilityEntry>& entry : _abilityEntries) {
        // The callbacks capture this copy of the reference, not the loop variable, which is gone
        // by the time a value changes.
        const AbilityRef reference = entry->AbilityDefinitionRef;
        entry->_charges.SubscribeToValueChange(
            this, [this, reference](int charges) { OnChargesChanged(reference, charges); });
        entry->IsUnlocked.SubscribeToValueChange(
            this, [this, reference](bool isUnlocked) { OnUnlockChanged(reference, isUnlocked); });
    }
}

void AbilitySystem::RegisterStorePacks(const std::vector<Ref<AbilityStorePack>>& storePacks) {
    // Without a store nothing is sold.
    SystemProvider::ForEach<Velmor::Purchasing::IIAPSystem>([&](Velmor::Purchasing::IIAPSystem& store) {
        // The grant holds its own reference to the pack, since a purchase can complete long after
        // the list passed in here is gone.
        for (const Ref<AbilityStorePack>& pack : storePacks)
            store.RegisterGrant(pack->Product(), this,
                                [this, sold = Ref<const AbilityStorePack>(pack)] { GrantStorePack(*sold); });
    });
}

void AbilitySystem::GrantStorePack(const AbilityStorePack& pack) {
    GrantRefillAndClaim(pack.RewardDefinitions(), pack.Amount());
}

void AbilitySystem::RefillWithAdvert(RefillRewards rewards, int amount) {
    // The callback takes the rewards and the amount by value, because it can run after this method
    // has returned. Nothing is granted unless the advert helper calls it.
    Ads::AdsHelper::ShowRewardedVideo(this, Ads::AdsHelper::AdPlacement_AbilityRechargeRvRefillPanel,
                                      [rewards, amount] { GrantRefillAndClaim(rewards, amount); });
}

// The shared end of a store purchase and of a refill by advert. The inner scope closes the
// combined save before the claim is announced, so listeners run after the charges have been
// granted and that save has ended.
void AbilitySystem::GrantRefillAndClaim(const RefillRewards& rewards, int amount) {
    {
        // The rocket's charges and the shield's reach the file together.
        const SaveGameSystem::OneSave oneSave;
        GrantRefill(rewards, amount);
    }
    AbilitySystemEvents::OnAbilityRefillClaimed(RefillClaim(rewards, amount));
}

// ---- The saved state ----

void AbilitySystem::TryEnableSystem(int levelIndex) {
    // Unsubscribing first makes this a one-time step: the lock state is worked out for the first
    // normal level loaded, and later unlocks come from pickups.
    LevelEvents::OnNormalLevelSceneLoaded.Unsubscribe(this, &AbilitySystem::TryEnableSystem);
    _isEnabled = GetAbilitiesRemoteConfigData().IsFeatureEnabled;
    // The saved state has to come in before the lock state is set. In the other order the records
    // would overwrite the flags that were just decided.
    EnsureSavedStateLoaded();
    SetAbilitiesLockState(levelIndex);
    // Decided on the state that the level will show, so that the home button agrees with the row.
    if (_isEnabled && IsAllAbilitiesUnlocked())
        AbilitySystemEvents::OnShowAbilityHudButton();
    else
        AbilitySystemEvents::OnHideAbilityHudButton();
}

void AbilitySystem::EnsureSavedStateLoaded() {
    // Does nothing until the save is available, and leaves the flag unset so that a later call
    // tries again.
    if (_isSavedStateLoaded || !SaveGameSystem::IsLoaded()) return;
    // Set before the work starts, because loading changes watched values, and a listener that asks
    // about an ability would come back in here.
    _isSavedStateLoaded = true;
    // Missing records are made first, so the load that follows finds one for each entry.
    CreateAbilitySaveData();
    LoadSavedAbilityData();
}

void AbilitySystem::CreateAbilitySaveData() {
    std::vector<AbilityData>& records = SaveGameSystem::Data().abilityDataList;
    for (const std::unique_ptr<AbilityEntry>& entry : _abilityEntries) {
        const int id = entry->AbilityDefinitionRef.Id();
        // Only an ability without a record gets a new one, holding its present charges and locked.
        // Existing records are left as they are, so a second pass adds no duplicates.
        if (std::ranges::find(records, id, &AbilityData::definitionId) == records.end())
            records.push_back({id, entry->Charges().Value(), false});
    }
}

// Copies the records into the entries. Records whose id matches no entry are skipped but stay in
// the save.
void AbilitySystem::LoadSavedAbilityData() {
    for (const std::unique_ptr<AbilityEntry>& entry : _abilityEntries)
        for (const AbilityData& record : SaveGameSystem::Data().abilityDataList)
            if (record.definitionId == entry->AbilityDefinitionRef.Id()) {
                entry->_charges.Set(record.charges);
                entry->IsUnlocked.Set(record.isUnlocked);
            }
}

void AbilitySystem::SetAbilitiesLockState(int levelIndex) {
    for (const std::unique_ptr<AbilityEntry>& entry : _abilityEntries) {
        const Ref<AbilityDefinition> definition = entry->AbilityDefinitionRef.Resolve();
        if (!definition) {
            LogNotFound(entry->AbilityDefinitionRef.Id());
            continue;
        }
        // The index counts from zero and the unlock level from one. With an unlock level of 5,
        // index 3 gives 4 and locks the ability, while index 4 gives 5 and unlocks it. The result
        // replaces the saved flag in both directions.
        if (levelIndex + 1 < definition->UnlockLevel()) {
            entry->IsUnlocked.Set(false);
            SaveAbilityData(*entry);
        } else {
            UnlockAbility(*entry);
        }
    }
}

void AbilitySystem::UnlockAbility(AbilityEntry& entry) {
    // Without this, a load that came later would put the old flag back over the unlock.
    EnsureSavedStateLoaded();
    entry.IsUnlocked.Set(true);
    SaveAbilityData(entry);
}

// Copies the entry into its record and then asks for a save. Callers that change several entries,
// or coins as well, hold a OneSave around the calls so that the changes are written together.
void AbilitySystem::SaveAbilityData(const AbilityEntry& entry) {
    std::vector<AbilityData>& records = SaveGameSystem::Data().abilityDataList;
    const auto record = std::ranges::find(records, entry.AbilityDefinitionRef.Id().id, &AbilityData::definitionId);
    if (record != records.end()) {
        record->charges = entry.Charges().Value();
        record->isUnlocked = entry.IsUnlocked.Value();
    }
    SaveGameSystem::Save();
}

void AbilitySystem::SetCharges(AbilityEntry& entry, int charges) {
    EnsureSavedStateLoaded();
    entry._charges.Set(charges);
    SaveAbilityData(entry);
}

void AbilitySystem::AddCharges(AbilityEntry& entry, int charges) {
    // Needed here as well as in SetCharges, because the old count is read before SetCharges runs.
    // With 3 free charges and 1 saved, adding 1 to the unloaded count would store 4 instead of 2.
    EnsureSavedStateLoaded();
    // As coins do, a count stops at the largest rather than wrap.
    SetCharges(entry, Math::Saturate(int64_t{entry.Charges().Value()} + charges));
}

// The pointer leads into the save's own vector, so use it at once: adding a record can move the
// storage. It is null before the save is loaded and for an ability without a record.
const AbilityData* AbilitySystem::GetSavedAbilityData(const AbilityDefinition& ability) const {
    if (!SaveGameSystem::IsLoaded()) return nullptr;
    const std::vector<AbilityData>& records = SaveGameSystem::Data().abilityDataList;
    const auto record = std::ranges::find(records, ability.Id().id, &AbilityData::definitionId);
    return record == records.end() ? nullptr : &*record;
}

// ---- Looking up ----

AbilityEntry* AbilitySystem::FindEntry(AbilityRef ability) const {
    // Answers null for an unknown ability and logs nothing, so each caller decides whether that is
    // worth an error.
    for (const std::unique_ptr<AbilityEntry>& entry : _abilityEntries)
        if (entry->AbilityDefinitionRef == ability) return entry.get();
    return nullptr;
}

// Finds an entry by testing the behaviour template of its definition. A miss is logged and
// answered with the shared empty entry, so the reference is valid but its ability reference has to
// be looked up again before use, as RewardPlayer3Rockets does.
const AbilityEntry& AbilitySystem::GetAbilityEntry(std::function<bool(const AAbilityBehaviour&)> isWanted,
                                                   std::string_view typeName) const {
    for (const std::unique_ptr<AbilityEntry>& entry : _abilityEntries) {
        const Ref<AbilityDefinition> definition = entry->AbilityDefinitionRef.Resolve();
        if (definition && definition->AbilityBehaviour() && isWanted(*definition->AbilityBehaviour())) return *entry;
    }
    Log::Error("Ability entry not found for behaviour type: {}", typeName);
    return _emptyEntry;
}

bool AbilitySystem::IsAbilityUnlocked(AbilityRef ability) {
    EnsureSavedStateLoaded();
    const AbilityEntry* entry = FindEntry(ability);
    if (!entry) {
        LogNotFound(ability.Id());
        return false;
    }
    return entry->IsUnlocked.Value();
}

bool AbilitySystem::IsAllAbilitiesUnlocked() {
    EnsureSavedStateLoaded();
    // True for an empty list too, whereas IsAnyAbilityUnlocked answers false for one.
    return std::ranges::all_of(_abilityEntries, [](const auto& entry) { return entry->IsUnlocked.Value(); });
}

bool AbilitySystem::IsAnyAbilityUnlocked() {
    EnsureSavedStateLoaded();
    return std::ranges::any_of(_abilityEntries, [](const auto& entry) { return entry->IsUnlocked.Value(); });
}

AbilitiesConfigData AbilitySystem::GetAbilitiesRemoteConfigData() {
    return AbilitiesRemoteConfigParameter::Selected();
}

std::vector<int> AbilitySystem::GetPickupSpawnLevels() {
    const auto levels =
        PickupSpawnLevelsByTg.find(Velmor::TestGroups::TestGroupSelectorUtility::SelectedTestGroupIndex());
    // Returns a copy, which is empty when the group is not in the table or has not been selected.
    return levels == PickupSpawnLevelsByTg.end() ? std::vector<int>() : levels->second;
}

int AbilitySystem::GetLatestAbilitySpawnLevel() {
    const std::vector<int> levels = GetPickupSpawnLevels();
    if (levels.empty()) {
        Log::Warning("No spawn level configuration found for test group {}.",
                     Velmor::TestGroups::TestGroupSelectorUtility::SelectedTestGroupIndex());
        return -1;
    }
    // Takes the last element rather than the largest, so the lists in the table must stay in
    // ascending order. For {5, 13} the answer is 13; without a list it is -1.
    return levels.back();
}

void AbilitySystem::RegisterPlayerAbilityController(PlayerAbilityController& controller) {
    _playerAbilityController = &controller;
}

void AbilitySystem::UnregisterPlayerAbilityController(const PlayerAbilityController& controller) {
    // The comparison protects a newer controller. If the next level's controller registers before
    // the old one leaves, the old one's call changes nothing.
    if (_playerAbilityController.Get() == &controller) _playerAbilityController = nullptr;
}

// ---- Casting ----

void AbilitySystem::ActivateAbility(const AbilityCastData& castData, bool isRecasting, bool isOnboarding) {
    CastAbility(castData, isRecasting, isOnboarding);
}

bool AbilitySystem::CanSpawnAbilityBehaviour(AbilityRef ability) const {
    const Ref<AbilityDefinition> definition = ability.Resolve();
    if (!definition) {
        LogNotFound(ability.Id());
        return false;
    }
    // Asks the template, before anything is spawned. A definition without a behaviour counts as
    // unable to spawn.
    return definition->AbilityBehaviour() && definition->AbilityBehaviour()->CanSpawnBehaviour();
}

// The charge is taken only once the behaviour has started: a cast that spawns nothing, or whose copy finds no
// target at launch, costs nothing and is not reported as a use.
void AbilitySystem::CastAbility(const AbilityCastData& castData, bool isRecasting, bool isOnboarding) {
    AbilityEntry* entry = FindEntry(castData.abilityDefinitionRef);
    if (!entry) return;
    EnsureSavedStateLoaded();

    const AbilityRef ability = entry->AbilityDefinitionRef;
    // An empty ability offers an advert in place of the cast. Recasts and the onboarding skip this
    // gate, so they work with no charges left.
    if (entry->Charges().Value() <= 0 && !isRecasting && !isOnboarding) {
        // Watching the advert brings a charge but does not cast, so the player has to tap again.
        // The callback keeps the reference and looks the entry up afresh.
        Ads::AdsHelper::ShowRewardedVideo(this, Ads::AdsHelper::AdPlacement_AbilityRechargeRvInGame,
                                          [this, ability] { HandleRewardedVideoSuccess(ability); });
        return;
    }

    const Ref<AbilityDefinition> definition = ability.Resolve();
    // A recast goes on even when the template refuses. For other casts the refusal message is
    // shown only if the definition resolves; an unresolved one has already been logged.
    if (!CanSpawnAbilityBehaviour(ability) && !isRecasting) {
        if (definition) AbilitySystemEvents::OnAbilityCastRejected(definition->CastFailMessage().Get());
        return;
    }
    if (!definition || !_playerAbilityController) return;

    const Ref<AAbilityBehaviour> spawned =
        _playerAbilityController->SpawnAbility(definition->AbilityBehaviour(), castData.sourceType);
    // From here on the effect is running. The steps below must stay after this line, or a failed
    // start would cost a charge and be tracked.
    if (!spawned || !spawned->Cast()) return;

    if (castData.isConsumingCharges) {
        AddCharges(*entry, -1);
        // Notes that the last charge was spent, for example when 1 becomes 0. The note outlives
        // the level and stays until a refill is claimed or the refill pop-up is triggered.
        if (entry->Charges().Value() <= 0) _isChargeDepletedInLevel = true;
    }
    if (!isOnboarding) SendAbilityUsedTrackingEvent(*definition);
    // The count keeps an ability in the list once. A recast finds itself already there, so it will
    // not be cast twice in the level after.
    if (spawned->IsPersistingThroughLevels() && std::ranges::count(_persistingSpawnedAbilities, ability) == 0)
        _persistingSpawnedAbilities.push_back(ability);
}

void AbilitySystem::HandleRewardedVideoSuccess(AbilityRef ability) {
    AbilityEntry* entry = FindEntry(ability);
    const Ref<AbilityDefinition> definition = ability.Resolve();
    if (!entry || !definition) return;
    SendRechargeTrackingEvent(*definition);
    // Sets the count to 1 rather than adding, since the advert was offered for an empty ability.
    SetCharges(*entry, 1);
    // The claim also comes back to HandleRefillRewardedClaimed, which withdraws the note that
    // calls for the refill pop-up.
    AbilitySystemEvents::OnAbilityRefillClaimed({{definition, 1}});
}

// ---- Charges ----

void AbilitySystem::HandleAbilityChargeInGamePurchase(const AbilityDefinition& ability) {
    // The price is read from the remote configuration once and handed on, so the amount checked is
    // the amount charged.
    const int price = GetAbilitiesRemoteConfigData().InGameAbilityPurchaseCoinPrice;
    if (CurrencySystem().CanAfford(CoinsDefinitionId, price))
        PurchaseAbilityInGame(ability, price);
    else
        AbilitySystemEvents::OnAbilityCastRejected(std::string(NotEnoughCoins));
}

void AbilitySystem::PurchaseAbilityInGame(const AbilityDefinition& ability, int price) {
    AbilityEntry* entry = FindEntry(ability);
    // The entry is looked up before the coins are touched, so an unknown ability costs nothing.
    if (!entry) return LogNotFound(ability.Id());
    // The coins and the charge that they buy reach the file together.
    const SaveGameSystem::OneSave oneSave;
    // The purchase can still be refused here, and then no charge is added and no particle is
    // played.
    if (!CurrencySystem().TryPurchase(CoinsDefinitionId, price)) return;
    AddCharges(*entry, 1);
    AbilitySystemEvents::OnPlayAbilityCollectedParticle(ability);
}

bool AbilitySystem::CanAffordInGameAbilityPurchase() {
    return CurrencySystem().CanAfford(CoinsDefinitionId, GetAbilitiesRemoteConfigData().InGameAbilityPurchaseCoinPrice);
}

void AbilitySystem::AddAbilityCharges(DefinitionId abilityDefinitionId, int charges) {
    AbilityEntry* entry = FindEntry(abilityDefinitionId);
    if (!entry) return LogNotFound(abilityDefinitionId);
    AddCharges(*entry, charges);
}

void AbilitySystem::RechargeAllAbilities() {
    EnsureSavedStateLoaded();
    for (const std::unique_ptr<AbilityEntry>& entry : _abilityEntries) {
        const Ref<AbilityDefinition> definition = entry->AbilityDefinitionRef.Resolve();
        // Tops up only what is below the free charges. With 3 free charges, a count of 1 becomes 3
        // and a count of 7 stays 7.
        if (definition && entry->Charges().Value() < definition->FreeCharges())
            SetCharges(*entry, definition->FreeCharges());
    }
}

void AbilitySystem::RechargeAbility(AbilityRef ability) {
    AbilityEntry* entry = FindEntry(ability);
    const Ref<AbilityDefinition> definition = ability.Resolve();
    if (!entry || !definition) return LogNotFound(ability.Id());
    // Sets the count outright, unlike RechargeAllAbilities: with 3 free charges, a count of 7
    // drops to 3.
    SetCharges(*entry, definition->FreeCharges());
}

// ---- Pickups and onboarding ----

void AbilitySystem::HandleAbilityPickUp(Vec3 position, const AbilityDefinition& ability, bool isOnboardingCollectable) {
    AbilityEntry* entry = FindEntry(ability);
    if (!entry) return LogNotFound(ability.Id());
    // An onboarding pickup unlocks the ability and starts the lesson, then returns before the
    // charges are added. An ordinary pickup adds the free charges and leaves the lock alone.
    if (isOnboardingCollectable) {
        UnlockAbility(*entry);
        StartAbilityOnboarding(position, ability, _isForcedOnboardingEnabled);
        return;
    }
    AbilitySystemEvents::OnPlayAbilityCollectedParticle(ability);
    AddCharges(*entry, ability.FreeCharges());
}

void AbilitySystem::StartAbilityOnboarding(Vec3 position, const AbilityDefinition& ability, bool isForced) {
    // One onboarding runs at a time. A second request is dropped, not queued, until
    // HandleEndOnboarding clears the flag, whichever ability that event names.
    if (_isOnboardingInProgress) return;
    _isOnboardingInProgress = true;
    AbilitySystemEvents::OnOnboardingStart(position, ability, isForced);
}

void AbilitySystem::HandleEndOnboarding(const AbilityDefinition& /*ability*/) {
    _isOnboardingInProgress = false;
}

void AbilitySystem::HandleChallengeLevelPlayFirstTime() {
    // Removing the handler first keeps it subscribed once if the event comes again before the cat
    // moves, so the gift is not doubled.
    LevelEvents::OnCatMadeTheFirstMove.Unsubscribe(this, &AbilitySystem::RewardPlayer3Rockets);
    LevelEvents::OnCatMadeTheFirstMove.Subscribe(this, &AbilitySystem::RewardPlayer3Rockets);
}

void AbilitySystem::RewardPlayer3Rockets(int /*mainLevelNumber*/) {
    // Leaves the event at once, so later first moves bring no more rockets until a new
    // subscription is made.
    LevelEvents::OnCatMadeTheFirstMove.Unsubscribe(this, &AbilitySystem::RewardPlayer3Rockets);
    AbilityEntry* rocket = FindEntry(GetAbilityEntry<RocketAbilityBehaviour>().AbilityDefinitionRef);
    const Ref<AbilityDefinition> definition = rocket ? rocket->AbilityDefinitionRef.Resolve() : nullptr;
    if (!definition) return;
    AbilitySystemEvents::OnPlayAbilityCollectedParticle(*definition);
    // The amount comes from the rocket definition's free charges, not from the number in the
    // method's name.
    AddCharges(*rocket, definition->FreeCharges());
}

// ---- Persisting abilities ----

void AbilitySystem::RecastPersistingAbilities() {
    // Walks over a copy, because a cast can add to the list or let an ability expire while the
    // loop is running. The recasts use no charges.
    for (const AbilityRef& ability : std::vector(_persistingSpawnedAbilities))
        ActivateAbility({ability, EAbilitySourceType::Player, false}, true, false);
}

// Takes an ability off the recast list once its effect is used up. The spawned copy carries no
// definition, so the class of its behaviour leads back to one, and the first entry that matches is
// taken.
void AbilitySystem::ExpirePersistingAbility(const AAbilityBehaviour& spawnedAbility) {
    if (!spawnedAbility.IsPersistingThroughLevels()) return;
    for (const std::unique_ptr<AbilityEntry>& entry : _abilityEntries) {
        const Ref<AbilityDefinition> definition = entry->AbilityDefinitionRef.Resolve();
        if (!definition || !definition->AbilityBehaviour() ||
            !IsSameBehaviour(*definition->AbilityBehaviour(), spawnedAbility))
            continue;
        // Erasing a reference that is not in the list does nothing, so expiring twice does no
        // harm.
        std::erase(_persistingSpawnedAbilities, entry->AbilityDefinitionRef);
        return;
    }
    Log::Warning("Attempted to expire a spawned ability that does not match any known definitions.");
}

bool AbilitySystem::IsBehaviourExistsInPersistingAbilities(const AAbilityBehaviour& behaviour) const {
    return std::ranges::any_of(_persistingSpawnedAbilities, [&](const AbilityRef& ability) {
        const Ref<AbilityDefinition> definition = ability.Resolve();
        return definition && definition->AbilityBehaviour() &&
               IsSameBehaviour(*definition->AbilityBehaviour(), behaviour);
    });
}

// ---- The refill pop-up ----

void AbilitySystem::TryShowPopUp(int levelIndex) {
    // The pop-up needs a spent last charge, no earlier showing and every ability unlocked.
    if (!_isChargeDepletedInLevel || _isPopUpTriggeredInCurrentSession || !IsAllAbilitiesUnlocked()) return;
    // On the kitty rescue level it leaves before either flag changes, so the pop-up is put off to
    // a later trigger point, not lost.
    if (levelIndex == SaveGameSystem::Data().FeedTheKitty_KittyRescueLevelNum) return;
    AbilitySystemEvents::OnRefillPopUpTrigger();
    _isChargeDepletedInLevel = false;
    _isPopUpTriggeredInCurrentSession = true;
}

void AbilitySystem::HandleRefillRewardedClaimed(const std::vector<AbilityRefillInfo>& claimed) {
    // An empty claim brought nothing, so it leaves the pop-up due.
    if (!claimed.empty()) _isChargeDepletedInLevel = false;
}

// ---- Tracking ----

namespace {

std::string LevelTypeName() {
    // Reduces the level type to two names: whatever is not normal is reported as a challenge.
    const bool isNormal = Core::ProgressProviderUtility::CurrentLevelType() == Core::ELevelType::Normal;
    return Core::TrackingName(isNormal ? Core::ELevelType::Normal : Core::ELevelType::Challenge);
}

}

void AbilitySystem::SendAbilityUsedTrackingEvent(const AbilityDefinition& ability) {
    Velmor::Tracking::Track::Automatic(Tracking::EventIds::QM00146,
                                       {.ActionDetail = ability.TrackingDisplayName(), .Location = LevelTypeName()});
}

void AbilitySystem::SendRechargeTrackingEvent(const AbilityDefinition& ability) {
    Velmor::Tracking::Track::Automatic(Tracking::EventIds::QM00147,
                                       {.ActionDetail = ability.TrackingDisplayName(), .Location = LevelTypeName()});
}

// ---- The module ----

void AbilityModule::Describe(TypeBuilder<AbilityModule>& type) {
    // Among the late ones, beside the systems whose wallet it reaches.
    type.Field("abilities", &AbilityModule::abilities)
        .Field("storePacks", &AbilityModule::storePacks)
        .Attribute(Velmor::Core::LateModule<Velmor::Systems::SystemModule>());
}

Task<bool> AbilityModule::ActivateModule() {
    // The constructor subscribes to the events, so the system starts listening here, before the
    // module reports that it is ready.
    SystemProvider::Bind(std::make_unique<AbilitySystem>(abilities, storePacks));
    co_return true;
}

}
