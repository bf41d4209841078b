#pragma once

#include "framework/DynamicOffers/Conditions/OfferConditionEvaluator.h"
#include "game/Systems/AbilitiesSystem/Definitions/AbilityDefinition.h"
#include "game/Systems/CustomizationSystem/CustomizationSignals.h"
#include "game/Systems/TimedEventSystem/ITimedEventHandler.h"

namespace Ostrand::Offers {

struct LevelReachedRemoteData {
    static void Describe(Engine::TypeBuilder<LevelReachedRemoteData>& type);
    int minLevelIndex = 0;
};

/// Holds from a main level on: it looks at the main level that stands when it is set up, and at every request for one.
class LevelReachedCondition final : public Velmor::DynamicOffers::IOfferCondition,
                                    public Velmor::DynamicOffers::IOfferRemoteExtensionOf<LevelReachedRemoteData> {
public:
    static void Describe(Engine::TypeBuilder<LevelReachedCondition>& type);

    int LevelReachedGoal() const { return levelReachedGoal; }
    const Velmor::Core::IObservable<bool>& IsConditionMet() const override { return _isConditionMet; }
    void Initialize() override;
    void Dispose() override;

private:
    void HandleLevelRequested(int levelIndex) { _isConditionMet.Set(levelIndex + 1 >= levelReachedGoal); }
    void ApplyRemoteData(const LevelReachedRemoteData& data) override { levelReachedGoal = data.minLevelIndex; }

    int levelReachedGoal = 0;
    Velmor::Core::Observable<bool> _isConditionMet;
};

/// Whether the player owns no-ads, or the opposite.
class NoAdsBoughtCondition final : public Velmor::DynamicOffers::IOfferCondition {
public:
    static void Describe(Engine::TypeBuilder<NoAdsBoughtCondition>& type);

    const Velmor::Core::IObservable<bool>& IsConditionMet() const override { return _isConditionMet; }
    /// Also reads the state at once: a condition set up after the game controller has started is right from then on.
    void Initialize() override;
    void Dispose() override;

private:
    void UpdateConditionMet();

    bool _isRequiringNoAds = false;
    Velmor::Core::Observable<bool> _isConditionMet;
};

/// Whether a seasonal event runs. It is read once, when the game has started, or at set-up if that is later.
class TimedEventOfferCondition final : public Velmor::DynamicOffers::IOfferCondition {
public:
    static void Describe(Engine::TypeBuilder<TimedEventOfferCondition>& type);

    Engine::Ref<Core::ITimedEventHandler> Handler() const { return handler; }
    const Velmor::Core::IObservable<bool>& IsConditionMet() const override { return _isConditionMet; }
    void Initialize() override;
    void Dispose() override {}

private:
    void Evaluate();

    Engine::Ref<Core::ITimedEventHandler> handler;
    Velmor::Core::Observable<bool> _isConditionMet;
};

/// Holds while any of its wardrobe items is still locked; once the last is bought, it never holds again.
class CustomizationItemNotBoughtCondition final : public Velmor::DynamicOffers::IOfferCondition {
public:
    static void Describe(Engine::TypeBuilder<CustomizationItemNotBoughtCondition>& type);

    const Velmor::Core::IObservable<bool>& IsConditionMet() const override { return _isConditionMet; }
    void Initialize() override;
    void Dispose() override;

private:
    void HandleCustomizationPurchased(const Customization::CustomizationPurchasedSignal& signal);
    bool IsAnyItemLocked() const;

    std::vector<Velmor::Core::DefinitionRef<Velmor::Core::ADefinition>> customizationItems;
    Velmor::Core::Observable<bool> _isConditionMet;
};

/// Holds while the player has the ability: an offer of its charges is of use only then.
class AbilityUnlockedCondition final : public Velmor::DynamicOffers::IOfferCondition {
public:
    static void Describe(Engine::TypeBuilder<AbilityUnlockedCondition>& type);

    const Velmor::Core::IObservable<bool>& IsConditionMet() const override { return _isConditionMet; }
    void Initialize() override;
    void Dispose() override;

private:
    void Update();

    Velmor::Core::DefinitionRef<Abilities::AbilityDefinition> abilityDefinitionID;
    Velmor::Core::Observable<bool> _isConditionMet;
};

}
