/*
 * Works out the percentage that a badge shows, from an offer's discount extension or else from its
 * store product.
 */
#include "game/UI/Offers/OfferDiscount.h"

#include "framework/DynamicOffers/OfferDefinitions.h"
#include "game/Systems/OfferSystem/Extensions/OfferExtensions.h"

#include <cmath>

namespace Ostrand::UI::OfferDiscount {

int PercentOff(float priceFactor) {
    // Rounds because 0.8 as a float lies slightly above 0.8: the result is 19.9999988, which a
    // plain cast would cut to 19.
    return static_cast<int>(std::lround((1 - static_cast<double>(priceFactor)) * 100));
}

int PercentOff(const Velmor::DynamicOffers::AOfferDefinition& offer) {
    if (const auto discount = offer.TryGetExtension<Offers::OfferDiscountExtension>())
        return discount->DiscountPercentage();
    const auto* store = dynamic_cast<const Velmor::DynamicOffers::IAPOfferDefinition*>(&offer);
    return store && store->HasProduct() ? PercentOff(store->Product().PriceFactor()) : 0;
}

std::string Text(int percentOff) {
    return fmt::format("{}% OFF", percentOff);
}

}
