#pragma once

#include "engine/Localization/LocalizedString.h"
#include "engine/Scene/Component.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Text/Label.h"
#include "game/Core/Signals/ScreenSignals.h"
#include "game/Systems/CustomizationSystem/CustomizationSignals.h"
#include "game/UI/Base/UIGroup.h"
#include "game/UI/PetCare/Wardrobe/CarouselController.h"

#include <vector>

namespace Ostrand::Economy {
class EconomySystem;
}

namespace Ostrand::Customization {
class CustomizationSystem;
}

namespace Ostrand::PetCare {

class CustomizationView;
class WardrobeTabs;

/// The wardrobe: it opens over the pet room, and closes behind the curtains.
class PetCareCustomizationPanel final : public UI::UIGroup {
public:
    static void Describe(Engine::TypeBuilder<PetCareCustomizationPanel>& type);

    void Show() override;
    /// Closes once the curtains have closed; closing it while it is closed already says nothing.
    void Hide();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCustomizationItemSelected(const Customization::CustomizationItemSelectedSignal& signal);

    Engine::Ref<Engine::Button> closeButton;
    /// Shown over a piece of an outfit that is not the player's yet.
    Engine::Ref<Engine::Entity> outfitTag;
    Engine::Ref<Engine::Label> outfitDiscountTag;
    Engine::LocalizedString discountText; ///< With the percentage as {percent}.
};

/// One tab of the wardrobe: its button and the view that it shows.
class CustomizationTabButtonController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CustomizationTabButtonController>& type);

    void Activate();
    void Deactivate();
    bool IsActive() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<CustomizationView> customizationView;
    Engine::Ref<Engine::Entity> activeTabIndicator;
    Engine::Ref<Engine::Entity> inactiveTabIndicator;
    Engine::Ref<WardrobeTabs> wardrobeTabs;
};

/// The wardrobe's tabs: the default one at the first opening, and afterwards the one last chosen.
class WardrobeTabs final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WardrobeTabs>& type);

    void DeactivateAllTabs();

private:
    void OnFirstFrame() override;

    Engine::Ref<CustomizationTabButtonController> defaultTabButton;
    std::vector<Engine::Ref<CustomizationTabButtonController>> tabButtons;
};

/// The cells of one tab's item types, built afresh each time the tab shows.
class CustomizationView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CustomizationView>& type);

    void EnableCustomizations();
    void ClearAll();
    void FillUI(std::vector<Engine::Ref<Customization::ACustomizationItemData>> items);
    CarouselController* Carousel() const { return carouselController.Get(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Customization::CustomizationSystem* System();

    Engine::Ref<Engine::Entity> customizationRoot;
    Engine::Ref<Engine::Entity> itemUIPrefab;
    Engine::Ref<CarouselController> carouselController;
    std::vector<Customization::ECustomizationType> customizationTypes;
    bool _isFilled = false;
    Engine::Ref<Customization::CustomizationSystem> _customizationSystem;
};

/// One item of the wardrobe: its picture, its price and what can be done with it now.
class CustomizationItemUI final : public Engine::Component, public ICarouselItem {
public:
    static void Describe(Engine::TypeBuilder<CustomizationItemUI>& type);

    void Setup(Customization::ACustomizationItemData& data);
    void UpdateButton(bool isActive) override;
    int DefinitionId() const { return _itemData ? _itemData->GetId() : -1; }
    Customization::ACustomizationItemData* GetItemData() const { return _itemData.Get(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdateCustomizationUI();
    void UpdateUIState(bool fromSignal);
    void RemoveListeners();
    void HandleBuy();
    void HandleWear();
    void HandleRemove();
    Economy::EconomySystem* Economy();
    Customization::CustomizationSystem* System();

    Engine::Ref<Engine::Image> itemIcon;
    /// Shown in place of a picture that the item lacks.
    Engine::Ref<Engine::Sprite> missingIcon;
    Engine::Ref<Engine::Label> itemName;
    Engine::Ref<Engine::Label> itemPrice;
    Engine::Ref<Engine::Label> itemPriceNoMoney;
    Engine::Ref<Engine::Label> itemPricePremium;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Button> wearButton;
    Engine::Ref<Engine::Button> removeButton;
    Engine::Ref<Engine::Button> noMoneyButton;
    Engine::Ref<Engine::Button> premiumBuyButton;
    Engine::Ref<Engine::Entity> wearText;
    Engine::Ref<Engine::Entity> equipText;
    Engine::Ref<Engine::Entity> limitedTimeTag;
    Engine::Ref<Engine::Entity> lockMark;
    Engine::Ref<Engine::Entity> wornMark;
    Engine::Ref<Engine::Entity> newMark;
    Engine::LocalizedString outfitPriceText;

    Engine::Ref<Economy::EconomySystem> _economySystem;
    Engine::Ref<Customization::CustomizationSystem> _customizationSystem;
    Engine::Ref<Customization::ACustomizationItemData> _itemData;
    /// Owned since this cell was built: the player has just got it.
    bool _wasLockedAtSetup = false;
    bool _isActive = false;
};

/// Turns the carousel's choice into a preview on the kitten.
class CustomizationCarouselSelectHelper final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CustomizationCarouselSelectHelper>& type);

    void OnSelect(Engine::UiRect& rectTransform);

private:
    void OnCreate() override;

    std::vector<Engine::Ref<CarouselController>> carousels;
    Engine::Ref<Customization::CustomizationSystem> _customizationSystem;
};

/// The care page's wardrobe button: locked with the level that opens it, and a badge until it is first pressed.
class PetCareCustomizeButtonView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetCareCustomizeButtonView>& type);

    void AssignButtonClickListener(std::function<void()> action);
    /// Shows or hides the whole button.
    void SetButtonInteractable(bool isOn);

private:
    void OnFirstFrame() override;
    void ApplyLock();
    void ApplyBadge();

    Engine::Ref<Engine::Button> customizeButton;
    Engine::Ref<Engine::Entity> notificationBadge;
    Engine::Ref<Engine::Entity> lockedGo;
    Engine::Ref<Engine::Label> lockedText;
    Engine::LocalizedString lockedTextLocalized; ///< With the level as {x}.
    Engine::Ref<Engine::Entity> unlockedText;
};

}
