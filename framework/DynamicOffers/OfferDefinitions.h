/*
 * Describes what can be sold and what pays for it: a store product or an amount of game currency.
 * Code that needs the product asks an offer for the store interface, which in-game offers do not
 * implement, and so tells the two apart without knowing the concrete class. Categories group
 * offers of either kind under a title.
 */
#pragma once

#include "framework/Currencies/CurrencyDefinition.h"
#include "framework/DynamicOffers/AOfferDefinition.h"
#include "framework/Purchasing/IAPProduct.h"

namespace Velmor::DynamicOffers {

/// An offer that a store product pays for.
class IStoreOffer {
public:
    virtual ~IStoreOffer() = default;
    virtual const Purchasing::IAPProduct& Product() const = 0;
    virtual EProductType ProductType() const = 0;
};

class IAPOfferDefinition : public AOfferDefinition, public IStoreOffer {
public:
    static void Describe(Engine::TypeBuilder<IAPOfferDefinition>& type);

    // Needs a product to be set; ProductType, IsAlreadyPurchased and the price display dereference
    // it too. Where content may have left it out, ask HasProduct first.
    const Purchasing::IAPProduct& Product() const override { return *product; }
    bool HasProduct() const { return static_cast<bool>(product); }
    EProductType ProductType() const override;
    /// Only a non-consumable can be.
    bool IsAlreadyPurchased() const override;
    void ApplyFormattedOfferPrice(IOfferCostDisplay& costDisplay) const override;

private:
    Engine::Ref<Purchasing::IAPProduct> product;
};

/// An offer that a currency of the game pays for.
class InGameOfferDefinition : public AOfferDefinition {
public:
    static void Describe(Engine::TypeBuilder<InGameOfferDefinition>& type);

    // ApplyFormattedOfferPrice reads the two fields itself, so a different cost from an override
    // does not reach the display.
    virtual Currencies::CurrencyAmount Cost() const { return {currency, amount}; }
    EProductType ProductType() const override { return productType; }
    // Holds for every product type, even a non-consumable, so purchase conditions do not count
    // such an offer as bought.
    bool IsAlreadyPurchased() const override { return false; }
    void ApplyFormattedOfferPrice(IOfferCostDisplay& costDisplay) const override;

private:
    Core::DefinitionRef<Currencies::CurrencyDefinition> currency;
    EProductType productType = EProductType::Consumable;
    int amount = 0;
};

class OfferCategoryDefinition final : public Core::ADefinition {
public:
    static void Describe(Engine::TypeBuilder<OfferCategoryDefinition>& type);

    const Engine::LocalizedString& Title() const { return title; }
    const std::vector<Offer>& Offers() const { return offers; }

private:
    Engine::LocalizedString title;
    std::vector<Offer> offers;
};

}
