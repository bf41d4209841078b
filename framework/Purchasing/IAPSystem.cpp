#include "framework/Purchasing/IAPSystem.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Core/Log.h"
#include "framework/Systems/ASystemCreator.h"
#include "platform/Services.h"

namespace Velmor::Purchasing {

using namespace Engine;

SYSTEM_CREATOR(IAPSystemCreator, IAPSystem);

namespace {

constexpr float RetrySeconds = 30;

Platform::IStore& Store() {
    return Platform::Services::Get<Platform::IStore>();
}

}

const StoreProduct* IAPSystem::TryGetProduct(const IAPProduct& product) const {
    const auto found = std::ranges::find(_products, product.ProductId(), &StoreProduct::id);
    return found == _products.end() ? nullptr : &*found;
}

bool IAPSystem::IsOwned(const IAPProduct& product) const {
    return Store().Owns(product.ProductId());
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
    } else if (_isBuying) {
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

Task<> IAPSystem::Connect() {
    for (;;) {
        try {
            _products = co_await Store().FetchProducts();
            break;
        } catch (const Platform::ServiceError& error) {
            Log::Warning("The store cannot be reached: {}", error.what());
        }
        co_await RealSeconds(RetrySeconds);
    }
    _isSystemReady.Set(true);
    IAPEvents::OnServicesInitialized.Notify();
    IAPEvents::OnProductsFetched.Notify(_products);
}

Task<> IAPSystem::Buy(StoreProduct product, std::shared_ptr<Callbacks> asker) {
    _isBuying = true;
    IAPEvents::OnPurchaseRequested.Notify(product);

    std::optional<EPurchaseFailure> failure;
    try {
        failure = co_await Store().Buy(product.id);
    } catch (const Platform::ServiceError&) {
        failure = EPurchaseFailure::Unknown;
    }

    _isBuying = false;
    IAPEvents::OnPurchaseRequestResolved.Notify(product, !failure);
    Announce(product, failure, *asker);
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

}
