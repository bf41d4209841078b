#pragma once

#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Purchasing/PurchaseSaveData.h"

#include <map>
#include <string>
#include <vector>

namespace Velmor::Purchasing {

/// The purchase service over the platform's store. It runs one purchase at a time, and gives the store a time to
/// answer each: a purchase that the store holds longer fails, and the next one goes, but not one of a product that can
/// be owned once while the store still holds the first.
class IAPSystem final : public Engine::Object, public IIAPSystem {
public:
    void Setup() override { Connect(); }

    const Core::IObservable<bool>& IsSystemReady() const override { return _isSystemReady; }
    const std::vector<StoreProduct>& Products() const override { return _products; }
    const StoreProduct* TryGetProduct(const IAPProduct& product) const override;
    bool IsOwned(const IAPProduct& product) const override;
    std::optional<Engine::DateTime> PaidUntil(const IAPProduct& product) const override;

    void Purchase(const IAPProduct& product, Engine::Ref<Object> listener, CompleteCallback onPurchasePending,
                  FailCallback onPurchaseFailed) override;
    void RegisterPurchaseCallback(const IAPProduct& product, Object* listener,
                                  CompleteCallback onPurchaseComplete) override;
    void RegisterFailCallback(const IAPProduct& product, Object* listener, FailCallback onPurchaseFailed) override;
    void RegisterGrant(const IAPProduct& product, Object* owner, GrantCallback grant) override;
    void ManageSubscription(const IAPProduct& product, Engine::Ref<Engine::Object> listener,
                            std::function<void()> onClosed) override;

private:
    struct Callbacks {
        Engine::Event<const StoreProduct&> onComplete;
        Engine::Event<const std::string&> onFailed;
        /// The product's one grant, which counts while its owner lives.
        GrantCallback grant;
        Engine::Ref<Engine::Object> grantOwner;
        EStoreProductType productType = EStoreProductType::Consumable;
    };

    /// Asks for the products until the store gives them.
    Engine::Task<> Connect();
    Engine::Task<> Buy(StoreProduct product, std::shared_ptr<Callbacks> asker);
    void Announce(const StoreProduct& product, std::optional<EPurchaseFailure> failure, const Callbacks& asker);
    static PurchaseSaveData* SavedPurchases();
    /// Grants what the store's receipts hold and the save lacks, notes when each subscription's paid period ends,
    /// saves, and then acknowledges.
    void GrantWhatWasPaidFor();
    /// At the next frame, for grants registered since the store answered, unless a purchase that grants is under way.
    Engine::Task<> GrantWhatWasPaidForSoon();
    /// Whether it was granted now or before, and may be acknowledged. What it grants reaches the save with its note.
    bool Grant(const Platform::StoreReceipt& receipt, Core::ISaveGameProvider& save, PurchaseSaveData& granted);
    /// A purchase whose answer came after its time: what it paid for is granted from its receipt.
    void OnLateAnswer(const std::string& productId);
    /// Whether the note changed.
    bool NotePaidPeriods(PurchaseSaveData& saved) const;
    Engine::Task<> Acknowledge(std::string receiptId);
    Engine::Task<> Manage(std::string productId, Engine::Ref<Engine::Object> listener, std::function<void()> onClosed);

    Core::Observable<bool> _isSystemReady;
    std::vector<StoreProduct> _products;
    std::map<std::string, Callbacks> _callbacks; ///< By product id.
    bool _isBuying = false;
    /// What can be owned once and whose purchase the store still holds after its time, by id: it may yet be paid for.
    std::vector<std::string> _unanswered;
    bool _isGrantDue = false;
};

}
