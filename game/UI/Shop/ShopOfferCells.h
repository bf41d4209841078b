#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "framework/AssetHandles/AsyncImage.h"
#include "framework/DynamicOffers/OfferDefinitions.h"
#include "framework/Tracking/Events/EventText.h"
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
    /// Where its purchases are tracked: the shop's screen unless it stands elsewhere.
    void SetPurchaseLocation(Velmor::Tracking::EventLocation location) { _purchaseLocation = std::move(location); }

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
    Velmor::Tracking::EventLocation _purchaseLocation{"iap_shop_screen"};
};

/// Sells one offer through a shop cell that stands outside the shop, such as in a pop-up.
class OfferCellSlot final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OfferCellSlot>& type);

private:
    void OnCreate() override;

    Engine::Ref<AShopOfferCell> cell;
    Velmor::DynamicOffers::Offer offer;
    std::string location;
};

/// A cell whose first reward names it, such as a pile of coins.
class ConsumableOfferCell final : public AShopOfferCell {
public:
    static void Describe(Engine::TypeBuilder<ConsumableOfferCell>& type);

private:
    void OnInitialize(const Velmor::DynamicOffers::AOfferDefinition& offer) override;

    Engine::Ref<Engine::Label> rewardTitle;
};

/// A cell whose title counts one of its rewards, such as "25K coins".
class RewardCountInTitleShopOfferCell final : public AShopOfferCell {
public:
    static void Describe(Engine::TypeBuilder<RewardCountInTitleShopOfferCell>& type);

private:
    void OnInitialize(const Velmor::DynamicOffers::AOfferDefinition& offer) override;

    Engine::Ref<Engine::Label> rewardTitle;
    Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition> rewardToUseCount;
    float displayCountFactor = 0.001f;
    std::string countFormatString = "0K";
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
