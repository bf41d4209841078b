#pragma once

#include "engine/Ui/Controls/Button.h"
#include "framework/UI/AAnimation.h"
#include "framework/UI/OfferPopup/DisplayOfferPopupSystem.h"
#include "framework/UI/OfferPopup/OfferRewards.h"

namespace Velmor::UI {

/// One offer in a pop-up: its title, picture, rewards, price and a close button. The price is written again when the
/// store lists its products, for one that has not answered yet prices them "…". It closes when any purchase of an
/// offer ends, well or not.
class OfferPopup : public Engine::Component, public DynamicOffers::IOfferCostDisplay {
public:
    static void Describe(Engine::TypeBuilder<OfferPopup>& type);

    void Initialize(const DynamicOffers::AOfferDefinition& offer, const PopupOfferExtension& extension,
                    std::function<void()> closeAction, Tracking::EventLocation location);
    void SetCostAmount(std::string amountString) override;
    /// Without tracking a choice of the player's.
    void ClosePopup();

protected:
    virtual void OnInitialize(const DynamicOffers::AOfferDefinition&) {}
    /// Each time the offer's price has been written.
    virtual void OnPriceApplied(const DynamicOffers::AOfferDefinition&) {}
    /// By default asks for the offer's purchase.
    virtual void HandleBuyOffer();

private:
    void OnDestroy() override;
    void ApplyPrice();
    void HandleCloseButtonPressed();

    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Entity> iconParent;
    Engine::Ref<AssetHandles::AsyncImage> offerIcon; ///< Shows the offer's own icon, where there is no icon graphic.
    Engine::Ref<AAnimation> openAnimation;
    bool displayDynamicRewardList = true;
    Engine::Ref<OfferRewardController> offerRewardController;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Label> costAmount;
    Engine::LocalizedString buyLoca;
    Engine::Ref<Engine::Button> closeButton;

    DynamicOffers::Offer _offer;
    std::function<void()> _closeAction;
    Tracking::EventLocation _location;
    std::string _localizedCostAmount;
    std::unique_ptr<AssetHandles::AsyncComponentHandle<Engine::Transform>> _iconHandle;
};

}
