#pragma once

#include "framework/Core/Providers/SingletonBehaviour.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "game/Systems/Subscriptions/GameBenefits.h"
#include "game/Systems/Subscriptions/SubscriptionDailyRewards.h"

namespace Ostrand::Subscriptions {

/// What the club's screens need of it.
class ISubscriptionService {
public:
    virtual ~ISubscriptionService() = default;

    virtual bool IsSubscribed() const = 0;
    virtual const std::string& SubscriptionProductId() const = 0;
    /// With the new state, after a purchase, a failed one, or a change that the store reports.
    virtual Engine::Event<bool>& SubscriptionStatusChanged() = 0;
    virtual void Subscribe() = 0;
};

/// The subscription club: whether it runs, its purchase, and its game benefits, which each purchase applies and which
/// stay when it lapses.
class SubscriptionService final : public Velmor::Core::SingletonBehaviour<SubscriptionService>,
                                  public ISubscriptionService {
public:
    static constexpr std::string_view IsSubscribedKey = "IsSubscribed";
    static constexpr std::string_view AdoptedKey = "Adopted";
    static constexpr std::string_view AdoptedCatIndexKey = "AdoptedCatIndex";

    static void Describe(Engine::TypeBuilder<SubscriptionService>& type);

    bool IsSubscribed() const override;
    const std::string& SubscriptionProductId() const override { return subscriptionProduct->ProductId(); }
    const Velmor::Purchasing::IAPProduct& SubscriptionProduct() const { return *subscriptionProduct; }
    Engine::Event<bool>& SubscriptionStatusChanged() override { return _subscriptionStatusChanged; }
    void Subscribe() override;

    /// Whether the club's companion cat has been adopted, in this run or an earlier one.
    static bool IsCatAdopted();
    /// -1 before any cat is adopted.
    static int AdoptedCatIndex();
    /// Keeps the chosen cat for good, and tells the companion.
    static void AdoptCat(int catIndex);

    /// The day's rewards, while the club runs and they wait.
    bool CanClaimDailyRewards() const;
    void ClaimDailyRewards();
    const SubscriptionDailyRewards& DailyRewards() const { return *_dailyRewards; }

private:
    void OnCreate() override;
    void SetIsSubscribed(bool isSubscribed);
    void OnPurchaseGranted();
    void OnPurchaseFailed(const std::string& reason);
    /// What the store says of the club now.
    void ReportState();
    /// Whether the game last told everyone that the club runs.
    static bool IsFlagged();
    void WatchPaidEnd();
    void ApplyBenefits() const;
    /// Tells each benefit whether the club runs.
    void FollowClub() const;
    void StartDailyRewards();

    Engine::Ref<Velmor::Purchasing::IAPProduct> subscriptionProduct;
    std::vector<Velmor::Core::DefinitionRef<AGameBenefitDefinition>> GameBenefits;
    std::vector<Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition>> dailyRewards;

    Engine::Ref<Velmor::Purchasing::IIAPSystem> _store;
    Engine::Event<bool> _subscriptionStatusChanged;
    std::unique_ptr<SubscriptionDailyRewards> _dailyRewards;
    bool _isDailyRewardsStarted = false;
    Velmor::Timers::TimerHandle _paidEndTimer;
};

}
