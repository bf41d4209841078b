#include "game/Systems/BlackFridaySystem/BlackFridayOfferItemData.h"

#include "framework/Purchasing/IAPCurrencyFormatter.h"
#include "game/Systems/BlackFridaySystem/OfferItem.h"

#include <cmath>

namespace Ostrand::BlackFriday {

using namespace Engine;
namespace IAPCurrencyFormatter = Velmor::Purchasing::IAPCurrencyFormatter;

ENGINE_TYPE(BlackFridayOfferItemData, Asset);

void BlackFridayOfferItemData::Describe(TypeBuilder<BlackFridayOfferItemData>& type) {
    type.Field("iapProduct", &BlackFridayOfferItemData::iapProduct)
        .Field("offerItemTemplate", &BlackFridayOfferItemData::offerItemTemplate)
        .Field("discount", &BlackFridayOfferItemData::discount)
        .Field("isNoAdsIncluded", &BlackFridayOfferItemData::isNoAdsIncluded)
        .Field("cosmeticsToUnlock", &BlackFridayOfferItemData::cosmeticsToUnlock);
}

void BlackFridayOfferItemData::OnFieldsChanged() {
    if (!iapProduct) throw DataError("a sale's offer needs its iapProduct");
    if (!offerItemTemplate) throw DataError("a sale's offer needs the offerItemTemplate of its row");
    if (!(discount > 0 && discount <= 1))
        throw DataError(
            fmt::format("discount is {}, the sale price divided by the one before: above 0, at most 1", discount));
}

std::string BlackFridayOfferItemData::GetLocalizedDiscountedPrice() const {
    return IAPCurrencyFormatter::GetAdjustedPrice(*iapProduct, discount).priceText;
}

std::string BlackFridayOfferItemData::GetLocalizedPreviousPrice() const {
    return IAPCurrencyFormatter::GetAdjustedPrice(*iapProduct, discount).adjustedText;
}

std::string BlackFridayOfferItemData::GetDiscountPercent() const {
    return fmt::format("{}%", std::lround(discount * 100));
}

}
