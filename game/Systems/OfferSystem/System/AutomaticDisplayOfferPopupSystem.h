#pragma once

#include <deque>

#include "framework/Core/Signals/API/ISignalListener.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/UI/OfferPopup/DisplayOfferPopupSystem.h"
#include "game/Systems/CustomizationSystem/CustomizationSignals.h"
#include "game/Systems/LevelActionQueue/IActionQueueable.h"
#include "game/Systems/PopupAvailabilitySystem/PopupAvailabilitySystem.h"

namespace Ostrand::UI {

/// The one way to an offer's pop-up. By itself it also shows what popup availability picks: at the first level of a
/// run once the store is ready, unless the cat has moved, and at every level load, one pop-up after another. Those
/// come as an action of the level's start, so the cat waits for them to close.
class AutomaticDisplayOfferPopupSystem final
    : public Velmor::UI::DisplayOfferPopupSystem,
      public Core::IActionQueueable,
      public Velmor::Core::ISignalListener<Customization::CustomizationOfferRequestedSignal> {
public:
    AutomaticDisplayOfferPopupSystem();

    Core::EQueueType ActionQueueType() const override { return Core::EQueueType::LevelStart; }
    Core::EActionKind ActionKind() const override { return Core::EActionKind::Sale; }
    void StartAction() override;

    /// Nothing for an offer without a pop-up.
    void RequestShowPopup(Velmor::DynamicOffers::Offer offerRef, const Velmor::Tracking::EventLocation& location);
    /// The wardrobe asks for the offer that sells an outfit.
    void ShowCustomizationPopup(const Customization::CustomizationOfferRequestedSignal& signal);
    void OnEventReceived(const Customization::CustomizationOfferRequestedSignal& signal) override {
        ShowCustomizationPopup(signal);
    }
    bool TryShowResourceLowPopup(Velmor::Core::DefinitionId resourceId,
                                 const Velmor::Tracking::EventLocation& location);
    bool CanShowAppLaunchPopup() const { return _offersInitialized && !_isPlayingLevel && !_hasShownAppLaunchPopup; }

    void Dispose() override;

private:
    void OpenPopup(const Velmor::DynamicOffers::AOfferDefinition& offer,
                   const Velmor::UI::PopupOfferExtension& popupExtension,
                   const Velmor::Tracking::EventLocation& location);
    void HandleProductsFetched();
    void HandleLevelLoaded();
    bool TryGetLevelLoadPopups(std::vector<Engine::Ref<Velmor::DynamicOffers::AOfferDefinition>>& offers);
    bool TryGetAppLaunchPopups(std::vector<Engine::Ref<Velmor::DynamicOffers::AOfferDefinition>>& offers);
    void OpenPopups(const std::vector<Engine::Ref<Velmor::DynamicOffers::AOfferDefinition>>& offers,
                    const Velmor::Tracking::EventLocation& location);
    void ShowNextQueuedPopup(Velmor::Tracking::EventLocation location);

    Engine::Ref<Popups::PopupAvailabilitySystem> _popupAvailabilitySystem;
    Engine::Ref<Velmor::Purchasing::IIAPSystem> _iapSystem;
    std::deque<Velmor::DynamicOffers::Offer> _popupQueue;
    std::vector<Engine::Ref<Velmor::DynamicOffers::AOfferDefinition>> _levelStartOffers;
    bool _offersInitialized = false;
    bool _isPlayingLevel = false;
    bool _hasShownAppLaunchPopup = false;
    bool _isAppLaunchPending = false;
    std::optional<int> _lastLoadedProgression;
};

}
