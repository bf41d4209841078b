#pragma once

#include "engine/Content/AssetReference.h"
#include "engine/Scene/Entity.h"
#include "framework/DynamicOffers/IOfferExtension.h"

namespace Ostrand::Offers {

/// Marks the offer that the level start shows once, to a player who has not seen it.
class OfferFTUEPopUpExtension final : public Velmor::DynamicOffers::IOfferExtension {};

/// Marks an offer of the powers' charges.
class OfferAbilityExtension final : public Velmor::DynamicOffers::IOfferExtension {};

/// A price cut that the offer's buttons show as a badge.
class OfferDiscountExtension final : public Velmor::DynamicOffers::IOfferExtension {
public:
    static void Describe(Engine::TypeBuilder<OfferDiscountExtension>& type);

    /// The price it sells at over its regular one, as everywhere else: 0.4 takes off 60%.
    float PriceFactor() const { return priceFactor; }
    /// Refuses a price factor outside (0, 1], such as a cut written in percent.
    void OnFieldsChanged() override;

private:
    float priceFactor = 1;
};

/// Gives the offer a cell in the shop.
class OfferShopExtension final : public Velmor::DynamicOffers::IOfferExtension {
public:
    static void Describe(Engine::TypeBuilder<OfferShopExtension>& type);

    const Engine::AssetReferenceOf<Engine::Entity>& ShopCardTemplate() const { return shopCardTemplate; }

private:
    Engine::AssetReferenceOf<Engine::Entity> shopCardTemplate;
};

}
