#pragma once

#include "engine/Content/Asset.h"
#include "framework/Purchasing/IAPProduct.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"

namespace Ostrand::BlackFriday {

class OfferItem;

/// One offer of the sale: a store product at its sale price, what it contains, and the row that shows it.
class BlackFridayOfferItemData final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<BlackFridayOfferItemData>& type);

    const Velmor::Purchasing::IAPProduct& IAPProduct() const { return *iapProduct; }
    const OfferItem& OfferItemTemplate() const { return *offerItemTemplate; }
    bool IsNoAdsIncluded() const { return isNoAdsIncluded; }
    const std::vector<Core::CosmeticRef>& CosmeticsToUnlock() const { return cosmeticsToUnlock; }

    /// The store's price, which is the sale's.
    std::string GetLocalizedDiscountedPrice() const;
    /// The price before the sale: the store's divided by the price factor.
    std::string GetLocalizedPreviousPrice() const;
    /// What the sale takes off, as every badge says it: a price factor of 0.3 is "70% OFF".
    std::string GetDiscountPercent() const;

    /// Refuses a missing product or row, and a price factor outside (0, 1].
    void OnFieldsChanged() override;

private:
    Engine::Ref<Velmor::Purchasing::IAPProduct> iapProduct;
    Engine::Ref<OfferItem> offerItemTemplate;
    float priceFactor = 1; ///< The sale price divided by the one before, as every offer stores its cut.
    bool isNoAdsIncluded = false;
    std::vector<Core::CosmeticRef> cosmeticsToUnlock;
};

}
