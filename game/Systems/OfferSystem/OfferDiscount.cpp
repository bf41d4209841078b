/*
 * Finds the price factor of an offer and turns it into the percent and the words of a badge.
 */
#include "game/Systems/OfferSystem/OfferDiscount.h"

#include "framework/DynamicOffers/OfferDefinitions.h"
#include "game/Systems/OfferSystem/Extensions/OfferExtensions.h"

#include <cmath>

namespace Ostrand::Offers::OfferDiscount {

int PercentOff(float priceFactor) {
    // Rounds because a float is seldom exact: 0.3 gives about 69.999999, which a plain cast would
    // cut to 69.
    return static_cast<int>(std::lround((1 - static_cast<double>(priceFactor)) * 100));
}

float PriceFactor(const Velmor::DynamicOffers::AOfferDefinition& offer) {
    // The extension wins over the store product, even when its factor is 1.
    if (const auto discount = offer.TryGetExtension<OfferDiscountExtension>()) return discount->PriceFactor();
    const auto* store = dynamic_cast<const Velmor::DynamicOffers::IAPOfferDefinition*>(&offer);
    return store && store->HasProduct() ? store->Product().PriceFactor() : 1;
}

std::string Text(int percentOff) {
    return fmt::format("{}% OFF", percentOff);
}

std::string BadgeText(float priceFactor) {
    return Text(PercentOff(priceFactor));
}

std::string OutOfRange(float priceFactor) {
    // NaN fails both comparisons, so it is refused too.
    if (priceFactor > 0 && priceFactor <= 1) return {};
    return fmt::format("priceFactor is {}, the price it sells at over its regular one: above 0, at most 1",
                       priceFactor);
}

}
