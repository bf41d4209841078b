#include "game/Systems/SubscriptionSystem/SubscriptionSystem.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time/WallClock.h"
#include "framework/DynamicOffers/DynamicOfferEvents.h"
#include "framework/Purchasing/IAPCurrencyFormatter.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/SaveGameSystem/SaveUtility.h"
#include "game/Systems/SubscriptionSystem/SubscriptionEvents.h"
#include "platform/Services.h"

namespace Ostrand::Subscription {

using namespace Engine;
using Core::SaveGameSystem;
using Velmor::Purchasing::IIAPSystem;
using Velmor::Subscriptions::ABenefitDefinition;
using Velmor::Subscriptions::SubscriptionDefinition;

ENGINE_TYPE(SubscriptionConfig, Velmor::Systems::ASystemConfig);
SYSTEM_CREATOR(SubscriptionSystemCreator, SubscriptionSystem, SubscriptionConfig);

namespace {

int DaysSinceClaimed(DateTime today, DateTime lastClaimed) {
    return static_cast<int>(std::floor((today - lastClaimed).TotalDays()));
}

}

void SubscriptionConfig::Describe(TypeBuilder<SubscriptionConfig>& type) {
    type.Field("subscription", &SubscriptionConfig::subscription);
}

SubscriptionSystem::SubscriptionSystem(const SubscriptionConfig& config)
    : _definition(config.subscription.Resolve()), _store(Velmor::Systems::SystemProvider::Get<IIAPSystem>()) {
    if (!_definition) throw DataError("SubscriptionConfig names no subscription");
    SaveGameSystem::WhenLoaded(this, &SubscriptionSystem::OnSaveLoaded);
}

void SubscriptionSystem::OnSaveLoaded() {
    // The first call switches the benefits on or off as the subscription runs or not: a running one's are not switched
    // off and on again, which would undo the player's choices, such as the buddy's switch.
    RefreshFromStore();
    _isSubscribed.SubscribeToValueChange(this, &SubscriptionSystem::ApplyBenefits);
    if (_store) {
        _store->RegisterGrant(_definition->Product(), this, [this] { OnPurchaseGranted(); });
        _store->RegisterPurchaseCallback(_definition->Product(), this, [this](auto&) { OnPurchaseCompleted(); });
        _store->RegisterFailCallback(_definition->Product(), this, [](const std::string& reason) {
            Log::Warning("Subscription purchase failed: {}", reason);
        });
        _store->IsSystemReady().SubscribeToValueChange(this, [this](bool isReady) {
            if (isReady) OnStoreReady();
        });
    }
    // A subscription that has run out shows at the next level.
    Core::LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, [this](int) { RefreshFromStore(); });
}

void SubscriptionSystem::OnStoreReady() {
    if (_isStoreFetched.Value()) return;
    _isStoreFetched.Set(true);
    RefreshFromStore();
    if (!_isSubscribed.Value()) return;
    if (IsDailyRewardsClaimable())
        SubscriptionEvents::OnDailyRewardsClaimable();
    else
        ScheduleClaimableNotice();
}

void SubscriptionSystem::RefreshFromStore() {
    // Until the store answers, this is the end of the last period that it confirmed.
    if (!_store) return;
    SetSubscribed(IsRunning());
    WatchPaidEnd();
}

bool SubscriptionSystem::IsRunning() const {
    return _store && _store->IsOwned(_definition->Product());
}

void SubscriptionSystem::WatchPaidEnd() {
    // The week paid for may end while the game stays open, and the store stays silent.
    _paidEndTimer.Dispose();
    _paidEndTimer = _store->WhenPaidPeriodEnds(_definition->Product(), this, [this] { RefreshFromStore(); });
}

void SubscriptionSystem::SetSubscribed(bool isSubscribed) {
    if (isSubscribed) {
        // Each claim time is kept as it reads: one that a save lacks (a new install, say) starts counting today, or the
        // rewards would never pile up, and so does one after now.
        bool isChanged = false;
        for (const RewardAmount& daily : _definition->DailyRewards()) {
            auto& entry = Save().GetOrCreateDailyRewardData(daily.definition);
            const int64_t stored = entry.lastClaimedTime;
            entry.lastClaimedTime = Save().GetRewardClaimedDate(daily.definition).Pack();
            isChanged |= entry.lastClaimedTime != stored;
        }
        if (isChanged) SaveGameSystem::Save();
    } else if (_isSubscribed.Value() && _isStoreFetched.Value()) {
        // The store says that it has ended: a later purchase starts the pile-up afresh.
        Core::SaveUtility::RemoveSubscriptionData(SaveGameSystem::Data(), _definition->Id());
        SaveGameSystem::Save();
    }
    _isSubscribed.Set(isSubscribed);
}

void SubscriptionSystem::OnPurchaseGranted() {
    // One day's rewards are there at once. The purchase service saves this with its note of the grant.
    const DateTime yesterday = WallClock::Today().AddDays(-1);
    for (const RewardAmount& daily : _definition->DailyRewards())
        Save().SetDailyRewardClaimedDate(daily.definition, yesterday);
    // As the shop says of the store offers that it grants.
    Velmor::DynamicOffers::DynamicOfferEvents::OnOfferBought(*_definition);
}

void SubscriptionSystem::OnPurchaseCompleted() {
    _isSubscribed.Set(true);
    WatchPaidEnd();
    SubscriptionEvents::OnDailyRewardsClaimable();
}

void SubscriptionSystem::ApplyBenefits(bool isSubscribed) const {
    for (const auto& reference : _definition->Benefits()) {
        const Ref<ABenefitDefinition> benefit = reference.Resolve();
        if (!benefit) continue;
        isSubscribed ? benefit->ActivateBenefit() : benefit->DeactivateBenefit();
    }
}

Subscriptions::SubscriptionSaveData& SubscriptionSystem::Save() const {
    return Core::SaveUtility::GetOrCreateSubscriptionData(SaveGameSystem::Data(), _definition->Id()).data;
}

const SubscriptionSystem::RewardAmount* SubscriptionSystem::Find(RewardRef reward) const {
    const auto& dailies = _definition->DailyRewards();
    const auto found =
        std::ranges::find(dailies, reward.Id(), [](const RewardAmount& daily) { return daily.definition.Id(); });
    if (found != dailies.end()) return &*found;
    Log::Error("Reward {} not found in subscription {}", reward.GetName(), _definition->Name());
    return nullptr;
}

int SubscriptionSystem::Multiplier(const RewardAmount& daily) const {
    // Nothing is owed past the paid end, even before the timer at that end has told everyone.
    if (!IsRunning()) return 0;
    const int days = DaysSinceClaimed(WallClock::Today(), Save().GetRewardClaimedDate(daily.definition));
    return std::max(0, std::min(_definition->MaxDailyRewards(), days));
}

std::vector<SubscriptionSystem::RewardAmount> SubscriptionSystem::GetDailyRewards() const {
    std::vector<RewardAmount> totals;
    for (const RewardAmount& daily : _definition->DailyRewards())
        totals.push_back({daily.definition, daily.amount * Multiplier(daily)});
    return totals;
}

std::vector<SubscriptionSystem::RewardAmount> SubscriptionSystem::GetAvailableDailyRewards() const {
    std::vector<RewardAmount> totals = GetDailyRewards();
    std::erase_if(totals, [](const RewardAmount& total) { return total.amount < 1; });
    return totals;
}

SubscriptionSystem::RewardAmount SubscriptionSystem::GetTotalDailyRewardAmount(RewardRef reward,
                                                                               int& multiplier) const {
    const auto& dailies = _definition->DailyRewards();
    const auto found =
        std::ranges::find(dailies, reward.Id(), [](const RewardAmount& daily) { return daily.definition.Id(); });
    multiplier = found == dailies.end() ? 0 : Multiplier(*found);
    return {reward, found == dailies.end() ? 0 : found->amount * multiplier};
}

DateTime SubscriptionSystem::GetNextClaimDate(RewardRef reward) const {
    const DateTime today = WallClock::Today();
    const RewardAmount* daily = Find(reward);
    if (!daily) return today;
    return DaysSinceClaimed(today, Save().GetRewardClaimedDate(daily->definition)) > 0 ? today : today.AddDays(1);
}

DateTime SubscriptionSystem::GetNextClaimDate() const {
    DateTime earliest = DateTime::Max();
    for (const RewardAmount& daily : _definition->DailyRewards())
        earliest = std::min(earliest, GetNextClaimDate(daily.definition));
    return earliest;
}

bool SubscriptionSystem::IsDailyRewardsClaimable() const {
    return IsRunning() && GetNextClaimDate() <= WallClock::Today();
}

void SubscriptionSystem::ClaimDailyReward(RewardRef reward, const std::string& /*triggerPointName*/) {
    const DateTime today = WallClock::Today();
    const RewardAmount* daily = Find(reward);
    if (!daily) return;
    const int amount = daily->amount * Multiplier(*daily);
    if (amount <= 0)
        return Log::Warning("Reward {} of subscription {} can't get claimed, amount is 0", reward.GetName(),
                            _definition->Name());

    {
        // The reward and the day's claim reach the file together, so that the day is not claimed twice.
        const SaveGameSystem::OneSave oneSave;
        if (const auto definition = daily->definition.Resolve()) definition->ProcessReward(amount);
        Save().SetDailyRewardClaimedDate(daily->definition, today);
        SaveGameSystem::Save();
    }
    ScheduleClaimableNotice();
}

void SubscriptionSystem::ClaimDailyRewards(const std::string& triggerPointName) {
    // Counted in local dates, as each claim counts them.
    for (const RewardAmount& total : GetAvailableDailyRewards()) ClaimDailyReward(total.definition, triggerPointName);
}

void SubscriptionSystem::ScheduleClaimableNotice() {
    _nextClaimTimer.Dispose();
    const DateTime next = GetNextClaimDate();
    if (next == DateTime::Max()) return;
    // The next claim is at local midnight, which the timer is given as the moment it is.
    _nextClaimTimer = Velmor::Timers::TimerSystem::Instance()->RegisterTimedCallback(
        this, next.ToUtc(), [] { SubscriptionEvents::OnDailyRewardsClaimable(); });
}

std::string SubscriptionSystem::GetPrice() const {
    return Velmor::Purchasing::IAPCurrencyFormatter::GetLocalizedProductPrice(_definition->Product());
}

void SubscriptionSystem::OpenSubscriptionManagement() {
    if (_store) _store->ManageSubscription(_definition->Product(), this, [this] { RefreshFromStore(); });
}

}
