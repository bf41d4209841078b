#pragma once

#include "framework/Purchasing/IIAPSystem.h"

#include <map>

namespace Velmor::Purchasing {

/// The purchase service over the platform's store. It runs one purchase at a time.
class IAPSystem final : public Engine::Object, public IIAPSystem {
public:
    void Setup() override { Connect(); }

    const Core::IObservable<bool>& IsSystemReady() const override { return _isSystemReady; }
    const std::vector<StoreProduct>& Products() const override { return _products; }
    const StoreProduct* TryGetProduct(const IAPProduct& product) const override;
    bool IsOwned(const IAPProduct& product) const override;

    void Purchase(const IAPProduct& product, Engine::Ref<Object> listener, CompleteCallback onPurchasePending,
                  FailCallback onPurchaseFailed) override;
    void RegisterPurchaseCallback(const IAPProduct& product, Object* listener,
                                  CompleteCallback onPurchaseComplete) override;
    void RegisterFailCallback(const IAPProduct& product, Object* listener, FailCallback onPurchaseFailed) override;

private:
    struct Callbacks {
        Engine::Event<const StoreProduct&> onComplete;
        Engine::Event<const std::string&> onFailed;
    };

    /// Asks for the products until the store gives them.
    Engine::Task<> Connect();
    Engine::Task<> Buy(StoreProduct product, std::shared_ptr<Callbacks> asker);
    void Announce(const StoreProduct& product, std::optional<EPurchaseFailure> failure, const Callbacks& asker);

    Core::Observable<bool> _isSystemReady;
    std::vector<StoreProduct> _products;
    std::map<std::string, Callbacks> _callbacks; ///< By product id.
    bool _isBuying = false;
};

}
