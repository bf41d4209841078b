#include "game/Systems/Subscriptions/SubscriptionService.h"

#include "engine/Core/Log.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/Subscriptions/SubscriptionEvents.h"

namespace Ostrand::Subscriptions {

using namespace Engine;

ENGINE_TYPE(SubscriptionService, Velmor::Core::SingletonBehaviour<SubscriptionService>);

void SubscriptionService::Describe(TypeBuilder<SubscriptionService>& type) {
    type.Field("subscriptionProduct", &SubscriptionService::subscriptionProduct)
        .Field("GameBenefits", &SubscriptionService::GameBenefits)
        .Field("dailyRewards", &SubscriptionService::dailyRewards);
}

void SubscriptionService::OnCreate() {
    SingletonBehaviour::OnCreate();
    if (!IsInstance()) return;
    if (!subscriptionProduct) throw DataError("SubscriptionService names no product");
    _dailyRewards = std::make_unique<SubscriptionDailyRewards>(dailyRewards);
    _store = Velmor::Systems::SystemProvider::Get<Velmor::Purchasing::IIAPSystem>();
    if (_store) {
        _store->RegisterGrant(*subscriptionProduct, this, [this] { OnPurchaseGranted(); });
        _store->RegisterPurchaseCallback(*subscriptionProduct, this,
                                         [this](const auto&) { _subscriptionStatusChanged(true); });
        _store->RegisterFailCallback(*subscriptionProduct, this,
                                     [this](const auto& reason) { OnPurchaseFailed(reason); });
        _store->IsSystemReady().SubscribeToValueChange(this, [this](bool) { ReportState(); });
    }
    // A club that has run out shows at the next level.
    Core::LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, [this](int) { ReportState(); });
    if (!IsSubscribed()) return;
    FollowClub();
    StartDailyRewards();
}

bool SubscriptionService::IsCatAdopted() {
    return StoredSettings::GetInt(AdoptedKey) == 1;
}

int SubscriptionService::AdoptedCatIndex() {
    return StoredSettings::GetInt(AdoptedCatIndexKey, -1);
}

void SubscriptionService::AdoptCat(int catIndex) {
    StoredSettings::SetInt(AdoptedCatIndexKey, catIndex);
    SubscriptionEvents::OnCatAdopted({catIndex, {}});
    StoredSettings::SetInt(AdoptedKey, 1);
}

bool SubscriptionService::IsSubscribed() const {
    // The paid end and the clock decide at each use; the stored flag is what the game last told everyone.
    return _store ? _store->IsOwned(*subscriptionProduct) : IsFlagged();
}

bool SubscriptionService::IsFlagged() {
    return StoredSettings::GetInt(IsSubscribedKey) == 1;
}

void SubscriptionService::SetIsSubscribed(bool isSubscribed) {
    StoredSettings::SetInt(IsSubscribedKey, isSubscribed ? 1 : 0);
    StoredSettings::Flush();
    FollowClub();
}

void SubscriptionService::Subscribe() {
    if (_store) _store->Purchase(*subscriptionProduct, this);
}

void SubscriptionService::OnPurchaseGranted() {
    // What the benefits give reaches the save in one write, with the purchase service's note of the grant.
    const Core::SaveGameSystem::OneSave oneSave;
    SetIsSubscribed(true);
    ApplyBenefits();
    StartDailyRewards();
    WatchPaidEnd();
}

void SubscriptionService::OnPurchaseFailed(const std::string& reason) {
    // The player may have turned the store's sheet down, which is no fault.
    Log::Warning("Subscription purchase failed: {}", reason);
    _subscriptionStatusChanged(false);
}

void SubscriptionService::ReportState() {
    if (!_store) return;
    // Until the store answers, this is the end of the last period that it confirmed.
    const bool isRunning = IsSubscribed();
    WatchPaidEnd();
    if (isRunning) StartDailyRewards();
    if (isRunning == IsFlagged()) return;
    SetIsSubscribed(isRunning);
    _subscriptionStatusChanged(isRunning);
}

void SubscriptionService::WatchPaidEnd() {
    // The week paid for may end while the game stays open, and the store stays silent.
    _paidEndTimer.Dispose();
    _paidEndTimer = _store->WhenPaidPeriodEnds(*subscriptionProduct, this, [this] { ReportState(); });
}

void SubscriptionService::FollowClub() const {
    const bool isRunning = IsSubscribed();
    for (const auto& reference : GameBenefits)
        if (const Ref<AGameBenefitDefinition> benefit = reference.Resolve()) benefit->FollowClub(isRunning);
}

void SubscriptionService::ApplyBenefits() const {
    for (const auto& reference : GameBenefits)
        if (const Ref<AGameBenefitDefinition> benefit = reference.Resolve()) benefit->ApplyBenefit();
}

void SubscriptionService::StartDailyRewards() {
    if (std::exchange(_isDailyRewardsStarted, true)) return;
    _dailyRewards->RegisterScheduleListener();
}

bool SubscriptionService::CanClaimDailyRewards() const {
    return IsSubscribed() && !SubscriptionDailyRewards::IsClaimedToday();
}

void SubscriptionService::ClaimDailyRewards() {
    if (CanClaimDailyRewards()) _dailyRewards->ClaimRewards();
}

}
