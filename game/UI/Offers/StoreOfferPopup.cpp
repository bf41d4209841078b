/*
 * Adds the discount badge and the regular price to an offer's pop-up whenever a price is applied.
 */
#include "game/UI/Offers/StoreOfferPopup.h"

#include "framework/DynamicOffers/OfferDefinitions.h"
#include "framework/Purchasing/IAPCurrencyFormatter.h"
#include "game/Systems/OfferSystem/OfferDiscount.h"

namespace Ostrand::UI {

using namespace Engine;
namespace OfferDiscount = Offers::OfferDiscount;

ENGINE_TYPE(StoreOfferPopup, Velmor::UI::OfferPopup);

void StoreOfferPopup::Describe(TypeBuilder<StoreOfferPopup>& type) {
    type.Field("discountText", &StoreOfferPopup::discountText).Field("regularPrice", &StoreOfferPopup::regularPrice);
}

void StoreOfferPopup::OnPriceApplied(const Velmor::DynamicOffers::AOfferDefinition& offer) {
    const auto* store = dynamic_cast<const Velmor::DynamicOffers::IAPOfferDefinition*>(&offer);
    const int percentOff =
        store && store->HasProduct() ? OfferDiscount::PercentOff(OfferDiscount::PriceFactor(offer)) : 0;
    // Rules out 0, which is no cut, and 100, at which the price factor below would be 0.
    const bool isDiscounted = percentOff > 0 && percentOff < 100;
    // Both parents are set either way, so a badge left from an earlier offer disappears.
    discountText->GetEntity().Parent()->SetActive(isDiscounted);
    regularPrice->GetEntity().Parent()->SetActive(isDiscounted);
    // Past this line `store` is not null, since a percentage above 0 needs a store product.
    if (!isDiscounted) return;
    discountText->SetText(OfferDiscount::Text(percentOff));
    // The price before the cut that the badge promises, in whole percent.
    const float priceFactor = 1 - static_cast<float>(percentOff) / 100;
    // The factor comes from the rounded percentage, so price and badge agree: 30 gives 0.7.
    regularPrice->SetText(
        Velmor::Purchasing::IAPCurrencyFormatter::GetAdjustedPrice(store->Product(), priceFactor).adjustedText);
}

}
