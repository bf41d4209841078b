#pragma once

#include "framework/AssetHandles/AsyncComponentHandle.h"
#include "framework/DynamicOffers/AOfferDefinition.h"
#include "framework/Systems/API/ISystem.h"
#include "framework/Tracking/Events/EventText.h"

namespace Velmor::UI {

class OfferPopup;

/// Gives an offer its pop-up.
class PopupOfferExtension : public DynamicOffers::IOfferExtension {
public:
    static void Describe(Engine::TypeBuilder<PopupOfferExtension>& type);

    const Engine::AssetReferenceOf<Engine::Entity>& PopupTemplate() const { return popupTemplate; }
    const Engine::AssetReferenceOf<Engine::Entity>& PopupIconGraphic() const { return popupIconGraphic; }

private:
    Engine::AssetReferenceOf<Engine::Entity> popupTemplate;
    Engine::AssetReferenceOf<Engine::Entity> popupIconGraphic;
};

class DisplayOfferPopupController;

/// Opens an offer's pop-up at a tracking location, through the scene's one controller.
class DisplayOfferPopupSystem : public Engine::Object, public Systems::ISystem {
public:
    /// Without a pop-up extension, a warning, and `onClose` at once so that a chain goes on.
    void OpenPopup(DynamicOffers::Offer offerRef, const Tracking::EventLocation& location,
                   std::function<void()> onClose = {});
    void OpenPopup(const DynamicOffers::AOfferDefinition& offer, const PopupOfferExtension& popupExtension,
                   const Tracking::EventLocation& location, std::function<void()> onClose = {});

    void RegisterController(DisplayOfferPopupController& controller) { _controller = &controller; }
    void DeregisterController(const DisplayOfferPopupController& controller);
    bool IsPopupOpen() const;

private:
    Engine::Ref<DisplayOfferPopupController> _controller;
};

/// Where pop-ups appear: at most one at a time, a new one in place of the old.
class DisplayOfferPopupController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DisplayOfferPopupController>& type);

    void OpenPopup(const DynamicOffers::AOfferDefinition& offer, const PopupOfferExtension& popupExtension,
                   const Tracking::EventLocation& location, std::function<void()> onClose);
    bool IsPopupOpen() const { return static_cast<bool>(_offerPopupHandle); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleClosePopup();

    Engine::Ref<Engine::Entity> parent;
    std::unique_ptr<AssetHandles::AsyncComponentHandle<OfferPopup>> _offerPopupHandle;
    std::function<void()> _onClose;
};

}
