/*
 * Builds the offer rows once, refreshes them at each opening and after a purchase, and rewrites
 * the time left every frame. The opener turns sale events into showing and closing. An automatic
 * showing goes from level load through the trigger event into the action queue, which later calls
 * StartAction; the close event then ends the action.
 */
#include "game/UI/BlackFriday/BlackFridayPopup.h"

#include "framework/Systems/SystemProvider.h"
#include "game/Ads/AdProviders.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Systems/BlackFridaySystem/BlackFridayController.h"
#include "game/Systems/BlackFridaySystem/BlackFridayEvents.h"
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"
#include "game/UI/Base/LiveEventTimeText.h"

namespace Ostrand::BlackFriday {

using namespace Engine;

ENGINE_TYPE(BlackFridayPopup, UI::UIGroup);
ENGINE_TYPE(BlackFridayPopupOpener, Component);

void BlackFridayPopup::Describe(TypeBuilder<BlackFridayPopup>& type) {
    type.Field("rows", &BlackFridayPopup::rows)
        .Field("closeButton", &BlackFridayPopup::closeButton)
        .Field("timeLeft", &BlackFridayPopup::timeLeft);
}

void BlackFridayPopup::OnCreate() {
    UIGroup::OnCreate();
    closeButton->OnClick.Subscribe(this, &BlackFridayPopup::OnBtnCloseClick);
    const Ref<BlackFridayController> controller = BlackFridayController::Instance();
    // Without a controller the pop-up has no rows, but its close button is already wired.
    if (!controller) return;
    for (const Ref<BlackFridayOfferItemData>& offer : controller->GetOfferProducts()) {
        OfferItem& row = Instantiate(offer->OfferItemTemplate(), rows);
        row.GetEntity().SetName(offer->Name());
        row.SetOfferItemData(*offer);
        _offerItems.emplace_back(row);
    }
}

void BlackFridayPopup::OnEnable() {
    UIGroup::OnEnable();
    // Purchases made while the pop-up was closed didn't refresh it, so the rows are brought up to
    // date here.
    Refresh();
}

void BlackFridayPopup::Refresh() {
    const Ref<Core::INoAdsProvider> noAds = Core::NoAdsProvider::Instance().ProvidedValue();
    // A missing provider counts as ads not yet removed.
    const bool isNoAdsUnlocked = noAds && noAds->IsNoAdsUnlocked();
    for (const Ref<OfferItem>& row : _offerItems) row->UpdateItemUI(isNoAdsUnlocked);
}

void BlackFridayPopup::OnFrame() {
    // Asks the controller each time, so there is no local count to keep in step.
    if (const Ref<BlackFridayController> controller = BlackFridayController::Instance())
        timeLeft->SetText(UI::LiveEventTimeText(controller->GetRemainingTime()));
}

void BlackFridayPopupOpener::Describe(TypeBuilder<BlackFridayPopupOpener>& type) {
    type.Field("popup", &BlackFridayPopupOpener::popup);
}

void BlackFridayPopupOpener::OnCreate() {
    BlackFridayEvents::OnMenuButtonClick.Subscribe(this, [this] { popup->Show(); });
    // The end of the sale closes the pop-up at once, while buying the last offer lets the outros
    // play.
    BlackFridayEvents::OnTimerRunOut.Subscribe(this, [this] { popup->CloseNow(); });
    BlackFridayEvents::OnAllOffersPurchased.Subscribe(this, [this] { popup->CloseWithDefaultDelay(); });
    BlackFridayEvents::OnOfferPurchaseComplete.Subscribe(this, &BlackFridayPopupOpener::HandlePurchaseComplete);
    BlackFridayEvents::OnAutoPopUpTrigger.Subscribe(
        this, [this] { Velmor::Systems::SystemProvider::Get<Core::ActionQueueSystem>()->AddAction(*this); });
    Core::LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &BlackFridayPopupOpener::HandleLevelLoaded);
    popup->Event_OnClose.Subscribe(this, [this](UI::UIGroup&) {
        // The pop-up also closes after being opened from the menu button, when there may be no
        // action to finish.
        if (IsActionRunning()) OnActionFinished();
    });
}

void BlackFridayPopupOpener::HandleLevelLoaded() {
    const Ref<BlackFridayController> controller = BlackFridayController::Instance();
    // This only asks whether a showing is due. StartAction asks ShouldShowOfferPopup when its turn
    // comes, as things may have changed while it waited.
    if (controller && controller->IsOfferPopupDue()) BlackFridayEvents::RaiseAutoPopUpTrigger();
}

// The run's showing is taken as the pop-up opens: one passed over in the queue is due again at a later start.
void BlackFridayPopupOpener::StartAction() {
    const Ref<BlackFridayController> controller = BlackFridayController::Instance();
    // The order matters: ShouldShowOfferPopup comes last, so an already open pop-up doesn't use up
    // the showing. A refusal has to finish the action itself, because no close event will follow
    // to do it.
    if (popup->GetEntity().IsActive() || !controller || !controller->ShouldShowOfferPopup()) return OnActionFinished();
    popup->Show();
}

void BlackFridayPopupOpener::HandlePurchaseComplete() {
    // A closed pop-up is left alone, as OnEnable refreshes it.
    if (popup->GetEntity().IsActive()) popup->Refresh();
}

}
