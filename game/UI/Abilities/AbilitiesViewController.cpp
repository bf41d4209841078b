/*
 * Runs the row of ability buttons and the onboarding of an ability. Level events show and hide the
 * row, while ability events bring the refusal text, the flying icon and the onboarding. An
 * onboarding start locks the buttons and runs one of two routines with game time stopped. The soft
 * one casts the ability itself and raises the end event; the forced one highlights the button and
 * leaves its tutorial up. Either way HandleOnEndOnboarding sets time going again and clears the
 * onboarding visuals.
 */
#include "game/UI/Abilities/AbilitiesViewController.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Async/Wait.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time/Time.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Scene/Entity.h"
#include "engine/Ui/UiRect.h"
#include "game/Core/Events/LevelEvents.h"

namespace Ostrand::Abilities {

using namespace Engine;
using Core::LevelEvents;

ENGINE_TYPE(AbilitiesViewController, Component);

namespace {

constexpr float PanelSeconds = 1.5f;
constexpr float SoftCastSeconds = 1;
constexpr float ForcedHighlightSeconds = 1.5f;

}

void AbilitiesViewController::Describe(TypeBuilder<AbilitiesViewController>& type) {
    type.Field("abilityButtonViews", &AbilitiesViewController::abilityButtonViews)
        .Field("abilityCastFailedTextGo", &AbilitiesViewController::abilityCastFailedTextGo)
        .Field("abilityCastFailedText", &AbilitiesViewController::abilityCastFailedText)
        .Field("abilityCollectedPanel", &AbilitiesViewController::abilityCollectedPanel)
        .Field("abilityCollectedParticle", &AbilitiesViewController::abilityCollectedParticle)
        .Field("onboardingBackground", &AbilitiesViewController::onboardingBackground)
        .Field("buttonViewHighlightParent", &AbilitiesViewController::buttonViewHighlightParent)
        .Field("buttonLayoutGroup", &AbilitiesViewController::buttonLayoutGroup)
        .Field("_canShowAbilityButtons", &AbilitiesViewController::_canShowAbilityButtons);
}

void AbilitiesViewController::OnCreate() {
    LevelEvents::OnPopUpTriggerPointReached.Subscribe(this, &AbilitiesViewController::TryEnableSelf);
    LevelEvents::OnCatMadeTheFirstMove.Subscribe(this, &AbilitiesViewController::HandleCatMadeTheFirstMove);
    LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &AbilitiesViewController::HideAbilityButtons);
    AbilitySystemEvents::OnAbilityCastRejected.Subscribe(this, &AbilitiesViewController::HandleOnAbilityCastRejected);
    AbilitySystemEvents::OnOnboardingStart.Subscribe(this, &AbilitiesViewController::HandleOnboardingStart);
    AbilitySystemEvents::OnEndOnboarding.Subscribe(this, &AbilitiesViewController::HandleOnEndOnboarding);
    AbilitySystemEvents::OnPlayAbilityCollectedParticle.Subscribe(this,
                                                                  &AbilitiesViewController::PlayAbilityPickUpParticle);
    AbilitySystemEvents::OnAbilityPickUp.Subscribe(this, &AbilitiesViewController::HandleAbilityPickup);
    // The buttons start hidden and wait for the first move or a pickup, whichever comes first.
    for (const Ref<AbilityButtonView>& view : abilityButtonViews)
        if (view) view->Hide();
}

void AbilitiesViewController::TryEnableSelf(int /*levelIndex*/) {
    // Runs once: later trigger points neither switch the row again nor initialize the views a
    // second time.
    LevelEvents::OnPopUpTriggerPointReached.Unsubscribe(this, &AbilitiesViewController::TryEnableSelf);
    const Ref<AbilitySystem> system = AbilitySystem::Find();
    // A missing ability system counts as a disabled one.
    GetEntity().SetActive(system && system->IsEnabled());
    InitializeViews();
}

void AbilitiesViewController::InitializeViews() {
    for (const Ref<AbilityButtonView>& view : abilityButtonViews)
        if (view) view->Initialize(*this);
}

void AbilitiesViewController::HandleCatMadeTheFirstMove(int /*mainLevelNumber*/) {
    ShowAbilityButtons();
}

void AbilitiesViewController::HandleAbilityPickup(Vec3 /*position*/, const AbilityDefinition& /*ability*/,
                                                  bool /*isOnboardingCollectable*/) {
    ShowAbilityButtons();
}

void AbilitiesViewController::ShowAbilityButtons() {
    // Set before the loop, so that a view asking CanShowAbilityButtons while it is being shown
    // gets true.
    _canShowAbilityButtons = true;
    for (const Ref<AbilityButtonView>& view : abilityButtonViews)
        if (view) view->ShowIfUnlocked();
}

void AbilitiesViewController::HideAbilityButtons(int /*levelIndex*/) {
    for (const Ref<AbilityButtonView>& view : abilityButtonViews)
        if (view) view->Hide();
    _canShowAbilityButtons = false;
}

void AbilitiesViewController::SetButtonsNonInteractable() {
    for (const Ref<AbilityButtonView>& view : abilityButtonViews) {
        if (!view) continue;
        view->SetButtonNonInteractable();
        view->DisableChargeText();
    }
}

// Undoes SetButtonsNonInteractable. The onboarding routines call it near their end, so the buttons
// stay locked while the panel and the icon play.
void AbilitiesViewController::TrySetButtonsInteractable() {
    for (const Ref<AbilityButtonView>& view : abilityButtonViews) {
        if (!view) continue;
        view->SetButtonInteractable();
        view->EnableChargeText();
    }
}

// Compares ids, not objects, and gives the first match. The result is null for an ability without
// a button, so callers must test it.
Ref<AbilityButtonView> AbilitiesViewController::GetButtonView(const AbilityDefinition& ability) const {
    for (const Ref<AbilityButtonView>& view : abilityButtonViews)
        if (view && view->AbilityDefinition().Id() == ability.Id()) return view;
    return nullptr;
}

// The text stays: the row is hidden at the next level load, and with it the text.
void AbilitiesViewController::HandleOnAbilityCastRejected(const std::string& message) {
    // Switching the object off and on again restarts whatever begins with its activation when one
    // refusal follows another. The new message is set in between, so the old one does not
    // reappear.
    if (abilityCastFailedTextGo) abilityCastFailedTextGo->SetActive(false);
    if (abilityCastFailedText) abilityCastFailedText->SetText(message);
    if (abilityCastFailedTextGo) abilityCastFailedTextGo->SetActive(true);
}

void AbilitiesViewController::PlayAbilityPickUpParticle(const AbilityDefinition& ability) {
    if (!abilityCollectedParticle) return;
    const Ref<AbilityButtonView> view = GetButtonView(ability);
    // Without a matching button the attractor is cleared, so that the icon does not fly to the
    // button of an earlier ability.
    abilityCollectedParticle->SetAttractor(view ? &view->GetTransform() : nullptr);
    abilityCollectedParticle->SetSprite(ability.Icon());
    abilityCollectedParticle->Play();
    if (const Ref<AudioSource> sound = abilityCollectedParticle->GetEntity().GetComponent<AudioSource>()) sound->Play();
}

void AbilitiesViewController::HandleOnboardingStart(Vec3 worldPos, const AbilityDefinition& ability,
                                                    bool isForcedOnboarding) {
    const Ref<Camera> camera = Camera::Main();
    // Tested before anything is changed, so that a missing camera leaves the buttons usable and
    // time running.
    if (!camera) return Log::Error("Camera.main is null");
    SetButtonsNonInteractable();

    if (abilityCollectedParticle) {
        const Ref<Entity> parent = abilityCollectedParticle->GetEntity().Parent();
        const Ref<UiRect> parentRect = parent ? parent->GetComponent<UiRect>() : nullptr;
        const Ref<UiRect> particleRect = abilityCollectedParticle->GetEntity().GetComponent<UiRect>();
        if (!parentRect || !particleRect) return Log::Error("Root RectTransform is null.");
        const Vec3 screen = camera->WorldToScreen(worldPos);
        // The camera counts from the bottom of the screen, the canvas from the top.
        particleRect->SetAnchoredPosition(parentRect->ScreenToLocal({screen.x, camera->TargetSize().y - screen.y}));
    }

    // A routine still waiting from an earlier start would otherwise go on beside the new one and
    // act on the same buttons and panel.
    _onboarding.Stop();
    _onboarding = Run(isForcedOnboarding ? PlayOnboardingSequence(ability) : PlaySoftOnboardingSequence(ability));
}

// Takes the ability as a value, which lives in the routine across its waits; a reference could
// outlast the event argument it came from.
Routine AbilitiesViewController::PlaySoftOnboardingSequence(AbilityRef ability) {
    const Ref<AbilityDefinition> definition = ability.Resolve();
    if (!definition) co_return;
    Time::SetScale(0);
    if (abilityCollectedPanel) abilityCollectedPanel->Show(*definition);
    // Waits in real time, because a wait in game time would not end at a scale of 0.
    co_await RealSeconds(PanelSeconds);
    PlayAbilityPickUpParticle(*definition);
    co_await RealSeconds(SoftCastSeconds);
    if (const Ref<AbilitySystem> system = AbilitySystem::Find())
        system->ActivateAbility({ability, EAbilitySourceType::Player, false}, false, true);
    // HandleOnEndOnboarding listens to this event too, so it is what restores the time scale and
    // hides the panel here.
    AbilitySystemEvents::OnEndOnboarding(*definition);
    TrySetButtonsInteractable();
}

// Unlike the soft routine, this one neither casts the ability nor raises the end event. Time stays
// stopped and the highlight stays up after its last line, until OnEndOnboarding comes.
Routine AbilitiesViewController::PlayOnboardingSequence(AbilityRef ability) {
    const Ref<AbilityDefinition> definition = ability.Resolve();
    if (!definition) co_return;
    Time::SetScale(0);
    if (abilityCollectedPanel) abilityCollectedPanel->Show(*definition);
    co_await RealSeconds(PanelSeconds);
    PlayAbilityPickUpParticle(*definition);
    if (onboardingBackground) onboardingBackground->SetActive(true);
    HighLightButtonView(*definition);
    co_await RealSeconds(ForcedHighlightSeconds);
    // Unlocked before the tutorial shows, so that the player can press the button it is about.
    TrySetButtonsInteractable();
    if (const Ref<AbilityButtonView> view = GetButtonView(*definition)) view->ShowTutorial();
}

void AbilitiesViewController::HighLightButtonView(const AbilityDefinition& ability) {
    // Keeping the world placement stops the row from jumping on the screen when its parent
    // changes. UnHighLightButtonView moves it back in the same way.
    if (buttonLayoutGroup && buttonViewHighlightParent)
        buttonLayoutGroup->SetParent(&buttonViewHighlightParent->GetEntity(), EKeep::World);
    for (const Ref<AbilityButtonView>& view : abilityButtonViews) {
        if (!view) continue;
        // Only the button of this ability stays in the row; the others are hidden until the
        // highlight ends.
        if (view->AbilityDefinition().Id() == ability.Id())
            view->ShowIfUnlocked();
        else
            view->Hide();
    }
}

void AbilitiesViewController::UnHighLightButtonView(const AbilityDefinition& ability) {
    // Also runs after a soft onboarding, where the row was not moved and simply keeps its place.
    if (buttonLayoutGroup) buttonLayoutGroup->SetParent(&GetEntity(), EKeep::World);
    for (const Ref<AbilityButtonView>& view : abilityButtonViews) {
        if (!view) continue;
        if (view->AbilityDefinition().Id() == ability.Id())
            view->HideTutorial();
        else
            view->ShowIfUnlocked();
    }
}

void AbilitiesViewController::HandleOnEndOnboarding(const AbilityDefinition& ability) {
    // An ability without a button has no highlight to undo, but the background, the time scale and
    // the panel below are reset all the same.
    if (GetButtonView(ability)) UnHighLightButtonView(ability);
    if (onboardingBackground) onboardingBackground->SetActive(false);
    Time::SetScale(1);
    if (abilityCollectedPanel) abilityCollectedPanel->Hide();
}

}
