/*
 * Runs two sales paths of the care page: the button that opens the pet bundle's offer, and the
 * care-item pop-up that is loaded on demand. For the bundle, PetCareOffersHelper switches the
 * button's entity on, and the button's own check then switches it off again if there is nothing
 * left to buy. For the pop-up, PetCareIapPopupHelper loads the UI, hands itself to the loaded
 * PetCareIapPopup, and unloads it when that one raises OnClose. OnCreate has to run before a
 * visibility change or Unload reaches the helper.
 */
#include "game/UI/PetCare/PetCareOffers.h"

#include "engine/Core/Log.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/DynamicOffers/DynamicOfferEvents.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/OfferSystem/OfferDiscount.h"
#include "game/Systems/OfferSystem/System/AutomaticDisplayOfferPopupSystem.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"

namespace Ostrand::PetCare {

using namespace Engine;
using Velmor::Core::SignalBus;
using Velmor::Core::SignalReceiver;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(PetCareOfferBundleButtonView, Component);
ENGINE_TYPE(PetCareOffersHelper, Component);
ENGINE_TYPE(PetCareIapPopupHelper, Component);
ENGINE_TYPE(PetCareIapPopup, Component);

namespace {

constexpr const char* BundlePopupLocation = "customization";

}

void PetCareOfferBundleButtonView::Describe(TypeBuilder<PetCareOfferBundleButtonView>& type) {
    type.Field("offerDefinition", &PetCareOfferBundleButtonView::offerDefinition)
        .Field("button", &PetCareOfferBundleButtonView::button)
        .Field("discountText", &PetCareOfferBundleButtonView::discountText)
        .Attribute(SignalReceiver(&PetCareOfferBundleButtonView::HandleCustomizationPurchased));
}

// The button and the purchase signal are subscribed even when the offer is missing, so a faulty
// setup is logged but does not stop the rest. The discount label is optional.
void PetCareOfferBundleButtonView::OnFirstFrame() {
    button->OnClick.Subscribe(this, &PetCareOfferBundleButtonView::HandleClick);
    const Ref<Velmor::DynamicOffers::IAPOfferDefinition> offer = offerDefinition.Resolve();
    if (!offer || !offer->HasProduct())
        Log::Error("IAP Product is not assigned in PetCareOfferBundleButtonView");
    else if (discountText)
        discountText->SetText(Offers::OfferDiscount::BadgeText(offer->Product().PriceFactor()));
    SignalBus<Customization::CustomizationPurchasedSignal>::Subscribe(this);
}

void PetCareOfferBundleButtonView::OnEnable() {
    UpdateVisibility();
}

// The signal's content is ignored: after any customization purchase the offer itself is asked
// again whether it is bought.
void PetCareOfferBundleButtonView::HandleCustomizationPurchased(const Customization::CustomizationPurchasedSignal&) {
    UpdateVisibility();
}

// Shown while the bundle can still be bought: a bundle bought for good leaves the page.
void PetCareOfferBundleButtonView::UpdateVisibility() {
    const Ref<Velmor::DynamicOffers::IAPOfferDefinition> offer = offerDefinition.Resolve();
    // This method only hides. Showing again is left to PetCareOffersHelper::EnableOfferButton, and
    // OnEnable then repeats this check. An offer that does not resolve hides the button too.
    if (offer && !offer->IsAlreadyPurchased()) return;
    GetEntity().SetActive(false);
}

void PetCareOfferBundleButtonView::HandleClick() {
    // Leaving here comes before the tracking call, so a tap without an offer is not reported as an
    // opened pop-up.
    if (!offerDefinition.Resolve())
        return Log::Error("OfferDefinition is not assigned in PetCareOfferBundleButtonView");
    Velmor::Tracking::Track::Automatic(Tracking::EventIds::QM00171, {.Feature = "kitty_care",
                                                                     .Action = "open_pop_up",
                                                                     .ActionDetail = "kitty_pack_pop_up",
                                                                     .Location = "kitty_care_screen"});
    SystemProvider::Get<UI::AutomaticDisplayOfferPopupSystem>()->RequestShowPopup(offerDefinition.Id(),
                                                                                  BundlePopupLocation);
}

void PetCareOffersHelper::Describe(TypeBuilder<PetCareOffersHelper>& type) {
    type.Field("offerBundleButtonView", &PetCareOffersHelper::offerBundleButtonView);
}

void PetCareOffersHelper::EnableOfferButton() {
    if (offerBundleButtonView) offerBundleButtonView->GetEntity().SetActive(CanShowOffers());
}

void PetCareOffersHelper::DisableOfferButton() {
    if (offerBundleButtonView) offerBundleButtonView->GetEntity().SetActive(false);
}

// Without a pet system the answer is no, so EnableOfferButton then hides the button instead of
// showing it.
bool PetCareOffersHelper::CanShowOffers() {
    const Ref<PetCareSystem> pets = SystemProvider::Get<PetCareSystem>();
    return pets && pets->IsCustomizationUnlocked();
}

void PetCareIapPopupHelper::Describe(TypeBuilder<PetCareIapPopupHelper>& type) {
    type.Field("iapPopup", &PetCareIapPopupHelper::iapPopup);
}

void PetCareIapPopupHelper::OnCreate() {
    // From here on the optional holds a value, which HandleVisibilityChanged and Unload
    // dereference without a check.
    _addressableIapPopup.emplace(iapPopup, GetEntity());
}

// Hiding unloads at once, while showing only starts a load: the pop-up is there once HandleLoaded
// has run.
void PetCareIapPopupHelper::HandleVisibilityChanged(bool isVisible) {
    if (!isVisible) return Unload();
    _addressableIapPopup->LoadUIAsync().WhenDone(this, &PetCareIapPopupHelper::HandleLoaded);
}

// A pop-up that failed to load is not set up: the care page goes on without it.
void PetCareIapPopupHelper::HandleLoaded(OperationOf<Entity> load) {
    const Ref<Entity> root = load.Result();
    // Two failures end as null here: no root entity at all, or a root that lacks the
    // PetCareIapPopup component.
    _petCareIapPopup = root ? root->GetComponent<PetCareIapPopup>() : nullptr;
    if (!_petCareIapPopup) return Log::Error("The care-item pop-up {} did not load", iapPopup.GetName());
    _petCareIapPopup->Initialize(*this);
}

void PetCareIapPopupHelper::Unload() {
    _addressableIapPopup->UnloadUI();
}

void PetCareIapPopup::Describe(TypeBuilder<PetCareIapPopup>& type) {
    type.Field("closeButton", &PetCareIapPopup::closeButton)
        .Field("backgroundButton", &PetCareIapPopup::backgroundButton)
        .Field("xButton", &PetCareIapPopup::xButton);
}

void PetCareIapPopup::Initialize(PetCareIapPopupHelper& helper) {
    for (const Ref<Button>& button : {closeButton, backgroundButton, xButton})
        if (button) button->OnClick.Subscribe(this, &PetCareIapPopup::ClosePopup);
    if (closeButton) closeButton->OnClick.Subscribe(&helper, &PetCareIapPopupHelper::Unload);
    // Closing by any button or by a purchase ends in OnClose, and this link turns that into the
    // unload.
    OnClose.Subscribe(&helper, &PetCareIapPopupHelper::Unload);
    // What it sells is bought through the shop: once that has gone through, the pop-up has done its work.
    Velmor::DynamicOffers::DynamicOfferEvents::OnOfferBought.Subscribe(
        this, [this](const Velmor::DynamicOffers::AOfferDefinition&) { ClosePopup(); });
}

void PetCareIapPopup::ClosePopup() {
    // An inactive pop-up counts as closed already: OnClose is not raised and no subscription is
    // touched.
    if (!GetEntity().IsActive()) return;
    for (const Ref<Button>& button : {closeButton, backgroundButton, xButton})
        if (button) button->OnClick.Clear();
    Velmor::DynamicOffers::DynamicOfferEvents::OnOfferBought.Unsubscribe(this);
    // The button and offer subscriptions are dropped first, so neither can call back during the
    // close. OnClose is cleared only after it has been raised, or the helper would never hear it.
    OnClose();
    OnClose.Clear();
}

}
