/*
 * Opens offer pop-ups on request and tells the caller when they close. A request goes from the
 * system, which finds the offer's pop-up extension and tracks the showing, to the controller that
 * registered itself, which loads the template asynchronously and initializes the pop-up once it is
 * there. Closing and a failed load both end in HandleClosePopup, which drops the handle and then
 * calls the caller's callback. A controller must have been created before a request can be shown.
 */
#include "framework/UI/OfferPopup/DisplayOfferPopupSystem.h"

#include "engine/Core/Log.h"
#include "framework/DynamicOffers/OfferTracking.h"
#include "framework/Systems/ASystemCreator.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/UI/OfferPopup/OfferPopup.h"

namespace Velmor::UI {

using namespace Engine;
using DynamicOffers::AOfferDefinition;

ENGINE_TYPE(PopupOfferExtension, DynamicOffers::IOfferExtension);
ENGINE_TYPE(DisplayOfferPopupController, Component);

void PopupOfferExtension::Describe(TypeBuilder<PopupOfferExtension>& type) {
    type.Field("popupTemplate", &PopupOfferExtension::popupTemplate)
        .Field("popupIconGraphic", &PopupOfferExtension::popupIconGraphic);
}

void DisplayOfferPopupSystem::OpenPopup(DynamicOffers::Offer offerRef, const Tracking::EventLocation& location,
                                        std::function<void()> onClose) {
    const Ref<AOfferDefinition> offer = offerRef.Resolve();
    const Ref<PopupOfferExtension> extension = offer ? offer->TryGetExtension<PopupOfferExtension>() : nullptr;
    if (!extension) {
        Log::Warning("No Popup Extension found for {}", offerRef.GetName());
        if (onClose) onClose();
        return;
    }
    OpenPopup(*offer, *extension, location, std::move(onClose));
}

void DisplayOfferPopupSystem::OpenPopup(const AOfferDefinition& offer, const PopupOfferExtension& popupExtension,
                                        const Tracking::EventLocation& location, std::function<void()> onClose) {
    if (!_controller) return Log::Error("No Popup Controller registered!");
    // Tracked when the pop-up is requested, before its template has loaded.
    DynamicOffers::OfferTrackingUtility::TrackStoreOffer(offer, Tracking::CoreEventIds::CORE00004,
                                                         Tracking::CoreEventActions::option_shown, location);
    _controller->OpenPopup(offer, popupExtension, location, std::move(onClose));
}

// Only the current controller is cleared. If a new one registers before the old one is destroyed,
// the old one's late call must not remove its successor.
void DisplayOfferPopupSystem::DeregisterController(const DisplayOfferPopupController& controller) {
    if (_controller.Get() == &controller) _controller = nullptr;
}

// True from the request on, so also while the template is still loading.
bool DisplayOfferPopupSystem::IsPopupOpen() const {
    return _controller && _controller->IsPopupOpen();
}

void DisplayOfferPopupController::Describe(TypeBuilder<DisplayOfferPopupController>& type) {
    type.Field("parent", &DisplayOfferPopupController::parent);
}

void DisplayOfferPopupController::OnCreate() {
    Systems::SystemProvider::ForEach<DisplayOfferPopupSystem>(
        [this](DisplayOfferPopupSystem& system) { system.RegisterController(*this); });
}

void DisplayOfferPopupController::OnDestroy() {
    Systems::SystemProvider::ForEach<DisplayOfferPopupSystem>(
        [this](DisplayOfferPopupSystem& system) { system.DeregisterController(*this); });
}

// The pop-up that stands is dropped without its close callback.
void DisplayOfferPopupController::OpenPopup(const AOfferDefinition& offer, const PopupOfferExtension& popupExtension,
                                            const Tracking::EventLocation& location, std::function<void()> onClose) {
    _offerPopupHandle.reset();
    _onClose = std::move(onClose);
    _offerPopupHandle =
        std::make_unique<AssetHandles::AsyncComponentHandle<OfferPopup>>(popupExtension.PopupTemplate());
    // Loading can finish after this call has returned, so the handlers capture references of their
    // own instead of the parameters.
    const DynamicOffers::Offer reference = offer;
    const Ref<const PopupOfferExtension> extension = &popupExtension;
    _offerPopupHandle->OnLoadSuccessful.Subscribe(this, [this, reference, extension, location](Ref<OfferPopup> popup) {
        if (popup && extension)
            popup->Initialize(*reference.Resolve(), *extension, [this] { HandleClosePopup(); }, location);
    });
    // A chain of pop-ups, or a level that waits for one, goes on without it.
    _offerPopupHandle->OnLoadFailed.Subscribe(this, [this, reference] {
        Log::Warning("The pop-up of {} could not be loaded", reference.GetName());
        HandleClosePopup();
    });
    // Comes after both subscriptions, so that an outcome reported during this call still finds its
    // handler.
    _offerPopupHandle->InstantiateAsyncLocal(parent ? parent : &GetEntity());
}

void DisplayOfferPopupController::HandleClosePopup() {
    // The handle goes at the end of the frame: the pop-up that calls this is still running.
    if (_offerPopupHandle) _offerPopupHandle->Release();
    _offerPopupHandle.reset();
    // The member is emptied before the call because the callback may open the next pop-up. If
    // closing A opens B, B's handle and callback are stored during this call, and clearing either
    // afterwards would lose them. It also means that a second close does not call back again.
    if (std::function<void()> onClose = std::exchange(_onClose, {})) onClose();
}

}
