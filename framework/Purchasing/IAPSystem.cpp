#include "framework/Purchasing/IAPSystem.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time/Time.h"
#include "engine/Core/Time/WallClock.h"
#include "framework/Systems/ASystemCreator.h"
#include "platform/Services.h"

#include <algorithm>

namespace Velmor::Purchasing {

using namespace Engine;

SYSTEM_CREATOR(IAPSystemCreator, IAPSystem);

namespace {

constexpr float RetrySeconds = 30;
/// How long the store has to answer a call. The purchase overlay steps aside after as long, and with it the purchase.
constexpr float AnswerSeconds = 15;

Platform::IStore& Store() {
    return Platform::Services::Get<Platform::IStore>();
}

/// Until the store's call has ended, or its time to answer is over.
template <class T> Wait Answered(const Task<T>& call) {
    return Until([call, due = Time::RealNow() + AnswerSeconds] { return !call.IsPending() || Time::RealNow() >= due; });
}

}

void PurchaseSaveData::Describe(TypeBuilder<PurchaseSaveData>& type) {
    type.Field("grantedProducts", &PurchaseSaveData::grantedProducts)
        .Field("grantedReceipts", &PurchaseSaveData::grantedReceipts)
        .Field("subscriptionsPaidUntil", &PurchaseSaveData::subscriptionsPaidUntil);
}

const StoreProduct* IAPSystem::TryGetProduct(const IAPProduct& product) const {
    const auto found = std::ranges::find(_products, product.ProductId(), &StoreProduct::id);
    return found == _products.end() ? nullptr : &*found;
}

bool IAPSystem::IsOwned(const IAPProduct& product) const {
    if (product.ProductType() == EStoreProductType::Subscription) return PaidUntil(product).has_value();
    return Store().Owns(product.ProductId());
}

std::optional<DateTime> IAPSystem::PaidUntil(const IAPProduct& product) const {
    if (product.ProductType() != EStoreProductType::Subscription) return std::nullopt;
    std::optional<DateTime> ends;
    if (_isSystemReady.Value()) {
        ends = Store().PaidUntil(product.ProductId());
    } else {
        const PurchaseSaveData* saved = SavedPurchases();
        const int64_t* paidUntil = saved ? saved->subscriptionsPaidUntil.Find(product.ProductId()) : nullptr;
        if (paidUntil) ends = DateTime::FromUnixSeconds(*paidUntil);
    }
    // The clock decides at each call, also when the store has been silent since its period ended.
    if (ends && WallClock::UtcNow() >= *ends) return std::nullopt;
    return ends;
}

void IAPSystem::Purchase(const IAPProduct& product, Ref<Object> listener, CompleteCallback onPurchasePending,
                         FailCallback onPurchaseFailed) {
    const auto asker = std::make_shared<Callbacks>();
    Object* owner = listener ? listener.Get() : this;
    if (onPurchasePending) asker->onComplete.Subscribe(owner, std::move(onPurchasePending));
    if (onPurchaseFailed) asker->onFailed.Subscribe(owner, std::move(onPurchaseFailed));

    const StoreProduct* listed = TryGetProduct(product);
    if (!listed) {
        const auto failure =
            IsInitialized() ? EPurchaseFailure::ProductUnavailable : EPurchaseFailure::StoreUnavailable;
        Announce({product.ProductId(), product.ProductType()}, failure, *asker);
    } else if (_isBuying || std::ranges::count(_unanswered, listed->id)) {
        Announce(*listed, EPurchaseFailure::Busy, *asker);
    } else {
        Buy(*listed, asker);
    }
}

void IAPSystem::RegisterPurchaseCallback(const IAPProduct& product, Object* listener,
                                         CompleteCallback onPurchaseComplete) {
    _callbacks[product.ProductId()].onComplete.Subscribe(listener, std::move(onPurchaseComplete));
}

void IAPSystem::RegisterFailCallback(const IAPProduct& product, Object* listener, FailCallback onPurchaseFailed) {
    _callbacks[product.ProductId()].onFailed.Subscribe(listener, std::move(onPurchaseFailed));
}

void IAPSystem::RegisterGrant(const IAPProduct& product, Object* owner, GrantCallback grant) {
    Callbacks& callbacks = _callbacks[product.ProductId()];
    // Two grants of one product would each be noted as the whole of it, and a kill between them would lose the other.
    if (callbacks.grantOwner)
        return Log::Error(
            "{} is granted by {} already, and {} may not grant it too: one owner grants all that it gives.",
            product.DebugName(), callbacks.grantOwner->DebugName(), owner->DebugName());
    callbacks.productType = product.ProductType();
    callbacks.grant = std::move(grant);
    callbacks.grantOwner = owner;
    // What a scene's part sells registers once the scene is there, often after the store answered: a receipt that
    // waits for it since a kill is granted then, and not only at the next purchase.
    if (_isSystemReady.Value() && !std::exchange(_isGrantDue, true)) GrantWhatWasPaidForSoon();
}

Task<> IAPSystem::GrantWhatWasPaidForSoon() {
    co_await NextFrame();
    _isGrantDue = false;
    if (!_isBuying) GrantWhatWasPaidFor();
}

void IAPSystem::ManageSubscription(const IAPProduct& product, Ref<Object> listener, std::function<void()> onClosed) {
    Manage(product.ProductId(), listener, std::move(onClosed));
}

Task<> IAPSystem::Manage(std::string productId, Ref<Object> listener, std::function<void()> onClosed) {
    try {
        co_await Store().ManageSubscription(std::move(productId));
    } catch (const Platform::ServiceError& error) {
        Log::Warning("The store's subscription page cannot be opened: {}", error.what());
    }
    // The player may have ended it there.
    if (_isSystemReady.Value() && !_isBuying) GrantWhatWasPaidFor();
    if (listener && onClosed) onClosed();
}

Task<> IAPSystem::Connect() {
    for (;;) {
        const Task<std::vector<StoreProduct>> fetch = Store().FetchProducts();
        co_await Answered(fetch);
        try {
            if (!fetch.IsPending()) {
                _products = co_await fetch;
                break;
            }
            Log::Warning("The store did not answer within {} s.", AnswerSeconds);
        } catch (const Platform::ServiceError& error) {
            Log::Warning("The store cannot be reached: {}", error.what());
        }
        co_await RealSeconds(RetrySeconds);
    }
    GrantWhatWasPaidFor();
    _isSystemReady.Set(true);
    IAPEvents::OnServicesInitialized.Notify();
    IAPEvents::OnProductsFetched.Notify(_products);
}

Task<> IAPSystem::Buy(StoreProduct product, std::shared_ptr<Callbacks> asker) {
    _isBuying = true;
    IAPEvents::OnPurchaseRequested.Notify(product);

    const Task<std::optional<EPurchaseFailure>> answer = Store().Buy(product.id);
    co_await Answered(answer);
    std::optional<EPurchaseFailure> failure = EPurchaseFailure::StoreUnavailable;
    if (answer.IsPending()) {
        Log::Warning("The store did not answer the purchase of {} within {} s; a later answer is granted from its "
                     "receipt.",
                     product.id, AnswerSeconds);
        // What can be owned once must not be paid for twice: it waits for this answer. A consumable may go again.
        if (product.type != EStoreProductType::Consumable) _unanswered.push_back(product.id);
        answer.WhenDone(this, [this, id = product.id](const auto&) { OnLateAnswer(id); });
    } else {
        try {
            failure = co_await answer;
        } catch (const Platform::ServiceError&) {
            failure = EPurchaseFailure::Unknown;
        }
    }

    _isBuying = false;
    // Also after a failure: one that says the product is owned may hold a purchase that an earlier run lost.
    GrantWhatWasPaidFor();
    IAPEvents::OnPurchaseRequestResolved.Notify(product, !failure);
    Announce(product, failure, *asker);
}

// Nobody waits for it any more, and the purchase under way, if there is one, grants what the store holds at its end.
void IAPSystem::OnLateAnswer(const std::string& productId) {
    Log::Info("[IAP] The store answered the purchase of {} late.", productId);
    std::erase(_unanswered, productId);
    if (!_isBuying) GrantWhatWasPaidFor();
}

// The player has paid: a listener that throws must not keep the others from granting.
void IAPSystem::Announce(const StoreProduct& product, std::optional<EPurchaseFailure> failure, const Callbacks& asker) {
    const Callbacks& registered = _callbacks[product.id];
    if (!failure) {
        IAPEvents::OnPurchaseComplete.Notify(product);
        registered.onComplete.Notify(product);
        asker.onComplete.Notify(product);
        return;
    }

    const std::string reason = EnumName(*failure);
    IAPEvents::OnPurchaseFailed.Notify(product, *failure);
    IAPEvents::OnPurchaseDetailedFailed.Notify(product, fmt::format("{} was not bought: {}", product.id, reason));
    registered.onFailed.Notify(reason);
    asker.onFailed.Notify(reason);
}

PurchaseSaveData* IAPSystem::SavedPurchases() {
    const Ref<Core::ISaveGameProvider> save = Core::SaveGameProvider::Instance().ProvidedValue();
    return save ? save->GetSaveData<PurchaseSaveData>() : nullptr;
}

void IAPSystem::GrantWhatWasPaidFor() {
    const Ref<Core::ISaveGameProvider> save = Core::SaveGameProvider::Instance().ProvidedValue();
    PurchaseSaveData* granted = save ? save->GetSaveData<PurchaseSaveData>() : nullptr;
    if (!granted) return Log::Error("Purchases cannot be granted, because the save keeps no record of them.");

    const std::vector<Platform::StoreReceipt> receipts = Store().Receipts();
    std::vector<std::string> toAcknowledge;
    for (const Platform::StoreReceipt& receipt : receipts)
        if (Grant(receipt, *save, *granted) && !receipt.isAcknowledged) toAcknowledge.push_back(receipt.id);

    // A note of a receipt that the store no longer waits on has done its work.
    const auto isDone = [&](const std::string& id) {
        return std::ranges::none_of(receipts,
                                    [&](const auto& receipt) { return receipt.id == id && !receipt.isAcknowledged; });
    };
    const bool isNoteDone = std::erase_if(granted->grantedReceipts, isDone) > 0;
    if (NotePaidPeriods(*granted) || isNoteDone) save->Save();
    for (std::string& id : toAcknowledge) Acknowledge(std::move(id));
}

bool IAPSystem::Grant(const Platform::StoreReceipt& receipt, Core::ISaveGameProvider& save, PurchaseSaveData& granted) {
    const auto callbacks = _callbacks.find(receipt.productId);
    if (callbacks == _callbacks.end() || !callbacks->second.grantOwner) return false;

    const bool isForGood = callbacks->second.productType == EStoreProductType::NonConsumable;
    if (!isForGood && receipt.isAcknowledged) return true;
    std::vector<std::string>& notes = isForGood ? granted.grantedProducts : granted.grantedReceipts;
    const std::string& note = isForGood ? receipt.productId : receipt.id;
    if (std::ranges::count(notes, note)) return true;

    // The whole grant and its note reach the file in one write, whatever the grant saves on its way, or none of it.
    try {
        save.SaveOnce([&] {
            notes.push_back(note);
            callbacks->second.grant();
            save.Save();
        });
    } catch (const std::exception& error) {
        std::erase(notes, note);
        Log::Error("{} was paid for but could not be granted, and waits for the next start: {}", receipt.productId,
                   error.what());
        return false;
    }
    Log::Info("[IAP] Granted {} for receipt {}.", receipt.productId, receipt.id);
    return true;
}

bool IAPSystem::NotePaidPeriods(PurchaseSaveData& saved) const {
    bool isChanged = false;
    for (const StoreProduct& product : _products) {
        if (product.type != EStoreProductType::Subscription) continue;
        const std::optional<DateTime> paidUntil = Store().PaidUntil(product.id);
        if (!paidUntil) {
            isChanged |= saved.subscriptionsPaidUntil.erase(product.id);
            continue;
        }
        const int64_t seconds = paidUntil->ToUnixSeconds();
        isChanged |= std::exchange(saved.subscriptionsPaidUntil[product.id], seconds) != seconds;
    }
    return isChanged;
}

Task<> IAPSystem::Acknowledge(std::string receiptId) {
    try {
        if (!co_await Store().Acknowledge(receiptId))
            Log::Warning("The store did not take the acknowledgement of {}; it is sent again at the next start.",
                         receiptId);
    } catch (const Platform::ServiceError& error) {
        Log::Warning("The store did not take the acknowledgement of {}: {}", receiptId, error.what());
    }
}

}
