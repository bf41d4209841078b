/*
 * Describes the product asset's fields to the engine and settles which identifier the store is
 * asked for. The id in productId comes first; the fallback to productID logs a warning with the
 * asset's name at each call.
 */
#include "framework/Purchasing/IAPProduct.h"

#include "engine/Core/Log.h"

namespace Velmor::Purchasing {

using namespace Engine;

ENGINE_TYPE(IAPProduct, Asset);

void StoreProductId::Describe(TypeBuilder<StoreProductId>& type) {
    type.Field("android", &StoreProductId::android).Field("ios", &StoreProductId::ios);
}

void IAPProduct::Describe(TypeBuilder<IAPProduct>& type) {
    type.Field("productType", &IAPProduct::productType)
        .Field("productId", &IAPProduct::productId)
        .Field("priceFactor", &IAPProduct::priceFactor)
        .Field("productID", &IAPProduct::productID);
}

// The result refers to a member of this asset, so copy it if it has to outlive the asset.
const std::string& IAPProduct::ProductId() const {
    if (productId.IsValid()) return productId.Id();
    Log::Warning("StoreProductId not set in '{}'. Using obsolete 'productID' instead.", Name());
    return productID;
}

}
