#pragma once

#include "engine/Content/Asset.h"
#include "platform/IStore.h"

namespace Velmor::Purchasing {

using Platform::EStoreProductType;

/// What each store calls a product.
struct StoreProductId {
    static void Describe(Engine::TypeBuilder<StoreProductId>& type);

    const std::string& Id() const { return android; }
    bool IsValid() const { return !android.empty(); }
    std::string ToString() const { return fmt::format("Android={}, iOS={}", android, ios); }
    /// Answers whether there was any.
    bool TryRemoveWhitespace() { return std::erase(android, ' ') + std::erase(ios, ' ') > 0; }

    std::string android;
    std::string ios;
};

/// Something that the store sells for money.
class IAPProduct final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<IAPProduct>& type);

    const std::string& ProductId() const;
    EStoreProductType ProductType() const { return productType; }
    float PriceFactor() const { return priceFactor; }

    void OnFieldsChanged() override { productId.TryRemoveWhitespace(); }

private:
    EStoreProductType productType = EStoreProductType::Consumable;
    StoreProductId productId;
    float priceFactor = 1;
    std::string productID; ///< Obsolete: it counts only while `productId` is not set.
};

}
