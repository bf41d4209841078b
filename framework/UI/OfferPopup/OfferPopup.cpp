/*
 * Fills a pop-up with one offer and carries the player's choice onwards. Initialize sets up the
 * visuals, writes the price and subscribes to the buttons and to global purchase events. The buy
 * button only requests a purchase, and the pop-up closes later, when an event reports the outcome.
 * All ways of closing meet in ClosePopup, which hands over to the action given by the opener. The
 * offer is kept as a reference and resolved at each use, which is skipped if it no longer
 * resolves.
 */
#include "framework/UI/OfferPopup/OfferPopup.h"

#include "framework/DynamicOffers/DynamicOfferEvents.h"
#include "framework/DynamicOffers/OfferTracking.h"
#include "framework/Purchasing/IAPEvents.h"

namespace Velmor::UI {

using namespace Engine;
using namespace DynamicOffers;

ENGINE_TYPE(OfferPopup, Component);

void OfferPopup::Describe(TypeBuilder<OfferPopup>& type) {
    type.Field("titleText", &OfferPopup::titleText)
        .Field("iconParent", &OfferPopup::iconParent)
        .Field("offerIcon", &OfferPopup::offerIcon)
        .Field("openAnimation", &OfferPopup::openAnimation)
        .Field("displayDynamicRewardList", &OfferPopup::displayDynamicRewardList)
        .Field("offerRewardController", &OfferPopup::offerRewardController)
        .Field("buyButton", &OfferPopup::buyButton)
        .Field("costAmount", &OfferPopup::costAmount)
        .Field("buyLoca", &OfferPopup::buyLoca)
        .Field("closeButton", &OfferPopup::closeButton);
}

void OfferPopup::Initialize(const AOfferDefinition& offer, const PopupOfferExtension& extension,
                            std::function<void()> closeAction, Tracking::EventLocation location) {
    _offer = offer;
    _location = std::move(location);
    _closeAction = std::move(closeAction);
    if (titleText && !offer.OfferTitle().IsEmpty()) titleText->SetKey(offer.OfferTitle());

    // Drops the graphic of an earlier call, even if this offer brings none.
    _iconHandle.reset();
    if (!extension.PopupIconGraphic().IsEmpty() && iconParent) {
        _iconHandle = std::make_unique<AssetHandles::AsyncComponentHandle<Transform>>(extension.PopupIconGraphic());
        _iconHandle->InstantiateAsyncLocal(iconParent);
    } else if (offerIcon && !offer.OfferIcon().IsEmpty()) {
        offerIcon->LoadImageAsync(offer.OfferIcon());
    }
    if (displayDynamicRewardList && offerRewardController) offerRewardController->Initialize(offer);

    buyButton->OnClick.Subscribe(this, &OfferPopup::HandleBuyOffer);
    // The key goes in before the price, since both use the same label and the price must be able
    // to replace it.
    if (!buyLoca.IsEmpty()) costAmount->SetKey(buyLoca);
    ApplyPrice();
    // Removing an earlier subscription first leaves one handler when Initialize runs again.
    Purchasing::IAPEvents::OnProductsFetched.Unsubscribe(this);
    Purchasing::IAPEvents::OnProductsFetched.Subscribe(this, [this](const auto&) { ApplyPrice(); });
    closeButton->OnClick.Subscribe(this, &OfferPopup::HandleCloseButtonPressed);

    DynamicOfferEvents::OnOfferBought.Subscribe(this, [this](const AOfferDefinition&) { ClosePopup(); });
    DynamicOfferEvents::OnOfferPurchaseFailed.Subscribe(this, [this](const AOfferDefinition&) { ClosePopup(); });
    // Runs after the first ApplyPrice, so a subclass can get OnPriceApplied before OnInitialize.
    OnInitialize(offer);
    if (openAnimation) openAnimation->StartAnimation(0);
}

void OfferPopup::SetCostAmount(std::string amountString) {
    _localizedCostAmount = amountString;
    if (costAmount) costAmount->SetText(std::move(amountString));
}

void OfferPopup::ApplyPrice() {
    const Ref<AOfferDefinition> offer = _offer.Resolve();
    if (!offer) return;
    // The pop-up passes itself as the cost display, whose SetCostAmount writes the label.
    offer->ApplyFormattedOfferPrice(*this);
    OnPriceApplied(*offer);
}

void OfferPopup::ClosePopup() {
    // The action is taken out before it runs, so it runs once even if several events ask to close.
    if (std::function<void()> close = std::exchange(_closeAction, {})) close();
}

// These events are global and outlive the pop-up, so its handlers must be removed here.
void OfferPopup::OnDestroy() {
    DynamicOfferEvents::OnOfferBought.Unsubscribe(this);
    DynamicOfferEvents::OnOfferPurchaseFailed.Unsubscribe(this);
    Purchasing::IAPEvents::OnProductsFetched.Unsubscribe(this);
}

void OfferPopup::HandleBuyOffer() {
    if (const Ref<AOfferDefinition> offer = _offer.Resolve())
        DynamicOfferEvents::OnRequestOfferPurchase(*offer, _location);
}

void OfferPopup::HandleCloseButtonPressed() {
    if (const Ref<AOfferDefinition> offer = _offer.Resolve())
        OfferTrackingUtility::TrackStoreOffer(*offer, Tracking::CoreEventIds::CORE00007,
                                              Tracking::CoreEventActions::close_screen, _location);
    ClosePopup();
}

}
