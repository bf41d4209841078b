#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "framework/AssetHandles/AsyncImage.h"
#include "framework/DynamicOffers/OfferDefinitions.h"
#include "framework/UI/TabView/TabBar.h"

namespace Ostrand::UI {

/// One reward of an offer: its picture and what it is called.
class OfferRewardCell final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OfferRewardCell>& type);

    void Initialize(const Velmor::Rewards::RewardAmount& rewardAmount, int rewardCellIndex);

private:
    Engine::Ref<Velmor::AssetHandles::AsyncImage> icon;
    Engine::Ref<Engine::Label> title;
};

/// Makes one reward cell for each reward of an offer.
class OfferRewardList final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OfferRewardList>& type);

    void Initialize(const Velmor::DynamicOffers::AOfferDefinition& offer);

private:
    Engine::Ref<Engine::Entity> rewardsParent;
    Engine::Ref<OfferRewardCell> rewardTemplate;
    std::vector<Engine::Ref<Engine::Entity>> _rewardCellInstances;
};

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

    Engine::Ref<OfferRewardList> rewardList;
};

}
