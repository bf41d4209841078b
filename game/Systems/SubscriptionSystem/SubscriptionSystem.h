#pragma once

#include "engine/Core/Time/DateTime.h"
#include "framework/Core/Observables/Observable.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Subscriptions/SubscriptionDefinition.h"
#include "framework/Systems/ASystemCreator.h"
#include "framework/Timers/TimerSystem.h"
#include "game/Systems/SubscriptionSystem/SubscriptionSaveData.h"

namespace Ostrand::Subscription {

struct SubscriptionConfig final : Velmor::Systems::ASystemConfig {
    static void Describe(Engine::TypeBuilder<SubscriptionConfig>& type);

    Velmor::Core::DefinitionRef<Velmor::Subscriptions::SubscriptionDefinition> subscription;
};

/// The store subscription: whether it runs, its benefits while it does, and its daily rewards, which pile up day by day
/// to a cap while they are not claimed. Days are counted in local dates.
class SubscriptionSystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    using RewardAmount = Velmor::Rewards::RewardAmount;
    using RewardRef = Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition>;

    explicit SubscriptionSystem(const SubscriptionConfig& config);

    const Velmor::Subscriptions::SubscriptionDefinition& Definition() const { return *_definition; }
    const Velmor::Core::IObservable<bool>& IsSubscribed() const { return _isSubscribed; }
    const Velmor::Core::IObservable<bool>& IsStoreFetched() const { return _isStoreFetched; }

    /// Each daily reward, in order, with what it holds today.
    std::vector<RewardAmount> GetDailyRewards() const;
    /// Only those that hold at least 1.
    std::vector<RewardAmount> GetAvailableDailyRewards() const;
    /// (reward, 0) and a multiplier of 0 for one that is not a daily reward.
    RewardAmount GetTotalDailyRewardAmount(RewardRef reward, int& multiplier) const;
    /// Today, or tomorrow once it is claimed; the largest date without daily rewards.
    Engine::DateTime GetNextClaimDate() const;
    Engine::DateTime GetNextClaimDate(RewardRef reward) const;
    /// While the period paid for runs, and a day's rewards wait.
    bool IsDailyRewardsClaimable() const;
    void ClaimDailyReward(RewardRef reward, const std::string& triggerPointName);
    void ClaimDailyRewards(const std::string& triggerPointName);
    /// The store's price text.
    std::string GetPrice() const;
    /// Opens the store's page where the player can end the subscription.
    void OpenSubscriptionManagement();

    void Dispose() override {}

private:
    void OnSaveLoaded();
    void OnStoreReady();
    /// What the store says now.
    void RefreshFromStore();
    /// Whether the period paid for runs now, as the store and the clock say.
    bool IsRunning() const;
    void WatchPaidEnd();
    void SetSubscribed(bool isSubscribed);
    void OnPurchaseGranted();
    void OnPurchaseCompleted();
    void ApplyBenefits(bool isSubscribed) const;
    void ScheduleClaimableNotice();
    Subscriptions::SubscriptionSaveData& Save() const;
    const RewardAmount* Find(RewardRef reward) const;
    int Multiplier(const RewardAmount& daily) const;

    Engine::Ref<const Velmor::Subscriptions::SubscriptionDefinition> _definition;
    Engine::Ref<Velmor::Purchasing::IIAPSystem> _store;
    Velmor::Core::Observable<bool> _isSubscribed{false};
    Velmor::Core::Observable<bool> _isStoreFetched{false};
    Velmor::Timers::TimerHandle _nextClaimTimer;
    Velmor::Timers::TimerHandle _paidEndTimer;
};

}
