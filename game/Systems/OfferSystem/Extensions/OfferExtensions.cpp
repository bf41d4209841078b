#include "game/Systems/OfferSystem/Extensions/OfferExtensions.h"

namespace Ostrand::Offers {

using namespace Engine;
using Velmor::DynamicOffers::IOfferExtension;

ENGINE_TYPE(OfferFTUEPopUpExtension, IOfferExtension);
ENGINE_TYPE(OfferDiscountExtension, IOfferExtension);
ENGINE_TYPE(OfferAbilityExtension, IOfferExtension);
ENGINE_TYPE(OfferShopExtension, IOfferExtension);

void OfferDiscountExtension::Describe(TypeBuilder<OfferDiscountExtension>& type) {
    type.Field("discountPercentage", &OfferDiscountExtension::discountPercentage);
}

void OfferShopExtension::Describe(TypeBuilder<OfferShopExtension>& type) {
    type.Field("shopCardTemplate", &OfferShopExtension::shopCardTemplate);
}

}
