#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "framework/DynamicOffers/OfferDefinitions.h"
#include "game/Systems/CustomizationSystem/CustomizationSignals.h"
#include "game/UI/AddressableUI/AddressableUI.h"

namespace Ostrand::PetCare {

/// The care page's button of the pet bundle: its discount, and a tap that opens the bundle's pop-up. It shows only
/// while the bundle can still be bought.
class PetCareOfferBundleButtonView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetCareOfferBundleButtonView>& type);

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void HandleClick();
    void HandleCustomizationPurchased(const Customization::CustomizationPurchasedSignal& signal);
    void UpdateVisibility();

    Velmor::Core::DefinitionRef<Velmor::DynamicOffers::IAPOfferDefinition> offerDefinition;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Label> discountText;
};

/// Shows the bundle button once the kitten's wardrobe is open to the player.
class PetCareOffersHelper final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetCareOffersHelper>& type);

    void EnableOfferButton();
    void DisableOfferButton();
    static bool CanShowOffers();

private:
    Engine::Ref<PetCareOfferBundleButtonView> offerBundleButtonView;
};

class PetCareIapPopup;

/// Loads the pop-up that sells care items when the player has none left and too few coins, and lets it go again.
class PetCareIapPopupHelper final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetCareIapPopupHelper>& type);

    void HandleVisibilityChanged(bool isVisible);
    void Unload();
    Engine::Ref<PetCareIapPopup> PetCareShopPopup() const { return _petCareIapPopup; }

private:
    void OnCreate() override;
    void HandleLoaded(Engine::OperationOf<Engine::Entity> load);

    UI::UIDefinitionRef iapPopup;
    std::optional<UI::AddressableUI> _addressableIapPopup;
    Engine::Ref<PetCareIapPopup> _petCareIapPopup;
};

/// The root of the care-item pop-up: what it sells is its own content; it only closes, once.
class PetCareIapPopup final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetCareIapPopup>& type);

    Engine::Event<> OnClose;

    void Initialize(PetCareIapPopupHelper& helper);
    void ClosePopup();
    void SetOfferItems() {}

private:
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> backgroundButton;
    Engine::Ref<Engine::Button> xButton;
};

}
