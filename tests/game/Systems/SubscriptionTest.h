#pragma once

#include "engine/Core/Time/WallClock.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Rewards/ARewardDefinition.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand {

/// Counts what it is given in `granted`; asked for its own amount, it gives 100. It saves, as coins do.
class CountedReward final : public Velmor::Rewards::ARewardDefinition {
public:
    void ProcessReward(int amount) override;

    static inline int granted = 0;
};

/// A store that sells a subscription at once, grants and saves as the real one does, and says whether it runs as the
/// test decides. Managing the subscription ends it.
class SubscriptionStore final : public Engine::Object, public Velmor::Purchasing::IIAPSystem {
public:
    using IAPProduct = Velmor::Purchasing::IAPProduct;
    using StoreProduct = Velmor::Purchasing::StoreProduct;

    const Velmor::Core::IObservable<bool>& IsSystemReady() const override { return _isReady; }
    const std::vector<StoreProduct>& Products() const override { return _products; }
    const StoreProduct* TryGetProduct(const IAPProduct&) const override { return nullptr; }
    bool IsOwned(const IAPProduct&) const override { return isRunning; }
    std::optional<Engine::DateTime> PaidUntil(const IAPProduct&) const override {
        return isRunning ? std::optional(Engine::DateTime::Max()) : std::nullopt;
    }
    void Purchase(const IAPProduct&, Engine::Ref<Engine::Object>, CompleteCallback, FailCallback) override;
    void RegisterPurchaseCallback(const IAPProduct&, Engine::Object* listener, CompleteCallback onComplete) override {
        _complete.Subscribe(listener, std::move(onComplete));
    }
    void RegisterFailCallback(const IAPProduct&, Engine::Object*, FailCallback) override {}
    void RegisterGrant(const IAPProduct&, Engine::Object* owner, GrantCallback grant) override {
        _grant.Subscribe(owner, std::move(grant));
    }
    void ManageSubscription(const IAPProduct&, Engine::Ref<Engine::Object>, std::function<void()> onClosed) override {
        isRunning = false;
        onClosed();
    }

    bool isRunning = false;

private:
    Velmor::Core::Observable<bool> _isReady{true};
    std::vector<StoreProduct> _products;
    Engine::Event<> _grant;
    Engine::Event<const StoreProduct&> _complete;
};

/// On 10 June 2026 at noon, a save and a bound `SubscriptionStore` that sells `Products/Subscription`, with the
/// definitions in `Definitions/Subscription.yaml`.
class SubscriptionTest : public Engine::EngineTest {
protected:
    /// `definitions` is the text of that file: `CountedReward`s and what the test subscribes to.
    explicit SubscriptionTest(std::string_view definitions);

    Engine::Ref<SubscriptionStore> store;
};

}
