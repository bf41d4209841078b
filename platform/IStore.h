#pragma once

#include "engine/Core/Async/Task.h"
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

/// Sells products for money, and remembers what the player owns.
class IStore {
public:
    virtual ~IStore() = default;

    virtual Engine::Task<std::vector<StoreProduct>> FetchProducts() = 0;
    /// Asks the player and takes the payment. Answers why not, or nothing when the product is bought.
    virtual Engine::Task<std::optional<EPurchaseFailure>> Buy(std::string productId) = 0;
    /// True for a non-consumable that was bought, and for a subscription while it runs.
    virtual bool Owns(std::string_view productId) const = 0;
};

}
