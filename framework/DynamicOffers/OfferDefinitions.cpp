/*
 * Answers what kind of product an offer is, whether it is already owned, and how its price is
 * shown. Store offers take these answers from their product and the purchasing system, while
 * in-game offers use the currency and amount set in content. Prices go out through a cost display
 * that the caller supplies.
 */
#include "framework/DynamicOffers/OfferDefinitions.h"

#include "framework/Purchasing/IAPCurrencyFormatter.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/SystemProvider.h"

namespace Velmor::DynamicOffers {

using namespace Engine;
using namespace Purchasing;

ENGINE_TYPE(IAPOfferDefinition, AOfferDefinition);
ENGINE_TYPE(InGameOfferDefinition, AOfferDefinition);
ENGINE_TYPE(OfferCategoryDefinition, Core::ADefinition);

void IAPOfferDefinition::Describe(TypeBuilder<IAPOfferDefinition>& type) {
    type.Field("product", &IAPOfferDefinition::product);
}

EProductType IAPOfferDefinition::ProductType() const {
    switch (product->ProductType()) {
    case EStoreProductType::Consumable: return EProductType::Consumable;
    case EStoreProductType::NonConsumable: return EProductType::NonConsumable;
    case EStoreProductType::Subscription: return EProductType::Subscription;
    }
    // Reached only by a store type that matches no case above; with no default label, a new type
    // ends here until it is mapped.
    throw std::out_of_range("iapProductType");
}

bool IAPOfferDefinition::IsAlreadyPurchased() const {
    // Consumables and subscriptions stop here, before the store is asked, so they can be bought
    // again.
    if (ProductType() != EProductType::NonConsumable) return false;
    const Ref<IIAPSystem> store = Systems::SystemProvider::Get<IIAPSystem>();
    // Without a store system the offer counts as not purchased.
    return store && store->IsOwned(*product);
}

void IAPOfferDefinition::ApplyFormattedOfferPrice(IOfferCostDisplay& costDisplay) const {
    costDisplay.SetCostAmount(IAPCurrencyFormatter::GetLocalizedProductPrice(*product));
}

void InGameOfferDefinition::Describe(TypeBuilder<InGameOfferDefinition>& type) {
    type.Field("currency", &InGameOfferDefinition::currency)
        .Field("productType", &InGameOfferDefinition::productType)
        .Field("amount", &InGameOfferDefinition::amount);
}

void InGameOfferDefinition::ApplyFormattedOfferPrice(IOfferCostDisplay& costDisplay) const {
    // The bare number without separators: an amount of 1500 is shown as "1500".
    costDisplay.SetCostAmount(std::to_string(amount));
    // The icon is optional: a display that implements only the plain interface gets the amount
    // alone, and the currency is not touched.
    if (auto* withIcon = dynamic_cast<IOfferCurrencyCostDisplay*>(&costDisplay))
        withIcon->SetCostIcon(currency->Icon());
}

void OfferCategoryDefinition::Describe(TypeBuilder<OfferCategoryDefinition>& type) {
    type.Field("title", &OfferCategoryDefinition::title).Field("offers", &OfferCategoryDefinition::offers);
}

}
