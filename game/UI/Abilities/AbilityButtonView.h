/*
 * Declares the button component that a view controller sets up through Initialize and then shows,
 * hides or restyles through the public methods. The private handlers are event targets that
 * Initialize subscribes, and they redraw from the ability system's saved data instead of keeping a
 * charge count of their own.
 */
#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Text/Label.h"
#include "game/Systems/AbilitiesSystem/API/AbilitySystem.h"

namespace Ostrand::Abilities {

// A forward declaration is enough here, as the controller is only named by reference and held in a
// Ref; the source file includes the full type.
class AbilitiesViewController;

/// One ability's button in a level: its icon and charges; when empty, a coin price or an advert; a lock while it is
/// still locked and the other is not.
class AbilityButtonView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AbilityButtonView>& type);

    const AbilityRef& AbilityDefinition() const { return abilityDefinition; }

    void Initialize(AbilitiesViewController& controller);
    void ShowIfUnlocked();
    void Hide();
    void ShowTutorial();
    void HideTutorial();
    void SetButtonActive();
    void SetButtonInactive();
    void SetButtonInteractable();
    void SetButtonNonInteractable();
    void EnableChargeText();
    void DisableChargeText();
    void ShowNotUnlockedText();
    void HideNotUnlockedText();
    void UpdateOutOfChargesState();

private:
    void ShowHasChargesLook();
    AbilitySystem* GetAbilitySystem();
    void UpdateButtonWithNewCharge(AbilityRef ability, int charges);
    void UpdateButtonWithUnlockedState(AbilityRef ability, bool isUnlocked);
    void HandleCurrencyChanged(int amount);
    void OnButtonClicked();
    void OnCoinPurchaseClicked();
    void OnLockedButtonClicked();

    Engine::Ref<Engine::Label> abilityChargeText;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Button> lockedButton;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Entity> adIcon;
    AbilityRef abilityDefinition;
    Engine::Ref<Engine::Entity> tutorialGo;
    Engine::Ref<Engine::Entity> buttonActiveGo;
    Engine::Ref<Engine::Entity> buttonInactiveGo;
    // Switched separately from abilityChargeText, whose number is updated even while this entity
    // is hidden.
    Engine::Ref<Engine::Entity> chargeTextGo;
    Engine::Ref<Engine::Entity> notUnlockedGo;
    Engine::Ref<Engine::Label> notUnlockedText;
    // Its text is filled in with one argument, LEVEL, taken from the definition's unlock level.
    Engine::LocalizedString unlockInLevelString;
    Engine::Ref<Engine::Entity> abilityCoinPurchaseView;
    Engine::Ref<Engine::Button> abilityCoinPurchaseButton;
    Engine::Ref<Engine::Label> coinAmountText;

    // Filled on first use by GetAbilitySystem; go through that method, as this may still be empty.
    Engine::Ref<AbilitySystem> _abilitySystem;
    bool _isUnlocked = false;
    Engine::Ref<AbilitiesViewController> _abilitiesViewController;
    // Kept so that a repeated hint can stop the timer of the one before it.
    Engine::Tween _hideNotUnlockedText;
};

}
