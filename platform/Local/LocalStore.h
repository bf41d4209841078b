#pragma once

#include "engine/Content/Asset.h"
#include "platform/IStore.h"
#include "platform/Local/LocalService.h"

namespace Platform {

/// What the local store sells.
struct LocalStoreCatalogue final : Engine::Asset {
    struct Listing {
        static void Describe(Engine::TypeBuilder<Listing>& type);

        EStoreProductType productType = EStoreProductType::Consumable;
        double price = 0;
        std::string title;
        std::string description;
        int days = 7; ///< How long a subscription runs. It does not renew.
    };

    static void Describe(Engine::TypeBuilder<LocalStoreCatalogue>& type);

    std::string currency = "USD";
    std::string symbol = "$";
    Engine::OrderedMap<std::string, Listing> products; ///< By id.
};

/// Sells what Services/Store/Catalogue lists, for nothing, and keeps in services/receipts.json each product's last
/// purchase: when it was bought, its receipt and whether the game has acknowledged it.
class LocalStore final : public LocalService, public IStore {
public:
    LocalStore();

    Engine::Task<std::vector<StoreProduct>> FetchProducts() override;
    Engine::Task<std::optional<EPurchaseFailure>> Buy(std::string productId) override;
    bool Owns(std::string_view productId) const override;
    std::optional<Engine::DateTime> PaidUntil(std::string_view productId) const override;
    std::vector<StoreReceipt> Receipts() const override;
    Engine::Task<bool> Acknowledge(std::string receiptId) override;
    /// Ending a subscription here ends it at once: this store has no renewals to stop.
    Engine::Task<> ManageSubscription(std::string productId) override;

private:
    /// A product's last purchase, as the file keeps it.
    struct Purchase {
        static void Describe(Engine::TypeBuilder<Purchase>& type);

        std::string bought; ///< When, as round-trip text.
        std::string receipt;
        bool acknowledged = false;
        int count = 0;      ///< How often the product was bought, which keeps each receipt apart.
        bool ended = false; ///< A subscription that the player ended before its time.
    };

    bool IsWaiting(std::string_view productId) const;
    void Write() const;

    Engine::OrderedMap<std::string, Purchase> _purchases; ///< By product id.
};

}
