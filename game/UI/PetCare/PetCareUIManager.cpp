/*
 * Connects the pet feature to its screens: the singleton hands itself to the PetCareSystem when it
 * is created, and from then on the system can call it to open, close or refresh a page. On the
 * first frame it also subscribes to events for the wardrobe and for the cat's first move. The two
 * onboarding methods do more than forward a call: they point the player at a button and wait on
 * real-time timers, and the main menu one reports back to the system after the press.
 */
#include "game/UI/PetCare/PetCareUIManager.h"

#include "engine/Animation/Tween.h"
#include "engine/Ui/Layout/Layout.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Onboarding/IOnboardingView.h"
#include "game/Systems/PetCareSystem/PetCareEvents.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"
#include "game/UI/Onboarding/OnboardingWithHole.h"
#include "game/UI/PetCare/MainPetCarePanel.h"
#include "game/UI/PetCare/PetCarePanels.h"
#include "game/UI/PetCare/Wardrobe/WardrobeScreens.h"

namespace Ostrand::PetCare {

using namespace Engine;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(PetCareUIManager, Velmor::Core::SingletonBehaviour<PetCareUIManager>);

void PetCareUIManager::Describe(TypeBuilder<PetCareUIManager>& type) {
    type.Base<SingletonBehaviour<PetCareUIManager>>()
        .Field("onboardingWithHole", &PetCareUIManager::onboardingWithHole)
        .Field("uiPage_Main", &PetCareUIManager::uiPage_Main)
        .Field("uiPageTrappedPet", &PetCareUIManager::uiPageTrappedPet)
        .Field("uiPagePetRescuedPanel", &PetCareUIManager::uiPagePetRescuedPanel)
        .Field("uiPageIntroductionPanel", &PetCareUIManager::uiPageIntroductionPanel)
        .Field("uiPage_Feeding", &PetCareUIManager::uiPage_Feeding)
        .Field("uiPage_Ingame", &PetCareUIManager::uiPage_Ingame)
        .Field("uiPage_Customization", &PetCareUIManager::uiPage_Customization);
}

// The lookup is dereferenced at once, so a PetCareSystem has to be registered before this runs.
PetCareSystem& PetCareUIManager::System() const {
    return *SystemProvider::Get<PetCareSystem>();
}

void PetCareUIManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    // At once, so that the level that loads at the start already finds the pages.
    if (IsInstance()) System().SetUIManager(this);
}

void PetCareUIManager::OnFirstFrame() {
    // A duplicate stops here, since its handlers would run next to those of the real instance for
    // the same event.
    if (!IsInstance()) return;
    PetCareEvents::OnCustomizationButtonClick.Subscribe(this, &PetCareUIManager::ShowCustomizationPanel);
    PetCareEvents::OnPetCarePanelHide.Subscribe(this, &PetCareUIManager::HideCustomizationPanel);
    Core::LevelEvents::OnCatMadeTheFirstMove.Subscribe(this, &PetCareUIManager::HandleCatMadeTheFirstMove);
}

void PetCareUIManager::ShowCustomizationPanel() {
    if (uiPage_Customization) uiPage_Customization->Show();
}

void PetCareUIManager::HideCustomizationPanel() {
    // The check matters because the panel's Hide starts the curtain animation even when the panel
    // is already closed.
    if (uiPage_Customization && uiPage_Customization->GetEntity().IsActive()) uiPage_Customization->Hide();
}

void PetCareUIManager::SetFoodCollected(Transform& bagTransform) {
    uiPage_Ingame->SetFoodCollected(bagTransform);
}

void PetCareUIManager::StartOnboarding_Feeding_Button() {
    // The layout is brought up to date and the page gets 0.2 seconds; it may close in that time,
    // so its state is checked when the timer ends and not here.
    Layout::Update();
    Tween::Timer(*this, 0.2f).RealTime().OnComplete(this, [this] {
        // Without a bag there is nothing to point at, and the page must stay free to close.
        if (!uiPage_Feeding->GetEntity().IsActive() || System().CurrentFoodBagCount() == 0) return;
        // Raised before the view is looked up, so listeners hear of the start even when no view is
        // provided.
        PetCareEvents::OnFeedingOnboardingStart();
        const Ref<Core::IOnboardingView> view = Core::OnboardingViewProvider::Instance().ProvidedValue();
        if (!view) return;
        Button& feed = uiPage_Feeding->BtnFeed();
        view->ShowButtonOnboarding(feed.GetTransform(), feed).WithFinger({25, -25});
    });
}

void PetCareUIManager::StartOnboarding_Feeding_MainMenuButton() {
    PetCareHomeScreenButton& home = *uiPage_Main;
    // Shown first, because the hole below takes its position and size from this page's button.
    home.Show();
    if (onboardingWithHole) {
        const UiRect& rect = home.BtnFeedTheCat_OnboardingRectTr();
        onboardingWithHole->ShowOnboarding(rect.GetTransform().Position(), rect.Size(), true);
    }
    // The first press removes this handler, so one run of the onboarding reports to the system
    // once.
    auto& click = home.BtnFeedTheCat().OnClick;
    click.Subscribe(this, [this, &click] {
        click.Unsubscribe(this);
        if (onboardingWithHole) onboardingWithHole->CloseNow();
        Tween::Timer(*this, 0.3f).RealTime().OnComplete(this, [this] { System().StartFeedingButtonOnboarding(); });
    });
}

void PetCareUIManager::ShowKittyRescuedUI() {
    uiPagePetRescuedPanel->Show();
}

void PetCareUIManager::DisableKittyRescuedUI() {
    uiPagePetRescuedPanel->CloseNow();
}

void PetCareUIManager::DisableOnboarding() {
    // Closes nothing itself; whatever has to react to the end of the onboarding listens for this
    // event.
    PetCareEvents::OnFeedingOnboardingEnd();
}

void PetCareUIManager::AddIntroductionToStartQueue() {
    uiPageIntroductionPanel->AddSelfToStartQueue();
}

void PetCareUIManager::ShowTrappedKitty() {
    uiPageTrappedPet->Show();
}

void PetCareUIManager::DisableTrappedKitty() {
    uiPageTrappedPet->CloseNow();
}

void PetCareUIManager::ShowMainPageForTheFirstTime() {
    uiPage_Main->ShowFirstTime();
}

void PetCareUIManager::ShowMainPage() {
    uiPage_Main->Show();
}

void PetCareUIManager::UpdateAllUIs() {
    uiPage_Main->UpdateAllUI();
}

void PetCareUIManager::CloseHudPanel() {
    uiPage_Main->CloseNow();
}

void PetCareUIManager::ShowFeeding() {
    uiPage_Feeding->Show();
}

void PetCareUIManager::DisableFeeding() {
    uiPage_Feeding->CloseNow();
}

void PetCareUIManager::UpdateNewKittyRescueLeveText() {
    uiPage_Main->UpdateUnlockTipText();
}

void PetCareUIManager::HandleCatMadeTheFirstMove(int) {
    uiPage_Main->CloseNow();
}

}
