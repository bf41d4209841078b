#pragma once

#include "engine/Core/Async/Task.h"
#include "engine/Core/Time/DateTime.h"
#include "engine/Core/Types/Enum.h"

namespace Platform {

enum class EStoreProductType { Consumable, NonConsumable, Subscription };
ENGINE_ENUM(EStoreProductType, Consumable, NonConsumable, Subscription);

enum class EPurchaseFailure { Unknown, StoreUnavailable, ProductUnavailable, Cancelled, AlreadyOwned, Busy };
ENGINE_ENUM(EPurchaseFailure, Unknown, StoreUnavailable, ProductUnavailable, Cancelled, AlreadyOwned, Busy);

struct StoreMetadata {
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
};

/// A product as the store describes it.
struct StoreProduct {
    std::string id;
    EStoreProductType type = EStoreProductType::Consumable;
    StoreMetadata metadata;
};

/// A payment that the store keeps. It waits to be acknowledged until the game has granted and saved what it gives.
struct StoreReceipt {
    std::string id; ///< This purchase's own, never given to another.
    std::string productId;
    bool isAcknowledged = false;
};

/// Sells products for money, and remembers what the player owns. Its receipts are the truth of what was paid for.
class IStore {
public:
    virtual ~IStore() = default;

    virtual Engine::Task<std::vector<StoreProduct>> FetchProducts() = 0;
    /// Asks the player and takes the payment. Answers why not, or nothing when the product is bought: its receipt then
    /// waits among `Receipts`, and the product cannot be bought again until that is acknowledged.
    virtual Engine::Task<std::optional<EPurchaseFailure>> Buy(std::string productId) = 0;
    /// True for a non-consumable that was bought, and for a subscription while it runs.
    virtual bool Owns(std::string_view productId) const = 0;
    /// For a subscription that runs, when the period that was paid for ends, in UTC; a renewal moves it on. Nothing for
    /// one that does not run, or for another product.
    virtual std::optional<Engine::DateTime> PaidUntil(std::string_view productId) const = 0;
    /// Each purchase that waits to be acknowledged, and each that is owned, whether acknowledged or not.
    virtual std::vector<StoreReceipt> Receipts() const = 0;
    /// Ends a purchase: a consumable can then be bought again. Answers whether the store took it.
    virtual Engine::Task<bool> Acknowledge(std::string receiptId) = 0;
    /// Shows the store's page of a subscription that runs, where the player can end it; ends when the page is closed.
    virtual Engine::Task<> ManageSubscription(std::string productId) = 0;
};

}
