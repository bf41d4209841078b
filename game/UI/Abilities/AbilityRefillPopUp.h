#pragma once

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Graphics/UiParticles.h"
#include "framework/Purchasing/IAPEvents.h"
#include "game/Systems/AbilitiesSystem/API/ARefillPanelItem.h"
#include "game/Systems/AbilitiesSystem/API/AbilityCastData.h"
#include "game/Systems/LevelActionQueue/IActionQueueable.h"

#include <typeindex>

namespace Ostrand::Abilities {

/// Where the player refills ability charges: it opens by itself once a run after a tap emptied an ability, in its
/// turn among what opens at a level's start, and from its home button. A claim closes it and sends each ability's gain
/// to the buttons.
class AbilityRefillPopUp final : public Engine::Component, public Core::IActionQueueable {
public:
    static void Describe(Engine::TypeBuilder<AbilityRefillPopUp>& type);

    Core::EQueueType ActionQueueType() const override { return Core::EQueueType::LevelStart; }
    void StartAction() override { Show(); }

    void Show();
    void Hide();
    void RefreshItems();

private:
    void OnCreate() override;
    void SetItems();
    void HandleRefillRewardedClaimed(const std::vector<AbilityRefillInfo>& claimed);
    void HandlePurchaseComplete(const Velmor::Purchasing::StoreProduct& product);
    void HandlePurchaseFailed(const Velmor::Purchasing::StoreProduct& product, Platform::EPurchaseFailure failure);

    std::vector<Engine::Ref<ARefillPanelItem>> refillPanelItems;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> backgroundCloseButton;
    Engine::Ref<ARefillPanelItem> noAdsSubstituteItem;
    Engine::Ref<Engine::UiParticles> shieldGainedParticleImage;
    Engine::Ref<Engine::UiParticles> rocketGainedParticleImage;

    std::map<std::type_index, Engine::Ref<Engine::UiParticles>> _abilityParticleMap;
};

/// Opens the refill pop-up from the home screen, once every ability is unlocked.
class AbilityRefillHomeScreenButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AbilityRefillHomeScreenButton>& type);

    void ShowButton();
    void HideButton();
    void TryShowButton();

private:
    void OnCreate() override;
    void OnButtonClick();

    Engine::Ref<Engine::Button> button;
};

}
