#pragma once

#include "framework/Core/Observables/Observable.h"
#include "framework/Purchasing/IAPEvents.h"
#include "framework/Purchasing/IAPProduct.h"
#include "framework/Systems/API/ISystem.h"
#include "framework/Timers/TimerSystem.h"

#include <optional>

namespace Velmor::Purchasing {

/// The purchase service. Every purchase is also announced through `IAPEvents`; one from an earlier run is not.
///
/// The store's receipts are the truth. What a product gives is registered with `RegisterGrant`, whole, by the one
/// system that owns the product, and the service grants it and saves it with its note in one write before it
/// acknowledges the purchase to the store. Whenever the store reports, and so at every start, each owned
/// non-consumable that the save lacks and each purchase that is not acknowledged is granted once.
class IIAPSystem : public Systems::ISystem {
public:
    using CompleteCallback = std::function<void(const StoreProduct&)>;
    using FailCallback = std::function<void(const std::string& reason)>;
    /// Changes the save record: the service holds back what it saves, and saves the grant with its note of it in one
    /// write. It may throw, and the purchase then waits for the next time.
    using GrantCallback = std::function<void()>;

    /// Turns true once, when the store's products are known.
    virtual const Core::IObservable<bool>& IsSystemReady() const = 0;
    bool IsInitialized() const { return IsSystemReady().Value(); }

    virtual const std::vector<StoreProduct>& Products() const = 0;
    /// Null when the store does not list it.
    virtual const StoreProduct* TryGetProduct(const IAPProduct& product) const = 0;
    /// True for a non-consumable that was bought, and for a subscription while it runs. Until the store has answered,
    /// a subscription runs to the end of the last period that the store said it runs.
    virtual bool IsOwned(const IAPProduct& product) const = 0;
    /// For a subscription that runs, as `IsOwned` counts it, when the period that was paid for ends, in UTC; nothing
    /// for one that does not run, or for another product.
    virtual std::optional<Engine::DateTime> PaidUntil(const IAPProduct& product) const = 0;
    /// Calls `onEnd` once, at the end of the paid period of a subscription that runs, as the wall clock reads it, for
    /// as long as `owner` lives; nothing for one that does not run. A renewal reaches no one: `onEnd` asks again.
    Timers::TimerHandle WhenPaidPeriodEnds(const IAPProduct& product, const Engine::Object* owner,
                                           std::function<void()> onEnd) const;

    // No callback is called once its `listener` is gone.
    virtual void Purchase(const IAPProduct& product, Engine::Ref<Engine::Object> listener = {},
                          CompleteCallback onPurchasePending = {}, FailCallback onPurchaseFailed = {}) = 0;
    /// For every purchase of the product, whoever asks for it.
    virtual void RegisterPurchaseCallback(const IAPProduct& product, Engine::Object* listener,
                                          CompleteCallback onPurchaseComplete) = 0;
    virtual void RegisterFailCallback(const IAPProduct& product, Engine::Object* listener,
                                      FailCallback onPurchaseFailed) = 0;
    /// All that each purchase of the product gives, for as long as `owner` lives. A product has one grant: a second,
    /// while the first owner lives, is refused with an error. A purchase that no one grants waits, unacknowledged,
    /// until a grant is registered.
    virtual void RegisterGrant(const IAPProduct& product, Engine::Object* owner, GrantCallback grant) = 0;
    /// Opens the store's page of a subscription, where the player may end it; `onClosed` follows, unless `listener` is
    /// gone by then.
    virtual void ManageSubscription(const IAPProduct& product, Engine::Ref<Engine::Object> listener,
                                    std::function<void()> onClosed) = 0;
};

}
