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
    const float priceFactor = store && store->HasProduct() ? OfferDiscount::PriceFactor(offer) : 1;
    const int percentOff = OfferDiscount::PercentOff(priceFactor);
    const bool isDiscounted = percentOff > 0 && percentOff < 100;
    discountText->GetEntity().Parent()->SetActive(isDiscounted);
    regularPrice->GetEntity().Parent()->SetActive(isDiscounted);
    if (!isDiscounted) return;
    discountText->SetText(OfferDiscount::Text(percentOff));
    regularPrice->SetText(
        Velmor::Purchasing::IAPCurrencyFormatter::GetAdjustedPrice(store->Product(), priceFactor).adjustedText);
}

}
