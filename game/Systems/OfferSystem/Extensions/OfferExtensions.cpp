/*
 * Registers the offer extension types with the engine and binds the data fields of the discount
 * and the shop card, so that offers can carry them.
 */
#include "game/Systems/OfferSystem/Extensions/OfferExtensions.h"

#include "engine/Core/Text/Json.h"
#include "game/Systems/OfferSystem/OfferDiscount.h"

namespace Ostrand::Offers {

using namespace Engine;
using Velmor::DynamicOffers::IOfferExtension;

ENGINE_TYPE(OfferFTUEPopUpExtension, IOfferExtension);
ENGINE_TYPE(OfferDiscountExtension, IOfferExtension);
ENGINE_TYPE(OfferAbilityExtension, IOfferExtension);
ENGINE_TYPE(OfferShopExtension, IOfferExtension);

void OfferDiscountExtension::Describe(TypeBuilder<OfferDiscountExtension>& type) {
    type.Field("priceFactor", &OfferDiscountExtension::priceFactor);
}

void OfferDiscountExtension::OnFieldsChanged() {
    // An empty text means the factor passed. The default of 1 passes as no cut; a value such as 30
    // throws with the explanation as its message.
    if (const std::string problem = OfferDiscount::OutOfRange(priceFactor); !problem.empty()) throw DataError(problem);
}

void OfferShopExtension::Describe(TypeBuilder<OfferShopExtension>& type) {
    type.Field("shopCardTemplate", &OfferShopExtension::shopCardTemplate);
}

}
