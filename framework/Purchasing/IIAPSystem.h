#pragma once

#include "framework/Core/Observables/Observable.h"
#include "framework/Purchasing/IAPEvents.h"
#include "framework/Purchasing/IAPProduct.h"
#include "framework/Systems/API/ISystem.h"

namespace Velmor::Purchasing {

/// The purchase service. Every purchase is also announced through `IAPEvents`; one from an earlier run is not.
class IIAPSystem : public Systems::ISystem {
public:
    using CompleteCallback = std::function<void(const StoreProduct&)>;
    using FailCallback = std::function<void(const std::string& reason)>;

    /// Turns true once, when the store's products are known.
    virtual const Core::IObservable<bool>& IsSystemReady() const = 0;
    bool IsInitialized() const { return IsSystemReady().Value(); }

    virtual const std::vector<StoreProduct>& Products() const = 0;
    /// Null when the store does not list it.
    virtual const StoreProduct* TryGetProduct(const IAPProduct& product) const = 0;
    /// True for a non-consumable that was bought, and for a subscription while it runs.
    virtual bool IsOwned(const IAPProduct& product) const = 0;

    // No callback is called once its `listener` is gone.
    virtual void Purchase(const IAPProduct& product, Engine::Ref<Engine::Object> listener = {},
                          CompleteCallback onPurchasePending = {}, FailCallback onPurchaseFailed = {}) = 0;
    /// For every purchase of the product, whoever asks for it.
    virtual void RegisterPurchaseCallback(const IAPProduct& product, Engine::Object* listener,
                                          CompleteCallback onPurchaseComplete) = 0;
    virtual void RegisterFailCallback(const IAPProduct& product, Engine::Object* listener,
                                      FailCallback onPurchaseFailed) = 0;
};

}
