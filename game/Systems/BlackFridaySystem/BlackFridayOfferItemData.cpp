/*
 * Checks an offer's content and produces the price texts of its row. The store's price is already
 * the reduced one, so the earlier price is worked out backwards from it with the price factor. The
 * same factor gives the badge, which keeps the three texts in agreement.
 */
#include "game/Systems/BlackFridaySystem/BlackFridayOfferItemData.h"

#include "framework/Purchasing/IAPCurrencyFormatter.h"
#include "game/Systems/BlackFridaySystem/OfferItem.h"
#include "game/Systems/OfferSystem/OfferDiscount.h"

namespace Ostrand::BlackFriday {

using namespace Engine;
namespace IAPCurrencyFormatter = Velmor::Purchasing::IAPCurrencyFormatter;

ENGINE_TYPE(BlackFridayOfferItemData, Asset);

void BlackFridayOfferItemData::Describe(TypeBuilder<BlackFridayOfferItemData>& type) {
    type.Field("iapProduct", &BlackFridayOfferItemData::iapProduct)
        .Field("offerItemTemplate", &BlackFridayOfferItemData::offerItemTemplate)
        .Field("priceFactor", &BlackFridayOfferItemData::priceFactor)
        .Field("isNoAdsIncluded", &BlackFridayOfferItemData::isNoAdsIncluded)
        .Field("cosmeticsToUnlock", &BlackFridayOfferItemData::cosmeticsToUnlock);
}

void BlackFridayOfferItemData::OnFieldsChanged() {
    // The accessors dereference product and row without a check, so both must be present from here
    // on.
    if (!iapProduct) throw DataError("a sale's offer needs its iapProduct");
    if (!offerItemTemplate) throw DataError("a sale's offer needs the offerItemTemplate of its row");
    // The helper answers with the problem as text, and an empty text means that the factor is in
    // range. Zero has to be refused because the price is divided by it.
    if (const std::string problem = Offers::OfferDiscount::OutOfRange(priceFactor); !problem.empty())
        throw DataError(problem);
}

std::string BlackFridayOfferItemData::GetLocalizedDiscountedPrice() const {
    return IAPCurrencyFormatter::GetAdjustedPrice(*iapProduct, priceFactor).priceText;
}

std::string BlackFridayOfferItemData::GetLocalizedPreviousPrice() const {
    // A store price of 3.00 with a factor of 0.3 gives 10.00; a factor of 1 leaves the price as it
    // is.
    return IAPCurrencyFormatter::GetAdjustedPrice(*iapProduct, priceFactor).adjustedText;
}

std::string BlackFridayOfferItemData::GetDiscountPercent() const {
    return Offers::OfferDiscount::BadgeText(priceFactor);
}

}
