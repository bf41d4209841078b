#pragma once

#include "framework/Core/Modules/AModule.h"
#include "framework/Core/Observables/Observable.h"
#include "framework/Systems/API/ISystem.h"
#include "game/Systems/AbilitiesSystem/API/AbilitySystemEvents.h"
#include "game/Systems/AbilitiesSystem/AbilitiesRemoteConfigParameter.h"
#include "game/Systems/AbilitiesSystem/AbilityData.h"
#include "game/Systems/AbilitiesSystem/Definitions/AbilityStorePack.h"

#include <map>

namespace Ostrand::Economy {

class InGameCurrencySystem;

}

namespace Ostrand::Abilities {

class AAbilityBehaviour;
class PlayerAbilityController;

using AbilityRef = Velmor::Core::DefinitionRef<AbilityDefinition>;

/// The player's hold on one ability.
struct AbilityEntry {
    AbilityEntry(AbilityRef reference, int charges) : AbilityDefinitionRef(reference), _charges(charges) {}

    AbilityRef AbilityDefinitionRef;
    const Velmor::Core::IObservable<int>& Charges() const { return _charges; }
    Velmor::Core::Observable<bool> IsUnlocked{false};

private:
    friend class AbilitySystem;
    Velmor::Core::Observable<int> _charges;
};

/// The rocket and the shield: their charges and unlocks, which carry over in the save; casting them from the cat,
/// recharging them by advert, selling charges for coins and granting the store's packs, and when the refill pop-up
/// opens.
class AbilitySystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    static constexpr int CoinsDefinitionId = 717462808;
    /// The levels whose pickup unlocks the abilities, in the module's order, by test group.
    static const std::map<int, std::vector<int>> PickupSpawnLevelsByTg;

    /// Grants each of the store's packs from its receipt, for as long as it lives.
    explicit AbilitySystem(std::vector<AbilityRef> abilityDefinitionRefs,
                           std::vector<Engine::Ref<AbilityStorePack>> storePacks = {});

    /// The bound system, or nothing, without an error line.
    static Engine::Ref<AbilitySystem> Find();

    bool IsEnabled() const { return _isEnabled; }
    bool IsOnboardingInProgress() const { return _isOnboardingInProgress; }
    Velmor::Core::DefinitionId CoinDefinition() const { return CoinsDefinitionId; }
    Economy::InGameCurrencySystem& CurrencySystem();

    void ActivateAbility(const AbilityCastData& castData, bool isRecasting, bool isOnboarding);
    // These read the saved state, which they bring in if nothing has yet.
    bool IsAbilityUnlocked(AbilityRef ability);
    bool IsAllAbilitiesUnlocked();
    bool IsAnyAbilityUnlocked();
    void AddAbilityCharges(Velmor::Core::DefinitionId abilityDefinitionId, int charges);
    void RechargeAllAbilities();
    void RechargeAbility(AbilityRef ability);
    void RecastPersistingAbilities();
    void ExpirePersistingAbility(const AAbilityBehaviour& spawnedAbility);
    bool IsBehaviourExistsInPersistingAbilities(const AAbilityBehaviour& behaviour) const;
    /// The saved record of the ability, or null before the records exist.
    const AbilityData* GetSavedAbilityData(const AbilityDefinition& ability) const;
    bool CanAffordInGameAbilityPurchase();
    /// The refill pop-up's advert: once it has been watched, grants each reward `amount` in one save and raises the
    /// claim. The system waits for the advert, so that closing the pop-up meanwhile loses nothing.
    void RefillWithAdvert(RefillRewards rewards, int amount);
    static AbilitiesConfigData GetAbilitiesRemoteConfigData();
    static std::vector<int> GetPickupSpawnLevels();
    static int GetLatestAbilitySpawnLevel();
    void RegisterPlayerAbilityController(PlayerAbilityController& controller);
    void UnregisterPlayerAbilityController(const PlayerAbilityController& controller);

    /// The first entry whose behaviour is a `T`; without one, an error line and an empty entry.
    template <class T> const AbilityEntry& GetAbilityEntry() const {
        return GetAbilityEntry([](const AAbilityBehaviour& behaviour) { return dynamic_cast<const T*>(&behaviour); },
                               Engine::TypeOf<T>().Name());
    }
    const std::vector<std::unique_ptr<AbilityEntry>>& Entries() const { return _abilityEntries; }

    Engine::Event<AbilityRef, int> OnChargesChanged;
    Engine::Event<AbilityRef, bool> OnUnlockChanged;

private:
    AbilityEntry* FindEntry(AbilityRef ability) const;
    const AbilityEntry& GetAbilityEntry(std::function<bool(const AAbilityBehaviour&)> isWanted,
                                        std::string_view typeName) const;
    void OverrideAbilityUnlockLevels();
    void InitializeSubscriptions();
    void RegisterStorePacks(const std::vector<Engine::Ref<AbilityStorePack>>& storePacks);
    /// All that the pack gives, and its claim: the purchase service saves it with its note of the receipt.
    void GrantStorePack(const AbilityStorePack& pack);
    /// Grants each reward `amount` in one save, then raises the claim.
    static void GrantRefillAndClaim(const RefillRewards& rewards, int amount);

    void TryEnableSystem(int levelIndex);
    /// Brings the saved records in once, before the first change, so that nothing overwrites them with defaults.
    void EnsureSavedStateLoaded();
    void CreateAbilitySaveData();
    void LoadSavedAbilityData();
    void SetAbilitiesLockState(int levelIndex);
    void UnlockAbility(AbilityEntry& entry);
    void SaveAbilityData(const AbilityEntry& entry);
    void SetCharges(AbilityEntry& entry, int charges);
    void AddCharges(AbilityEntry& entry, int charges);

    void CastAbility(const AbilityCastData& castData, bool isRecasting, bool isOnboarding);
    bool CanSpawnAbilityBehaviour(AbilityRef ability) const;
    void HandleRewardedVideoSuccess(AbilityRef ability);
    void HandleAbilityChargeInGamePurchase(const AbilityDefinition& ability);
    void PurchaseAbilityInGame(const AbilityDefinition& ability, int price);
    void HandleAbilityPickUp(Engine::Vec3 position, const AbilityDefinition& ability, bool isOnboardingCollectable);
    void StartAbilityOnboarding(Engine::Vec3 position, const AbilityDefinition& ability, bool isForced);
    void HandleEndOnboarding(const AbilityDefinition& ability);
    void HandleChallengeLevelPlayFirstTime();
    void RewardPlayer3Rockets(int mainLevelNumber);
    void TryShowPopUp(int levelIndex);
    void HandleRefillRewardedClaimed(const std::vector<AbilityRefillInfo>& claimed);
    static void SendAbilityUsedTrackingEvent(const AbilityDefinition& ability);
    static void SendRechargeTrackingEvent(const AbilityDefinition& ability);

    std::vector<AbilityRef> _persistingSpawnedAbilities;
    std::vector<std::unique_ptr<AbilityEntry>> _abilityEntries;
    Engine::Ref<PlayerAbilityController> _playerAbilityController;
    bool _isEnabled = false;
    bool _isSavedStateLoaded = false;
    bool _isChargeDepletedInLevel = false;
    bool _isPopUpTriggeredInCurrentSession = false;
    bool _isOnboardingInProgress = false;
    Engine::Ref<Economy::InGameCurrencySystem> _currencySystem;
    /// Chooses the forced onboarding, which waits for a tap on the button; nothing sets it.
    bool _isForcedOnboardingEnabled = false;
    AbilityEntry _emptyEntry{{}, 0};
};

/// Makes the ability system at start-up and binds it.
class AbilityModule final : public Velmor::Core::AModule {
public:
    static void Describe(Engine::TypeBuilder<AbilityModule>& type);

private:
    Engine::Task<bool> ActivateModule() override;

    std::vector<AbilityRef> abilities;
    std::vector<Engine::Ref<AbilityStorePack>> storePacks;
};

}
