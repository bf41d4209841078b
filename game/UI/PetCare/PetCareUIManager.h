/*
 * Declares the manager through which the pet system reaches its screens. The overrides are the
 * calls of IPetCareUIManager, while the wardrobe is opened and closed by events the manager
 * subscribes to itself. The screens are held as Ref fields, registered by name in Describe.
 */
#pragma once

#include "framework/Core/Providers/SingletonBehaviour.h"
#include "game/Systems/PetCareSystem/PetCareTypes.h"

namespace Ostrand::UI {

class OnboardingWithHole;

}

namespace Ostrand::PetCare {

// Names are enough here, as the fields are Ref handles; the source file includes the full types.
class MainPetCarePanel;
class PetCareCustomizationPanel;
class PetCareHomeScreenButton;
class PetCareInGameButton;
class PetCareIntroductionPanel;
class PetCareSystem;
class PetRescuedPanel;
class TrappedPetPanel;

/// Owns the pet screens and turns what the pet feature asks for into a show, a close or a refresh of one of them.
class PetCareUIManager final : public Velmor::Core::SingletonBehaviour<PetCareUIManager>, public IPetCareUIManager {
public:
    static void Describe(Engine::TypeBuilder<PetCareUIManager>& type);

    // These hand out references, so the page behind each must be assigned before it is asked for.
    PetCareHomeScreenButton& HomeButton() const { return *uiPage_Main; }
    PetRescuedPanel& RescuedPanel() const { return *uiPagePetRescuedPanel; }
    MainPetCarePanel& CarePanel() const { return *uiPage_Feeding; }

    void SetFoodCollected(Engine::Transform& bagTransform) override;
    void StartOnboarding_Feeding_Button() override;
    void StartOnboarding_Feeding_MainMenuButton() override;
    void ShowKittyRescuedUI() override;
    void DisableKittyRescuedUI() override;
    void DisableOnboarding() override;
    void AddIntroductionToStartQueue() override;
    void ShowTrappedKitty() override;
    void DisableTrappedKitty() override;
    void ShowMainPageForTheFirstTime() override;
    void ShowMainPage() override;
    void UpdateAllUIs() override;
    void CloseHudPanel() override;
    void ShowFeeding() override;
    void DisableFeeding() override;

    void ShowCustomizationPanel();
    /// Closes an open wardrobe behind the curtains.
    void HideCustomizationPanel();
    void UpdateNewKittyRescueLeveText();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    // The event passes a level number, which the handler ignores.
    void HandleCatMadeTheFirstMove(int levelNumber);
    PetCareSystem& System() const;

    // onboardingWithHole and uiPage_Customization may stay empty, as their uses are checked; the
    // other pages are used unchecked and must be assigned.
    Engine::Ref<UI::OnboardingWithHole> onboardingWithHole;
    Engine::Ref<PetCareHomeScreenButton> uiPage_Main;
    Engine::Ref<TrappedPetPanel> uiPageTrappedPet;
    Engine::Ref<PetRescuedPanel> uiPagePetRescuedPanel;
    Engine::Ref<PetCareIntroductionPanel> uiPageIntroductionPanel;
    Engine::Ref<MainPetCarePanel> uiPage_Feeding;
    Engine::Ref<PetCareInGameButton> uiPage_Ingame;
    Engine::Ref<PetCareCustomizationPanel> uiPage_Customization;
};

}
