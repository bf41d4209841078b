#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "framework/AssetHandles/AsyncImage.h"
#include "framework/DynamicOffers/OfferDefinitions.h"
#include "framework/UI/OfferPopup/OfferRewards.h"
#include "framework/UI/TabView/TabBar.h"

namespace Ostrand::UI {

/// A cell of the shop that sells one offer. It only asks for the purchase; the shop system carries it out.
class AShopOfferCell : public Engine::Component,
                       public Velmor::DynamicOffers::IOfferCostDisplay,
                       public Velmor::DynamicOffers::IOfferCurrencyCostDisplay {
public:
    static void Describe(Engine::TypeBuilder<AShopOfferCell>& type);

    void Initialize(Velmor::UI::TabViewRef activeTabView, Velmor::DynamicOffers::Offer offer);
    void SetCostAmount(std::string amountString) override;
    void SetCostIcon(const Engine::AssetReferenceOf<Engine::Sprite>& icon) override;

protected:
    virtual void OnInitialize(const Velmor::DynamicOffers::AOfferDefinition&) {}

private:
    void HandleBuyOffer();
    void ApplyPrice();
    void HandleCurrencyAmountChanged();

    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Label> costAmount;
    Engine::Ref<Velmor::AssetHandles::AsyncImage> icon;
    Engine::Ref<Engine::Label> title;
    Engine::Ref<Velmor::AssetHandles::AsyncImage> currencyCostIcon;
    Velmor::UI::TabViewRef _activeTabView;
    Velmor::DynamicOffers::Offer _offer;
};

/// A cell whose first reward names it, such as a pile of coins.
class ConsumableOfferCell final : public AShopOfferCell {
public:
    static void Describe(Engine::TypeBuilder<ConsumableOfferCell>& type);

private:
    void OnInitialize(const Velmor::DynamicOffers::AOfferDefinition& offer) override;

    Engine::Ref<Engine::Label> rewardTitle;
};

/// A cell that lists every reward, such as a bundle.
class NonConsumableOfferCell final : public AShopOfferCell {
public:
    static void Describe(Engine::TypeBuilder<NonConsumableOfferCell>& type);

private:
    void OnInitialize(const Velmor::DynamicOffers::AOfferDefinition& offer) override;

    Engine::Ref<Velmor::UI::OfferRewardListView> rewardList;
};

}
