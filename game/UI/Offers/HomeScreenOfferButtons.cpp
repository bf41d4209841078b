/*
 * Keeps two home screen buttons in step with the store. The offer button picks one offer at a time
 * and picks again whenever services initialise, a normal level scene loads, the offer's condition
 * changes or its timer ends. Every such path goes through RefreshOffer, which first drops all ties
 * to the former offer. The no-ads button has a fixed offer and follows the no-ads state and the
 * readiness of purchasing. Both open their pop-up through the same system, with the same location.
 */
#include "game/UI/Offers/HomeScreenOfferButtons.h"

#include "framework/DynamicOffers/Conditions/OfferConditionSystem.h"
#include "framework/DynamicOffers/OfferDefinitions.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/UI/UIUtility.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Systems/NoAdsSystem/NoAdsSystem.h"
#include "game/Systems/OfferSystem/Conditions/GameOfferConditions.h"
#include "game/Systems/OfferSystem/Extensions/OfferExtensions.h"
#include "game/Systems/OfferSystem/OfferDiscount.h"
#include "game/Systems/OfferSystem/System/AutomaticDisplayOfferPopupSystem.h"
#include "game/Systems/OfferSystem/System/OfferSystem.h"
#include "game/Systems/ShopSystem/ShopOfferDefinitions.h"

namespace Ostrand::UI {

using namespace Engine;
using Velmor::DynamicOffers::AOfferDefinition;
using Velmor::DynamicOffers::IOfferConditionSystem;
using Velmor::Purchasing::IAPEvents;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(IAPOffersHomeScreenButton, Component);
ENGINE_TYPE(NoAdsButtonView, Component);

namespace {

constexpr const char* HomeScreenLocation = "home_screen";

}

void IAPOffersHomeScreenButton::Describe(TypeBuilder<IAPOffersHomeScreenButton>& type) {
    type.Field("button", &IAPOffersHomeScreenButton::button)
        .Field("offerIcon", &IAPOffersHomeScreenButton::offerIcon)
        .Field("uiTimer", &IAPOffersHomeScreenButton::uiTimer)
        .Field("discountText", &IAPOffersHomeScreenButton::discountText)
        .Field("canvasGroup", &IAPOffersHomeScreenButton::canvasGroup);
}

void IAPOffersHomeScreenButton::OnCreate() {
    button->OnClick.Subscribe(this, &IAPOffersHomeScreenButton::OnButtonClick);
    // Subscribed at creation, not on enabling, because RefreshOffer deactivates the entity when
    // there is no offer, and a later refresh has to bring it back.
    IAPEvents::OnServicesInitialized.Subscribe(this, &IAPOffersHomeScreenButton::RefreshOffer);
    Core::LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &IAPOffersHomeScreenButton::RefreshOffer);
    RefreshOffer();
}

void IAPOffersHomeScreenButton::OnButtonClick() {
    // The offer may be gone by the time of a tap, and then nothing opens.
    if (_currentOffer)
        SystemProvider::Get<AutomaticDisplayOfferPopupSystem>()->RequestShowPopup(*_currentOffer, HomeScreenLocation);
}

void IAPOffersHomeScreenButton::UnloadOffer() {
    // Unsubscribed before the stop, so that stopping the timer cannot lead back into RefreshOffer.
    uiTimer->OnTimerEnded.Unsubscribe(this);
    uiTimer->StopTimer();
    // The condition is looked up by the former offer's id, so this must come before _currentOffer
    // is cleared or replaced.
    if (_currentOffer)
        SystemProvider::Get<IOfferConditionSystem>()
            ->TryGetIsConditionMet(_currentOffer->Id())
            .UnsubscribeFromValueChange(this);
    _currentOffer = nullptr;
}

void IAPOffersHomeScreenButton::RefreshOffer() {
    // Must come first: without it, each refresh would add another subscription to the condition
    // and the timer.
    UnloadOffer();
    // An event's offer whose time is up may still read as running: it would end at once and refresh for ever.
    auto offers = SystemProvider::Get<Offers::OfferSystem>()->GetAllOffersOfType<Shop::IAPShopOfferDefinition>();
    std::erase_if(offers, [](const Ref<Shop::IAPShopOfferDefinition>& offer) {
        const auto timed = offer->TryGetExtension<Offers::TimedEventOfferCondition>();
        // Offers without a timed condition, or whose condition has no handler, are kept. With a
        // handler, zero time left is already too late, while one second left still counts.
        return timed && timed->Handler() && timed->Handler()->GetTimeRemainingUntilEnd() <= TimeSpan();
    });
    // Only offers with a pop-up qualify, since a tap has nothing else to open. The first match in
    // the filtered list wins.
    _currentOffer = SystemProvider::Get<Offers::OfferSystem>()
                        ->GetFirstAvailableOfferIncludingExtension<Velmor::UI::PopupOfferExtension>(offers);
    // Out of the column while it has nothing to show, so that the buttons below move up.
    Velmor::UI::UIUtility::SetActive(canvasGroup, static_cast<bool>(_currentOffer));
    GetEntity().SetActive(static_cast<bool>(_currentOffer));
    // Nothing is subscribed on this path: UnloadOffer has cleared the old ties, and the next
    // refresh comes from the events set up in OnCreate.
    if (!_currentOffer) return uiTimer->SetVisibility(false);

    // Watches the chosen offer only. When its condition changes, the whole choice is made again,
    // which may settle on another offer or on none.
    SystemProvider::Get<IOfferConditionSystem>()
        ->TryGetIsConditionMet(_currentOffer->Id())
        .SubscribeToValueChange(this, [this] { RefreshOffer(); }, false);
    // Subscribed before StartTimer below, so that even a very short countdown reports its end.
    uiTimer->OnTimerEnded.Subscribe(this, &IAPOffersHomeScreenButton::RefreshOffer);

    if (!_currentOffer->OfferIcon().IsEmpty()) offerIcon->LoadImageAsync(_currentOffer->OfferIcon());
    const auto discount = _currentOffer->TryGetExtension<Offers::OfferDiscountExtension>();
    // The label's parent is switched, so whatever else sits under it goes along with the text when
    // there is no discount.
    discountText->GetEntity().Parent()->SetActive(static_cast<bool>(discount));
    if (discount) discountText->SetText(Offers::OfferDiscount::BadgeText(discount->PriceFactor()));
    const auto timed = _currentOffer->TryGetExtension<Offers::TimedEventOfferCondition>();
    // An offer that is not tied to a running event shows no timer, and its countdown is never
    // started.
    uiTimer->SetVisibility(timed && timed->Handler());
    if (timed && timed->Handler()) uiTimer->StartTimer(timed->Handler()->GetTimeRemainingUntilEnd());
}

void NoAdsButtonView::Describe(TypeBuilder<NoAdsButtonView>& type) {
    type.Field("noAdsOffer", &NoAdsButtonView::noAdsOffer).Field("buttonUI", &NoAdsButtonView::buttonUI);
}

void NoAdsButtonView::OnCreate() {
    // As with the offer button, this is set up at creation, so the view hears of changes while its
    // entity is inactive.
    SystemProvider::Get<NoAds::NoAdsSystem>()->OnNoAdsChanged.Subscribe(this, &NoAdsButtonView::UpdateNoAds);
    buttonUI->OnClick.Subscribe(this, [this] {
        SystemProvider::Get<AutomaticDisplayOfferPopupSystem>()->RequestShowPopup(noAdsOffer, HomeScreenLocation);
    });
    // The button can be visible yet not respond to taps: purchasing decides whether it is
    // interactable, the no-ads state whether it is shown.
    SystemProvider::Get<Velmor::Purchasing::IIAPSystem>()->IsSystemReady().SubscribeToValueChange(
        this, [this](bool isReady) { buttonUI->SetInteractable(isReady); });
    // Sets the first state, as the subscription above only speaks up on a change.
    UpdateNoAds();
}

void NoAdsButtonView::UpdateNoAds() {
    GetEntity().SetActive(!SystemProvider::Get<NoAds::NoAdsSystem>()->IsNoAdsUnlocked());
}

}
