#pragma once

#include "framework/DynamicOffers/OfferDefinitions.h"

namespace Velmor::Subscriptions {

/// What a subscription gives while it runs. Each start switches every benefit on or off as the subscription runs or
/// not, and each change of that switches them again.
class ABenefitDefinition : public Core::ADefinition {
public:
    virtual void ActivateBenefit() const = 0;
    virtual void DeactivateBenefit() const = 0;
};

/// A subscription that the store sells: benefits while it runs, and daily rewards that pile up, to a cap, while they
/// are not claimed.
class SubscriptionDefinition final : public DynamicOffers::IAPOfferDefinition {
public:
    struct Data final : DynamicOffers::AOfferDefinition::RemoteData {
        static void Describe(Engine::TypeBuilder<Data>& type);

        int maxDailyRewards = 0;
        int startLevelIndex = 0;
    };

    static void Describe(Engine::TypeBuilder<SubscriptionDefinition>& type);

    int MaxDailyRewards() const { return _remote ? _remote->first : maxDailyRewards; }
    /// The first level, from 0, from which it is offered.
    int StartLevelIndex() const { return _remote ? _remote->second : startLevelIndex; }
    const std::vector<Rewards::RewardAmount>& DailyRewards() const { return dailyRewards; }
    const std::vector<Core::DefinitionRef<ABenefitDefinition>>& Benefits() const { return benefits; }

    DynamicOffers::EProductType ProductType() const override { return DynamicOffers::EProductType::Subscription; }
    bool IsAlreadyPurchased() const override { return false; }

protected:
    const Engine::Type& GetRemoteDataType() const override { return Engine::TypeOf<Data>(); }
    void OnRemoteDataApplied(const RemoteData& data) override;

private:
    int maxDailyRewards = 3;
    int startLevelIndex = 0;
    std::vector<Rewards::RewardAmount> dailyRewards;
    std::vector<Core::DefinitionRef<ABenefitDefinition>> benefits;
    std::optional<std::pair<int, int>> _remote; ///< The remote cap and start level, once applied.
};

/// The shop's subscription shelf.
class SubscriptionCategoryDefinition final : public Core::ADefinition {
public:
    static void Describe(Engine::TypeBuilder<SubscriptionCategoryDefinition>& type);

    const Engine::LocalizedString& Title() const { return title; }
    const std::vector<Core::DefinitionRef<SubscriptionDefinition>>& Subscriptions() const { return subscriptions; }
    /// The first; callers check that there is one.
    Core::DefinitionRef<SubscriptionDefinition> GetActiveSubscription() const { return subscriptions.front(); }

private:
    Engine::LocalizedString title;
    std::vector<Core::DefinitionRef<SubscriptionDefinition>> subscriptions;
};

}
