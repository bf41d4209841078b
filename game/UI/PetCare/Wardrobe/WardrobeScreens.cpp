/*
 * Runs the pet's wardrobe, from the button that opens it to the cells that sell and dress items.
 * Opening a tab enables its CustomizationView, which clears the old cells, builds new ones from
 * the CustomizationSystem and sets up the carousel. When a cell comes to rest in the middle, the
 * carousel's event reaches the select helper, which tells the system and then sends a signal that
 * the panel uses for its outfit tags. Cells redraw themselves on the UpdateCustomizationUI signal,
 * and the panel's open and close events hide and show the care page's button.
 */
#include "game/UI/PetCare/Wardrobe/WardrobeScreens.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Entity.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/OfferSystem/OfferDiscount.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace Ostrand::PetCare {

using namespace Engine;
using namespace Customization;
using Tracking::EventIds;
using Velmor::Core::SignalBus;
using Velmor::Core::SignalReceiver;
using Velmor::Systems::SystemProvider;
using Velmor::Tracking::Track;

ENGINE_TYPE(PetCareCustomizationPanel, UI::UIGroup);
ENGINE_TYPE(CustomizationTabButtonController, Component);
ENGINE_TYPE(WardrobeTabs, Component);
ENGINE_TYPE(CustomizationView, Component);
ENGINE_TYPE(CustomizationItemUI, Component, ICarouselItem);
ENGINE_TYPE(CustomizationCarouselSelectHelper, Component);
ENGINE_TYPE(PetCareCustomizeButtonView, Component);

namespace {

// Empty references are skipped, so a prefab may leave out parts it does not need.
void SetShown(const Ref<Entity>& entity, bool isShown) {
    if (entity) entity->SetActive(isShown);
}

template <class T> void SetShown(const Ref<T>& component, bool isShown) {
    if (component) component->GetEntity().SetActive(isShown);
}

// The level itself counts as reached, so a lock at 12 opens at 12. Without a progress provider
// nothing is reached and the feature stays locked.
bool IsLevelReached(int level) {
    const auto main = Core::ProgressProviderUtility::MainLevelsProgressProvider();
    return main && main->CurrentLevel() >= level;
}

}

// --- The panel.

void PetCareCustomizationPanel::Describe(TypeBuilder<PetCareCustomizationPanel>& type) {
    type.Base<UIGroup>()
        .Field("closeButton", &PetCareCustomizationPanel::closeButton)
        .Field("outfitTag", &PetCareCustomizationPanel::outfitTag)
        .Field("outfitDiscountTag", &PetCareCustomizationPanel::outfitDiscountTag)
        .Field("discountText", &PetCareCustomizationPanel::discountText)
        .Method("Hide", &PetCareCustomizationPanel::Hide);
    type.Attribute(SignalReceiver(&PetCareCustomizationPanel::OnCustomizationItemSelected));
}

void PetCareCustomizationPanel::OnCreate() {
    UIGroup::OnCreate();
    // Subscribed at creation, and OnDisable leaves it in place, so the subscription outlasts a
    // closing of the panel.
    SignalBus<CustomizationItemSelectedSignal>::Subscribe(this);
}

void PetCareCustomizationPanel::OnEnable() {
    UIGroup::OnEnable();
    if (closeButton) closeButton->OnClick.Subscribe(this, &PetCareCustomizationPanel::Hide);
    // Hidden until a selection tells whether the cell in the middle is a locked outfit piece.
    SetShown(outfitTag, false);
}

void PetCareCustomizationPanel::OnDisable() {
    if (closeButton) closeButton->OnClick.Unsubscribe(this);
    UIGroup::OnDisable();
}

void PetCareCustomizationPanel::Show() {
    UIGroup::Show();
    PetCareEvents::OnCustomizationPanelOpen();
}

void PetCareCustomizationPanel::Hide() {
    // The panel is closed in the curtain's callback, not here. By then it may have been destroyed,
    // which is why the callback holds a Ref and tests it.
    SignalBus<Core::StartCurtainAnimationSignal>::Dispatch({.CloseCallback =
                                                                [self = Ref(this)] {
                                                                    if (!self) return;
                                                                    // Read before CloseNow, which ends the open state.
                                                                    // If Hide was called twice, the second callback
                                                                    // finds the panel closed and does not raise the
                                                                    // close event again.
                                                                    const bool wasOpen =
                                                                        self->GetEntity().IsActiveSelf();
                                                                    self->CloseNow();
                                                                    if (wasOpen)
                                                                        PetCareEvents::OnCustomizationPanelClose();
                                                                },
                                                            .OpenCallback = {}});
}

void PetCareCustomizationPanel::OnCustomizationItemSelected(const CustomizationItemSelectedSignal& signal) {
    const ACustomizationItemData* item = signal.SelectedItem.Get();
    // A null selection makes this cast and the one below null, so it ends with the outfit tag
    // hidden.
    if (const auto* bundled = dynamic_cast<const IBundledItem*>(item); bundled && outfitDiscountTag) {
        std::string text;
        // The text stays empty without an offer or with a discount of 0 percent, and an empty text
        // hides the tag. With 20 percent it comes from discountText, or from the default wording
        // if that is not set.
        if (const Ref<Velmor::DynamicOffers::IAPOfferDefinition> offer = bundled->GetIAPOfferDefinition()) {
            const int percent = Offers::OfferDiscount::PercentOff(offer->Product().PriceFactor());
            if (percent > 0)
                text = discountText.IsEmpty() ? Offers::OfferDiscount::Text(percent)
                                              : discountText.Get({{"percent", Json(percent)}});
        }
        outfitDiscountTag->SetText(text);
        SetShown(outfitDiscountTag, !text.empty());
    }
    SetShown(outfitTag, dynamic_cast<const AOutfitPieceData*>(item) && !item->IsUnlocked);
}

// --- Tabs.

void CustomizationTabButtonController::Describe(TypeBuilder<CustomizationTabButtonController>& type) {
    type.Field("button", &CustomizationTabButtonController::button)
        .Field("customizationView", &CustomizationTabButtonController::customizationView)
        .Field("activeTabIndicator", &CustomizationTabButtonController::activeTabIndicator)
        .Field("inactiveTabIndicator", &CustomizationTabButtonController::inactiveTabIndicator)
        .Field("wardrobeTabs", &CustomizationTabButtonController::wardrobeTabs);
}

void CustomizationTabButtonController::OnEnable() {
    if (!button) return Log::Error("Button is not assigned in CustomizationTabButtonController.");
    button->OnClick.Subscribe(this, &CustomizationTabButtonController::Activate);
}

void CustomizationTabButtonController::OnDisable() {
    if (button) button->OnClick.Unsubscribe(this);
}

void CustomizationTabButtonController::Activate() {
    // This closes the tab's own view too if it is in the list, so pressing the tab that is already
    // open disables and enables its view, which fills it afresh.
    if (wardrobeTabs) wardrobeTabs->DeactivateAllTabs();
    SetShown(activeTabIndicator, true);
    SetShown(inactiveTabIndicator, false);
    SetShown(customizationView, true);
}

void CustomizationTabButtonController::Deactivate() {
    SetShown(customizationView, false);
    SetShown(activeTabIndicator, false);
    SetShown(inactiveTabIndicator, true);
}

bool CustomizationTabButtonController::IsActive() const {
    // Reads the view's own switch, so a tab still counts as active while a parent of it is hidden.
    return customizationView && customizationView->GetEntity().IsActiveSelf();
}

void WardrobeTabs::Describe(TypeBuilder<WardrobeTabs>& type) {
    type.Field("defaultTabButton", &WardrobeTabs::defaultTabButton).Field("tabButtons", &WardrobeTabs::tabButtons);
}

void WardrobeTabs::OnFirstFrame() {
    // Clears whatever the scene left open, so that the default tab starts as the one active tab.
    DeactivateAllTabs();
    if (defaultTabButton) defaultTabButton->Activate();
}

void WardrobeTabs::DeactivateAllTabs() {
    for (const Ref<CustomizationTabButtonController>& tab : tabButtons)
        if (tab) tab->Deactivate();
}

// --- A tab's cells.

void CustomizationView::Describe(TypeBuilder<CustomizationView>& type) {
    type.Field("customizationRoot", &CustomizationView::customizationRoot)
        .Field("itemUIPrefab", &CustomizationView::itemUIPrefab)
        .Field("carouselController", &CustomizationView::carouselController)
        .Field("customizationTypes", &CustomizationView::customizationTypes);
}

CustomizationSystem* CustomizationView::System() {
    // An empty result is not kept for good: the lookup is tried again on the next call, and
    // callers must handle null.
    if (!_customizationSystem) _customizationSystem = SystemProvider::Get<CustomizationSystem>();
    return _customizationSystem.Get();
}

void CustomizationView::OnEnable() {
    Track::Automatic(EventIds::QM00096);
    EnableCustomizations();
}

void CustomizationView::OnDisable() {
    Track::Automatic(EventIds::QM00100);
}

void CustomizationView::EnableCustomizations() {
    // Clearing comes first because FillUI does nothing while _isFilled is set, and because the
    // carousel must be reset before it is set up for the new cells.
    ClearAll();
    CustomizationSystem* system = System();
    if (!system) return;
    FillUI(system->GetItemsOfType(customizationTypes));
    // The set-up started by FillUI is still waiting for the end of the frame, so there are no
    // cells yet. This leaves isSnapping raised, and once the layout is done the first cell is
    // announced although the row already rests on it.
    if (carouselController) carouselController->ForceUpdateSnap();
    system->OnCustomizationTabChanged();
}

void CustomizationView::ClearAll() {
    if (customizationRoot)
        for (const Ref<Entity>& child : customizationRoot->Children()) {
            // Gone from the row at once; the entity itself goes at the end of the frame.
            child->SetActive(false);
            child->Destroy();
        }
    _isFilled = false;
    if (carouselController) carouselController->ResetCarousel();
}

// The list is taken by value, so sorting it here does not reorder the caller's.
void CustomizationView::FillUI(std::vector<Ref<ACustomizationItemData>> items) {
    if (_isFilled) return;
    Log::Info("Filling customization UI with items...");
    if (!itemUIPrefab) return Log::Error("UI Item prefab is not assigned.");
    if (!customizationRoot) return Log::Error("Customization root is not assigned.");
    // Highest priority first, with equal ones in their given order: 5, 9, 5 becomes 9, 5, 5 and
    // the first 5 stays ahead of the other. Null entries get the lowest value, so the comparison
    // never reads through them.
    std::ranges::stable_sort(items, std::greater{}, [](const Ref<ACustomizationItemData>& item) {
        return item ? item->UIPriority() : std::numeric_limits<int>::min();
    });
    for (const Ref<ACustomizationItemData>& item : items) {
        // A locked item with a coin price of 0 gets no cell, while an unlocked one with the same
        // price does.
        if (!item || !item->IsAvailable() || (item->GetCoinPrice() == 0 && !item->IsUnlocked)) continue;
        Entity& cell = Instantiate(*itemUIPrefab, customizationRoot);
        cell.SetName(item->DisplayName);
        // The cell is enabled before Setup gives it data, so UpdateUIState has to cope with a cell
        // that has none.
        cell.SetActive(true);
        if (const Ref<CustomizationItemUI> view = cell.GetComponent<CustomizationItemUI>()) view->Setup(*item);
    }
    _isFilled = true;
    // Started after the loop, so that the carousel finds the whole row when it collects its cells.
    if (carouselController) Run(carouselController->SetupCarousel());
}

// --- One item.

void CustomizationItemUI::Describe(TypeBuilder<CustomizationItemUI>& type) {
    type.Field("itemIcon", &CustomizationItemUI::itemIcon)
        .Field("missingIcon", &CustomizationItemUI::missingIcon)
        .Field("itemName", &CustomizationItemUI::itemName)
        .Field("itemPrice", &CustomizationItemUI::itemPrice)
        .Field("itemPriceNoMoney", &CustomizationItemUI::itemPriceNoMoney)
        .Field("itemPricePremium", &CustomizationItemUI::itemPricePremium)
        .Field("buyButton", &CustomizationItemUI::buyButton)
        .Field("wearButton", &CustomizationItemUI::wearButton)
        .Field("removeButton", &CustomizationItemUI::removeButton)
        .Field("noMoneyButton", &CustomizationItemUI::noMoneyButton)
        .Field("premiumBuyButton", &CustomizationItemUI::premiumBuyButton)
        .Field("wearText", &CustomizationItemUI::wearText)
        .Field("equipText", &CustomizationItemUI::equipText)
        .Field("limitedTimeTag", &CustomizationItemUI::limitedTimeTag)
        .Field("lockMark", &CustomizationItemUI::lockMark)
        .Field("wornMark", &CustomizationItemUI::wornMark)
        .Field("newMark", &CustomizationItemUI::newMark)
        .Field("outfitPriceText", &CustomizationItemUI::outfitPriceText);
    type.Attribute(SignalReceiver<Core::UpdateCustomizationUI>(&CustomizationItemUI::OnUpdateCustomizationUI));
}

Economy::EconomySystem* CustomizationItemUI::Economy() {
    if (!_economySystem) _economySystem = SystemProvider::Get<Economy::EconomySystem>();
    // Logged on each call that finds no system; UpdateUIState then treats the item as one the
    // player cannot pay for.
    if (!_economySystem) Log::Error("[CustomizationItemUI] EconomySystem is not initialized.");
    return _economySystem.Get();
}

CustomizationSystem* CustomizationItemUI::System() {
    if (!_customizationSystem) _customizationSystem = SystemProvider::Get<CustomizationSystem>();
    return _customizationSystem.Get();
}

void CustomizationItemUI::OnEnable() {
    SignalBus<Core::UpdateCustomizationUI>::Subscribe(this);
}

void CustomizationItemUI::OnDisable() {
    SignalBus<Core::UpdateCustomizationUI>::Unsubscribe(this);
}

void CustomizationItemUI::OnDestroy() {
    RemoveListeners();
}

void CustomizationItemUI::RemoveListeners() {
    // noMoneyButton is missing here because Setup gives it no listener.
    for (const Ref<Button>& button : {buyButton, wearButton, removeButton, premiumBuyButton})
        if (button) button->OnClick.Unsubscribe(this);
}

void CustomizationItemUI::Setup(ACustomizationItemData& data) {
    _itemData = &data;
    // Kept from the moment of set-up, so that an unlock during this cell's life can be told from
    // an older one.
    _wasLockedAtSetup = !data.IsUnlocked;
    if (itemIcon) itemIcon->SetSprite(data.GetIcon() ? data.GetIcon() : missingIcon);
    if (itemName) itemName->SetText(data.DisplayName);
    const bool isPiece = dynamic_cast<const AOutfitPieceData*>(&data) != nullptr;
    // An outfit piece shows a text in place of its own price, with a fixed wording if none is set.
    const std::string price =
        isPiece ? (outfitPriceText.IsEmpty() ? std::string("Buy Outfit") : outfitPriceText.Get()) : data.GetPrice();
    // The coin sprite goes before the price on the two coin labels: a price of 500 reads as the
    // sprite and 500 there, and as plain 500 on the premium label. Outfit pieces get no sprite on
    // any label.
    for (const Ref<Label>& label : {itemPrice, itemPriceNoMoney, itemPricePremium})
        if (label) label->SetText(label == itemPricePremium || isPiece ? price : "<sprite name=\"Coin\"> " + price);
    // Setup may run again on the same cell, and without this one press would call its handler
    // twice.
    RemoveListeners();
    if (buyButton) buyButton->OnClick.Subscribe(this, &CustomizationItemUI::HandleBuy);
    if (premiumBuyButton) premiumBuyButton->OnClick.Subscribe(this, &CustomizationItemUI::HandleBuy);
    if (wearButton) wearButton->OnClick.Subscribe(this, &CustomizationItemUI::HandleWear);
    if (removeButton) removeButton->OnClick.Subscribe(this, &CustomizationItemUI::HandleRemove);
    const ECustomizationType type = data.GetCustomizationType();
    // Hats and collars use the label for wearing, all other types the one for equipping.
    const bool isWorn = type == ECustomizationType::Hat || type == ECustomizationType::Collar;
    SetShown(wearText, isWorn);
    SetShown(equipText, !isWorn);
    SetShown(limitedTimeTag, data.IsLimitedTime());
    UpdateButton(_isActive);
    UpdateUIState(false);
}

void CustomizationItemUI::OnUpdateCustomizationUI() {
    UpdateUIState(true);
}

// Shows the one button that fits the item's state. The flag just sets how missing data is logged:
// a signal may arrive before Setup, so that case is information and not a warning.
void CustomizationItemUI::UpdateUIState(bool fromSignal) {
    if (!_itemData) {
        const char* message = "[CustomizationItemUI] Item data is null. Cannot update UI state.";
        return fromSignal ? Log::Info("{}", message) : Log::Warning("{}", message);
    }
    // All five are hidden first, so that the single choice below leaves exactly one in view, if it
    // is assigned.
    for (const Ref<Button>& button : {buyButton, wearButton, removeButton, noMoneyButton, premiumBuyButton})
        SetShown(button, false);
    const ACustomizationItemData& item = *_itemData;
    // Unlocked items can be removed if worn and put on if not. Locked premium items get their own
    // buy button, and the coin balance is asked about just for the remaining locked items.
    if (item.IsUnlocked || dynamic_cast<const IPremiumItem*>(&item)) {
        if (!item.IsUnlocked)
            SetShown(premiumBuyButton, true);
        else if (item.IsWorn)
            SetShown(removeButton, true);
        else
            SetShown(wearButton, true);
    } else {
        const Economy::EconomySystem* economy = Economy();
        const bool canPay = economy && economy->CanPurchaseWithoutCurrency(item.GetCoinPrice());
        SetShown(canPay ? buyButton : noMoneyButton, true);
    }
    SetShown(lockMark, !item.IsUnlocked);
    SetShown(wornMark, item.IsWorn);
    // Marks an item unlocked since this cell was set up. After the tab is filled again the new
    // cell starts with the item unlocked, and the mark is gone.
    SetShown(newMark, item.IsUnlocked && _wasLockedAtSetup);
}

// Changes whether the buttons take presses, not which one is seen; UpdateUIState does the reverse,
// so the two may run in any order. Hidden buttons are set as well, so one that appears after a
// purchase already has the right state.
void CustomizationItemUI::UpdateButton(bool isActive) {
    _isActive = isActive;
    for (const Ref<Button>& button : {buyButton, wearButton, removeButton, noMoneyButton, premiumBuyButton})
        if (button) button->SetInteractable(isActive);
}

void CustomizationItemUI::HandleBuy() {
    Log::Info("Buy Item Button Clicked");
    // The cell does not redraw itself here; its buttons change when the UpdateCustomizationUI
    // signal arrives.
    if (CustomizationSystem* system = System()) system->UnlockItem(_itemData.Get());
}

void CustomizationItemUI::HandleWear() {
    Log::Info("Wear Item Button Clicked");
    if (CustomizationSystem* system = System()) system->WearItem(_itemData.Get());
}

void CustomizationItemUI::HandleRemove() {
    Log::Info("Remove Item Button Clicked");
    if (CustomizationSystem* system = System()) system->UnWearItem(_itemData.Get());
}

// --- The carousel's choice.

void CustomizationCarouselSelectHelper::Describe(TypeBuilder<CustomizationCarouselSelectHelper>& type) {
    type.Field("carousels", &CustomizationCarouselSelectHelper::carousels);
}

void CustomizationCarouselSelectHelper::OnCreate() {
    for (const Ref<CarouselController>& carousel : carousels)
        if (carousel) carousel->OnItemSelected.Subscribe(this, &CustomizationCarouselSelectHelper::OnSelect);
}

void CustomizationCarouselSelectHelper::OnSelect(UiRect& rectTransform) {
    const Ref<CustomizationItemUI> cell = rectTransform.GetEntity().GetComponent<CustomizationItemUI>();
    if (!cell)
        return Log::Warning(
            "[CustomizationCarouselSelectHelper] RectTransform does not have a CustomizationItemUI component.");
    if (!_customizationSystem) _customizationSystem = SystemProvider::Get<CustomizationSystem>();
    ACustomizationItemData* item = cell->GetItemData();
    // The system learns of the choice before the signal goes out, so receivers that ask it find
    // the new selection. A cell without data passes on null, which the panel accepts.
    if (_customizationSystem) _customizationSystem->SelectItem(item);
    SignalBus<CustomizationItemSelectedSignal>::Dispatch({.SelectedItem = item});
}

// --- The care page's wardrobe button.

void PetCareCustomizeButtonView::Describe(TypeBuilder<PetCareCustomizeButtonView>& type) {
    type.Field("customizeButton", &PetCareCustomizeButtonView::customizeButton)
        .Field("notificationBadge", &PetCareCustomizeButtonView::notificationBadge)
        .Field("lockedGo", &PetCareCustomizeButtonView::lockedGo)
        .Field("lockedText", &PetCareCustomizeButtonView::lockedText)
        .Field("lockedTextLocalized", &PetCareCustomizeButtonView::lockedTextLocalized)
        .Field("unlockedText", &PetCareCustomizeButtonView::unlockedText);
}

void PetCareCustomizeButtonView::AssignButtonClickListener(std::function<void()> action) {
    if (customizeButton) customizeButton->OnClick.Subscribe(this, std::move(action));
}

// Shows or hides the whole view; whether the button takes presses is decided in ApplyLock.
void PetCareCustomizeButtonView::SetButtonInteractable(bool isOn) {
    GetEntity().SetActive(isOn);
}

void PetCareCustomizeButtonView::OnFirstFrame() {
    const Ref<PetCareSystem> system = SystemProvider::Get<PetCareSystem>();
    // With the feature switched off this returns before the subscriptions, so a closing panel does
    // not bring the button back.
    if (!system || !system->RemoteConfigDataProvider().IsCustomizationEnabled()) return GetEntity().SetActive(false);
    ApplyLock();
    ApplyBadge();
    if (customizeButton)
        customizeButton->OnClick.Subscribe(this, [this] {
            // Completed before the badge is worked out again, because ApplyBadge reads the saved
            // onboarding flag.
            SystemProvider::Get<PetCareSystem>()->CompleteCustomizationOnboarding();
            ApplyBadge();
        });
    // Not tied to OnEnable and OnDisable: opening the panel deactivates this entity, and the close
    // event must still reach it to bring it back.
    PetCareEvents::OnCustomizationPanelOpen.Subscribe(this, [this] { GetEntity().SetActive(false); });
    PetCareEvents::OnCustomizationPanelClose.Subscribe(this, [this] { GetEntity().SetActive(true); });
    // The player may have passed the unlock level since the last look, so lock and badge are
    // worked out anew.
    PetCareEvents::OnPetCarePanelShow.Subscribe(this, [this] {
        ApplyLock();
        ApplyBadge();
    });
}

// A locked button stays visible but takes no presses. With an unlock level of 12 and the player at
// 11, the lock and a text with 12 for x are shown; at 12 both give way to unlockedText.
void PetCareCustomizeButtonView::ApplyLock() {
    const int level = SystemProvider::Get<PetCareSystem>()->RemoteConfigDataProvider().CustomizationUnlockLevel();
    const bool isUnlocked = IsLevelReached(level);
    if (customizeButton) customizeButton->SetInteractable(isUnlocked);
    SetShown(lockedGo, !isUnlocked);
    SetShown(unlockedText, isUnlocked);
    SetShown(lockedText, !isUnlocked);
    // Without a localized text the label keeps the one it already has.
    if (!isUnlocked && lockedText && !lockedTextLocalized.IsEmpty())
        lockedText->SetText(lockedTextLocalized.Get({{"x", level}}));
}

// The badge needs both conditions: none while locked, shown once the level is reached, and gone
// after the onboarding is saved as complete.
void PetCareCustomizeButtonView::ApplyBadge() {
    const int level = SystemProvider::Get<PetCareSystem>()->RemoteConfigDataProvider().CustomizationUnlockLevel();
    SetShown(notificationBadge,
             !Core::SaveGameSystem::Read().isCustomizationOnboardingComplete && IsLevelReached(level));
}

}
