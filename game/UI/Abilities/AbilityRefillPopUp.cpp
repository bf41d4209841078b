/*
 * Runs the refill pop-up and the home button that opens it. The two are linked only by ability
 * events: the button raises one and the pop-up answers with Show, while the automatic trigger goes
 * through the action queue, which calls StartAction when its turn comes. Each opening decides
 * afresh which items to offer, depending on whether adverts have been removed. A claim or a
 * completed purchase closes the pop-up, and closing also ends the queued action if one is running.
 */
#include "game/UI/Abilities/AbilityRefillPopUp.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Entity.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "framework/UI/UIUtility.h"
#include "game/Ads/AdProviders.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/AbilitiesSystem/API/AAbilityBehaviour.h"
#include "game/Systems/AbilitiesSystem/API/AbilitySystem.h"
#include "game/Systems/AbilitiesSystem/AbilityBehaviours/RocketAbilityBehaviour.h"
#include "game/Systems/AbilitiesSystem/AbilityBehaviours/ShieldAbilityBehaviour.h"
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"
#include "game/Systems/Rewards/RewardDefinitions.h"
#include "game/UI/Abilities/IAPRefillPanelItem.h"

namespace Ostrand::Abilities {

using namespace Engine;
using namespace Velmor::Purchasing;

ENGINE_TYPE(AbilityRefillPopUp, Component);
ENGINE_TYPE(AbilityRefillHomeScreenButton, Component);

namespace {

// With no provider the adverts count as still active, so packs that remove them stay on offer.
bool IsNoAdsActive() {
    const Ref<Core::INoAdsProvider> provider = Core::NoAdsProvider::Instance().ProvidedValue();
    return provider && provider->IsNoAdsUnlocked();
}

// One matching reward is enough: a pack of charges that also removes adverts counts. An item
// without a pack does not.
bool GrantsNoAds(const IAPRefillPanelItem& item) {
    if (!item.Pack()) return false;
    return std::ranges::any_of(item.Pack()->RewardDefinitions(), [](const auto& reference) {
        return static_cast<bool>(reference.Resolve().template As<Core::NoAdsRewardDefinition>());
    });
}

}

void AbilityRefillPopUp::Describe(TypeBuilder<AbilityRefillPopUp>& type) {
    type.Field("refillPanelItems", &AbilityRefillPopUp::refillPanelItems)
        .Field("canvasGroup", &AbilityRefillPopUp::canvasGroup)
        .Field("closeButton", &AbilityRefillPopUp::closeButton)
        .Field("backgroundCloseButton", &AbilityRefillPopUp::backgroundCloseButton)
        .Field("noAdsSubstituteItem", &AbilityRefillPopUp::noAdsSubstituteItem)
        .Field("shieldGainedParticleImage", &AbilityRefillPopUp::shieldGainedParticleImage)
        .Field("rocketGainedParticleImage", &AbilityRefillPopUp::rocketGainedParticleImage);
    type.Method("Show", &AbilityRefillPopUp::Show).Method("Hide", &AbilityRefillPopUp::Hide);
}

void AbilityRefillPopUp::OnCreate() {
    // The keys are exact runtime types, so a class derived from one of these behaviours would not
    // be found and needs an entry of its own.
    _abilityParticleMap = {{typeid(RocketAbilityBehaviour), rocketGainedParticleImage},
                           {typeid(ShieldAbilityBehaviour), shieldGainedParticleImage}};
    // Only joins the queue; the pop-up opens later through StartAction. Without a queue system
    // this trigger does nothing, whereas the menu button below calls Show directly.
    AbilitySystemEvents::OnRefillPopUpTrigger.Subscribe(this, [this] {
        if (const Ref<Core::ActionQueueSystem> queues = Velmor::Systems::SystemProvider::Get<Core::ActionQueueSystem>())
            queues->JoinAction(*this);
    });
    AbilitySystemEvents::OnRefillPopUpMenuButtonClick.Subscribe(this, &AbilityRefillPopUp::Show);
    AbilitySystemEvents::OnAbilityRefillClaimed.Subscribe(this, &AbilityRefillPopUp::HandleRefillRewardedClaimed);
    IAPEvents::OnPurchaseComplete.Subscribe(this, &AbilityRefillPopUp::HandlePurchaseComplete);
    IAPEvents::OnPurchaseFailed.Subscribe(this, &AbilityRefillPopUp::HandlePurchaseFailed);
    if (closeButton) closeButton->OnClick.Subscribe(this, &AbilityRefillPopUp::Hide);
    if (backgroundCloseButton) backgroundCloseButton->OnClick.Subscribe(this, &AbilityRefillPopUp::Hide);
    // The pop-up starts hidden through its canvas group, while the subscriptions above are already
    // in place to open it.
    Velmor::UI::UIUtility::SetActive(canvasGroup, false);
}

void AbilityRefillPopUp::Show() {
    Velmor::UI::UIUtility::SetActive(canvasGroup, true);
    // Done at every opening, so a removal of adverts since the last one is taken into account.
    SetItems();
}

void AbilityRefillPopUp::Hide() {
    Velmor::UI::UIUtility::SetActive(canvasGroup, false);
    // Opened from the home button, the pop-up has no queued action to finish. Opened by the queue,
    // it has to report the end here, whichever way it was closed.
    if (IsActionRunning()) OnActionFinished();
}

void AbilityRefillPopUp::RefreshItems() {
    SetItems();
}

// A store item that removes the adverts makes no sense once they are gone: the substitute stands in its place.
void AbilityRefillPopUp::SetItems() {
    const bool isNoAds = IsNoAdsActive();
    for (const Ref<ARefillPanelItem>& item : refillPanelItems) {
        if (!item) continue;
        // Null for items of another kind, such as the rewarded advert; the test below relies on
        // this to show them without asking for a pack.
        const auto* storeItem = dynamic_cast<const IAPRefillPanelItem*>(item.Get());
        if (!storeItem || storeItem->IsConsumable()) {
            item->Show();
        } else if (isNoAds && GrantsNoAds(*storeItem)) {
            item->Hide();
            if (noAdsSubstituteItem) noAdsSubstituteItem->Show();
        } else {
            if (noAdsSubstituteItem) noAdsSubstituteItem->Hide();
            item->Show();
        }
    }
}

void AbilityRefillPopUp::HandleRefillRewardedClaimed(const std::vector<AbilityRefillInfo>& claimed) {
    // Comes before the empty check, so a claim that lists no abilities still closes the pop-up.
    Hide();
    if (claimed.empty()) return Log::Warning("No ability definitions provided for particle effects.");
    for (const AbilityRefillInfo& info : claimed) {
        const Ref<AAbilityBehaviour> behaviour =
            info.abilityDefinition ? info.abilityDefinition->AbilityBehaviour() : nullptr;
        const AAbilityBehaviour* template_ = behaviour.Get();
        // typeid on the dereferenced pointer gives the behaviour's actual class, not the abstract
        // base, which is what the map's keys need. The null check comes first because typeid
        // throws on a dereferenced null pointer.
        const auto particle = template_ ? _abilityParticleMap.find(typeid(*template_)) : _abilityParticleMap.end();
        if (particle == _abilityParticleMap.end() || !particle->second) {
            Log::Error("Invalid or unsupported ability behaviour: {}",
                       template_ ? template_->GetType().Name() : std::string("none"));
            // One unsupported ability does not stop the rest: a claim of rocket, an unmapped
            // ability and shield logs one error and still plays the two mapped effects.
            continue;
        }
        particle->second->Play();
    }
}

// The product is ignored, so any purchase reported through this event closes the pop-up, including
// one that was not started from its items.
void AbilityRefillPopUp::HandlePurchaseComplete(const StoreProduct& /*product*/) {
    Hide();
}

// A failed purchase leaves the pop-up open and only sets up its items again, so the player can
// choose once more.
void AbilityRefillPopUp::HandlePurchaseFailed(const StoreProduct& /*product*/, Platform::EPurchaseFailure /*failure*/) {
    SetItems();
}

// ---- The home button ----

void AbilityRefillHomeScreenButton::Describe(TypeBuilder<AbilityRefillHomeScreenButton>& type) {
    type.Field("button", &AbilityRefillHomeScreenButton::button);
}

void AbilityRefillHomeScreenButton::OnCreate() {
    AbilitySystemEvents::OnShowAbilityHudButton.Subscribe(this, &AbilityRefillHomeScreenButton::ShowButton);
    AbilitySystemEvents::OnHideAbilityHudButton.Subscribe(this, &AbilityRefillHomeScreenButton::HideButton);
    Core::LevelEvents::OnHUDButtonsRefreshed.Subscribe(this, &AbilityRefillHomeScreenButton::TryShowButton);
    if (button) button->OnClick.Subscribe(this, &AbilityRefillHomeScreenButton::OnButtonClick);
}

// Can only show the button. If the feature is disabled or an ability is still locked, the button
// stays as it was; hiding it is left to HideButton.
void AbilityRefillHomeScreenButton::TryShowButton() {
    const Ref<AbilitySystem> system = AbilitySystem::Find();
    if (!system) return Log::Error("AbilitySystem not found in the system provider.");
    if (AbilitySystem::GetAbilitiesRemoteConfigData().IsFeatureEnabled && system->IsAllAbilitiesUnlocked())
        ShowButton();
}

// Applies no conditions of its own, so the event that calls it directly bypasses the checks in
// TryShowButton.
void AbilityRefillHomeScreenButton::ShowButton() {
    if (button) button->GetEntity().SetActive(true);
}

void AbilityRefillHomeScreenButton::HideButton() {
    if (button) button->GetEntity().SetActive(false);
}

void AbilityRefillHomeScreenButton::OnButtonClick() {
    AbilitySystemEvents::OnRefillPopUpMenuButtonClick();
    Velmor::Tracking::Track::Automatic(Tracking::EventIds::QM00160);
}

}
