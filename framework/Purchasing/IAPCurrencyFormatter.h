#pragma once

#include "framework/Purchasing/IAPProduct.h"

namespace Velmor::Purchasing {

namespace IAPProductExtensions {

/// Empty texts and a price of 0 for a product that the store does not list.
Platform::StoreMetadata GetMetadata(const IAPProduct& product);

}

/// Prices as the store's currency is written; until that is known, as the device's region writes its own.
namespace IAPCurrencyFormatter {

struct AdjustedPrice {
    std::string priceText;
    std::string adjustedText;
    float adjusted = 0;
};

/// The custom price when one is given, else the store's; "…" while the store does not list the product.
std::string GetLocalizedProductPrice(const IAPProduct& product, std::optional<float> customPrice = {});
/// The price, and the price divided by the factor: what a sale shows crossed out; "…" for both, and 0, while the store
/// does not list the product.
AdjustedPrice GetAdjustedPrice(const IAPProduct& product, float priceFactor);

}

}
