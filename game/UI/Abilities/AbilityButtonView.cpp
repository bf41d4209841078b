/*
 * Keeps one ability button in step with the saved ability data, the coin balance and the level.
 * Initialize has to run first: it stores the controller that ShowIfUnlocked and the unlock handler
 * consult, draws the saved state and subscribes to the events. After that, changes to charges,
 * unlocks or coins arrive through the handlers, which switch between the charged look and the
 * out-of-charges look. Taps change no charges here: they go to the ability system or out as an
 * ability event, while a tap on the locked button can only bring up a short hint.
 */
#include "game/UI/Abilities/AbilityButtonView.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Entity.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"
#include "game/UI/Abilities/AbilitiesViewController.h"
#include "sdk/AppServices/VelmorFirebaseManager.h"

namespace Ostrand::Abilities {

using namespace Engine;
using Core::LevelEvents;

ENGINE_TYPE(AbilityButtonView, Component);

namespace {

constexpr float NotUnlockedTextSeconds = 2;

// Skips an unset reference, so a button that lacks one of its parts still runs the rest of its
// update.
void SetActive(const Ref<Entity>& entity, bool isActive) {
    if (entity) entity->SetActive(isActive);
}

}

void AbilityButtonView::Describe(TypeBuilder<AbilityButtonView>& type) {
    type.Field("abilityChargeText", &AbilityButtonView::abilityChargeText)
        .Field("button", &AbilityButtonView::button)
        .Field("lockedButton", &AbilityButtonView::lockedButton)
        .Field("icon", &AbilityButtonView::icon)
        .Field("adIcon", &AbilityButtonView::adIcon)
        .Field("abilityDefinition", &AbilityButtonView::abilityDefinition)
        .Field("tutorialGo", &AbilityButtonView::tutorialGo)
        .Field("buttonActiveGo", &AbilityButtonView::buttonActiveGo)
        .Field("buttonInactiveGo", &AbilityButtonView::buttonInactiveGo)
        .Field("chargeTextGo", &AbilityButtonView::chargeTextGo)
        .Field("notUnlockedGo", &AbilityButtonView::notUnlockedGo)
        .Field("notUnlockedText", &AbilityButtonView::notUnlockedText)
        .Field("unlockInLevelString", &AbilityButtonView::unlockInLevelString)
        .Field("abilityCoinPurchaseView", &AbilityButtonView::abilityCoinPurchaseView)
        .Field("abilityCoinPurchaseButton", &AbilityButtonView::abilityCoinPurchaseButton)
        .Field("coinAmountText", &AbilityButtonView::coinAmountText)
        .Field("_isUnlocked", &AbilityButtonView::_isUnlocked);
}

AbilitySystem* AbilityButtonView::GetAbilitySystem() {
    // A failed lookup is not remembered: the reference stays empty, so the next call searches
    // again.
    if (!_abilitySystem) _abilitySystem = AbilitySystem::Find();
    return _abilitySystem.Get();
}

void AbilityButtonView::Initialize(AbilitiesViewController& controller) {
    _abilitiesViewController = &controller;
    const Ref<Abilities::AbilityDefinition> definition = abilityDefinition.Resolve();
    if (definition && icon) icon->SetSprite(definition->Icon());
    // This number stays on screen only if the ability system is missing and the method returns
    // early; otherwise the saved count replaces it further down.
    if (definition && abilityChargeText) abilityChargeText->SetText(std::to_string(definition->FreeCharges()));

    AbilitySystem* system = GetAbilitySystem();
    if (!system) return Log::Error("AbilitySystem not found in the system provider.");

    // Without a definition or a saved entry this is null: the button then shows 0 charges in the
    // out-of-charges look, and _isUnlocked keeps the value it had.
    const AbilityData* saved = definition ? system->GetSavedAbilityData(*definition) : nullptr;
    if (saved) _isUnlocked = saved->isUnlocked;
    if (saved && saved->charges > 0)
        ShowHasChargesLook();
    else
        UpdateOutOfChargesState();
    if (abilityChargeText) abilityChargeText->SetText(std::to_string(saved ? saved->charges : 0));
    if (coinAmountText)
        coinAmountText->SetText(
            std::to_string(AbilitySystem::GetAbilitiesRemoteConfigData().InGameAbilityPurchaseCoinPrice));

    system->OnChargesChanged.Subscribe(this, &AbilityButtonView::UpdateButtonWithNewCharge);
    system->OnUnlockChanged.Subscribe(this, &AbilityButtonView::UpdateButtonWithUnlockedState);
    // The handler ignores its argument and reads the state afresh, so a level load can share it
    // with the coin balance: both only ask for the look to be worked out again.
    LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &AbilityButtonView::HandleCurrencyChanged);
    system->CurrencySystem()
        .GetCurrencyObservable(AbilitySystem::CoinsDefinitionId)
        .SubscribeToValueChange(this, &AbilityButtonView::HandleCurrencyChanged);

    if (button) button->OnClick.Subscribe(this, &AbilityButtonView::OnButtonClicked);
    if (lockedButton) lockedButton->OnClick.Subscribe(this, &AbilityButtonView::OnLockedButtonClicked);
    if (abilityCoinPurchaseButton)
        abilityCoinPurchaseButton->OnClick.Subscribe(this, &AbilityButtonView::OnCoinPurchaseClicked);
}

// Picks one of three results from the saved data. With two abilities of which only the first is
// unlocked, the first button shows its active part and the second its inactive part; with neither
// unlocked, both are hidden. When the controller does not allow ability buttons, the method
// returns before touching anything, so the button keeps whatever visibility it had.
void AbilityButtonView::ShowIfUnlocked() {
    AbilitySystem* system = GetAbilitySystem();
    if (!system) return Log::Warning("ShowIfUnlocked: AbilitySystem is null");
    if (!_abilitiesViewController) return Log::Warning("ShowIfUnlocked: _abilitiesViewController is null");
    if (!_abilitiesViewController->CanShowAbilityButtons()) return;

    const Ref<Abilities::AbilityDefinition> definition = abilityDefinition.Resolve();
    const AbilityData* saved = definition ? system->GetSavedAbilityData(*definition) : nullptr;
    if (saved && saved->isUnlocked) {
        SetButtonActive();
        // SetButtonActive leaves the charge text, advert icon and coin view alone, so an empty
        // ability needs this extra step, which also checks again whether the coins suffice.
        if (saved->charges <= 0) UpdateOutOfChargesState();
        GetEntity().SetActive(true);
    } else if (system->IsAnyAbilityUnlocked()) {
        SetButtonInactive();
        GetEntity().SetActive(true);
    } else {
        Hide();
    }
}

void AbilityButtonView::Hide() {
    GetEntity().SetActive(false);
}

void AbilityButtonView::ShowTutorial() {
    SetActive(tutorialGo, true);
}

void AbilityButtonView::HideTutorial() {
    SetActive(tutorialGo, false);
}

void AbilityButtonView::SetButtonActive() {
    SetActive(buttonActiveGo, true);
    SetActive(buttonInactiveGo, false);
}

void AbilityButtonView::SetButtonInactive() {
    SetActive(buttonActiveGo, false);
    SetActive(buttonInactiveGo, true);
}

void AbilityButtonView::SetButtonInteractable() {
    if (button) button->SetInteractable(true);
}

void AbilityButtonView::SetButtonNonInteractable() {
    if (button) button->SetInteractable(false);
}

// Despite the name this can also hide the text: a missing system, definition or saved entry is
// treated like 0 charges, and the text is shown only above 0.
void AbilityButtonView::EnableChargeText() {
    AbilitySystem* system = GetAbilitySystem();
    const Ref<Abilities::AbilityDefinition> definition = abilityDefinition.Resolve();
    const AbilityData* saved = system && definition ? system->GetSavedAbilityData(*definition) : nullptr;
    SetActive(chargeTextGo, saved && saved->charges > 0);
}

void AbilityButtonView::DisableChargeText() {
    SetActive(chargeTextGo, false);
}

void AbilityButtonView::ShowNotUnlockedText() {
    const Ref<Abilities::AbilityDefinition> definition = abilityDefinition.Resolve();
    SetActive(notUnlockedGo, true);
    if (notUnlockedText && definition)
        notUnlockedText->SetText(unlockInLevelString.Get({{"LEVEL", definition->UnlockLevel()}}));
    // The earlier timer must go before a new one starts, or it would cut the new hint short. With
    // taps at 0 and 1.5 seconds, the first timer would hide the text at 2, half a second after the
    // second tap; with the kill it stays until 3.5.
    _hideNotUnlockedText.Kill();
    _hideNotUnlockedText =
        Tween::Timer(*this, NotUnlockedTextSeconds).OnComplete(this, &AbilityButtonView::HideNotUnlockedText);
}

void AbilityButtonView::HideNotUnlockedText() {
    SetActive(notUnlockedGo, false);
}

void AbilityButtonView::ShowHasChargesLook() {
    SetActive(chargeTextGo, true);
    SetActive(adIcon, false);
    SetActive(abilityCoinPurchaseView, false);
}

// The advert icon and the coin view take opposite values of one flag, so they are never switched
// on together here. Without an ability system the purchase counts as unaffordable and the advert
// icon is chosen.
void AbilityButtonView::UpdateOutOfChargesState() {
    SetActive(chargeTextGo, false);
    AbilitySystem* system = GetAbilitySystem();
    const bool canAfford = system && system->CanAffordInGameAbilityPurchase();
    SetActive(adIcon, !canAfford);
    SetActive(abilityCoinPurchaseView, canAfford);
}

void AbilityButtonView::UpdateButtonWithNewCharge(AbilityRef ability, int charges) {
    // The event carries the ability it concerns; without this test another ability's count would
    // be written on this button.
    if (ability != abilityDefinition) return;
    if (abilityChargeText) abilityChargeText->SetText(std::to_string(charges));
    // Going from 1 charge to 0 writes "0" but hides the text's entity and offers coins or an
    // advert; going from 0 to 3 writes "3" and brings the charged look back.
    if (charges <= 0)
        UpdateOutOfChargesState();
    else
        ShowHasChargesLook();
}

void AbilityButtonView::UpdateButtonWithUnlockedState(AbilityRef ability, bool isUnlocked) {
    // When the controller does not allow ability buttons the event is dropped, not stored, so a
    // later ShowIfUnlocked has to read the unlock from the saved data.
    if (ability != abilityDefinition || !_abilitiesViewController || !_abilitiesViewController->CanShowAbilityButtons())
        return;
    GetEntity().SetActive(isUnlocked);
}

void AbilityButtonView::HandleCurrencyChanged(int /*amount*/) {
    AbilitySystem* system = GetAbilitySystem();
    // A locked ability keeps its look: coins have no bearing on it until it is unlocked.
    if (!system || !system->IsAbilityUnlocked(abilityDefinition)) return;
    const Ref<Abilities::AbilityDefinition> definition = abilityDefinition.Resolve();
    if (const AbilityData* saved = definition ? system->GetSavedAbilityData(*definition) : nullptr) {
        _isUnlocked = saved->isUnlocked;
        // The balance matters only once the charges are gone. With 2 charges left it is not
        // consulted; with 0 the choice between coin view and advert icon is made again.
        if (saved->charges > 0) return ShowHasChargesLook();
    }
    UpdateOutOfChargesState();
}

void AbilityButtonView::OnButtonClicked() {
    AbilitySystem* system = GetAbilitySystem();
    if (!system) return Log::Error("AbilitySystem not found in the system provider.");
    if (system->IsOnboardingInProgress()) {
        // Onboarding is reported as ended before the activation is requested, and this branch
        // returns so that the same tap cannot also run the ordinary activation below.
        if (const Ref<Abilities::AbilityDefinition> definition = abilityDefinition.Resolve())
            AbilitySystemEvents::OnEndOnboarding(*definition);
        system->ActivateAbility({abilityDefinition, EAbilitySourceType::Player, false}, false, true);
        return;
    }
    // The charge count is not tested here, so a tap on an empty button reaches the ability system
    // too.
    system->ActivateAbility({abilityDefinition, EAbilitySourceType::Player, true}, false, false);
}

// Only raises the event and draws nothing: a changed count comes back through
// UpdateButtonWithNewCharge.
void AbilityButtonView::OnCoinPurchaseClicked() {
    if (const Ref<Abilities::AbilityDefinition> definition = abilityDefinition.Resolve())
        AbilitySystemEvents::OnAbilityChargeInGamePurchase(*definition);
}

void AbilityButtonView::OnLockedButtonClicked() {
    if (!_isUnlocked) ShowNotUnlockedText();
}

}
