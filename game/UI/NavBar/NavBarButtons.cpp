/*
 * Runs the tabs of the navigation bar and decides when the whole bar is hidden. Each button caches
 * the main level when a normal level scene loads, compares it with its unlock level and dims
 * itself if it is closed. Presses then lead either to the tab or to a tooltip, and both paths are
 * tracked. Subclasses supply the press event, the unlock level and any further condition, while
 * NavBarAutoDisable works apart from the buttons.
 */
#include "game/UI/NavBar/NavBarButtons.h"

#include "framework/Audio/AudioManager.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Core/Remote/ExperienceReworkRemoteConfigParameter.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelRemoteConfigParameter.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/NavBarSystem/NavBarSystem.h"
#include "game/Systems/ToolTipSystem/ToolTipSystem.h"

namespace Ostrand::UI {

using namespace Engine;
using ChallengeLevels::ChallengeLevelRemoteConfigParameter;
using Core::LevelEvents, Core::ProgressProviderUtility;
using Tracking::EventIds;
using Velmor::Audio::AudioManager;
using Velmor::Tracking::Track;

ENGINE_TYPE(NavBarButtonAnimation, Component);
ENGINE_TYPE(BaseNavBarButton, Velmor::UI::TabButton);
ENGINE_TYPE(HomeNavBarButton, BaseNavBarButton);
ENGINE_TYPE(ShopNavBarButton, BaseNavBarButton);
ENGINE_TYPE(ClosetNavBarButton, BaseNavBarButton);
ENGINE_TYPE(ChallengeLevelsNavBarButton, BaseNavBarButton);
ENGINE_TYPE(NavBarAutoDisable, Component);

void NavBarButtonAnimation::Describe(TypeBuilder<NavBarButtonAnimation>& type) {
    type.Field("selectButtonAnimations", &NavBarButtonAnimation::selectButtonAnimations);
}

void NavBarButtonAnimation::SetSelected(bool isSelected) {
    // Jumps straight to one end of each tween, with no visible motion.
    for (const Ref<TweenAnimation>& tween : selectButtonAnimations) isSelected ? tween->Complete() : tween->Rewind();
}

void NavBarButtonAnimation::Play(bool isSelected) {
    // Starts from the opposite look, so the whole motion is seen: selecting rewinds and plays
    // forward, deselecting completes and plays backward, whatever state an interrupted tween was
    // in.
    SetSelected(!isSelected);
    for (const Ref<TweenAnimation>& tween : selectButtonAnimations)
        isSelected ? tween->Restart() : tween->PlayBackward();
}

void BaseNavBarButton::Describe(TypeBuilder<BaseNavBarButton>& type) {
    type.Field("buttonAnimation", &BaseNavBarButton::buttonAnimation)
        .Field("canvasGroup", &BaseNavBarButton::canvasGroup)
        .Field("isButtonEnabledOverride", &BaseNavBarButton::isButtonEnabledOverride)
        .Field("disabledMessage", &BaseNavBarButton::disabledMessage)
        .Field("disabledAlpha", &BaseNavBarButton::disabledAlpha)
        .Field("notifierGroup", &BaseNavBarButton::notifierGroup)
        .Field("notifierAnimation", &BaseNavBarButton::notifierAnimation)
        .Field("popSound", &BaseNavBarButton::popSound);
}

void BaseNavBarButton::EnableNotifier() {
    // The badge is hidden by alpha, not by deactivating it, so its entity stays active throughout.
    notifierGroup->SetAlpha(1);
    notifierAnimation->Restart();
}

void BaseNavBarButton::DisableNotifier() {
    notifierGroup->SetAlpha(0);
    notifierAnimation->Pause();
}

void BaseNavBarButton::OnInitialized() {
    // The starting look is set by a jump; Play serves the changes that come after it.
    buttonAnimation->SetSelected(IsSelected().Value());
    IsSelected().SubscribeToValueChange(buttonAnimation.Get(), &NavBarButtonAnimation::Play, false);
    // UpdateEnabled is virtual, so this pointer to the base method still reaches a subclass's
    // override.
    LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &BaseNavBarButton::UpdateEnabled);
    UpdateEnabled();
}

bool BaseNavBarButton::IsButtonEnabled() const {
    // Uses the cached level: the shop, with unlock level 2, is closed at 1 and opens at the first
    // update that reads 2.
    return _mainLevel >= UnlockLevel();
}

void BaseNavBarButton::UpdateEnabled() {
    // Without a progress provider the last known level stands, which is 1 at the start.
    if (ProgressProviderUtility::MainLevelsProgressProvider()) _mainLevel = ProgressProviderUtility::MainLevel();
    // Full alpha needs both the level and the override; failing either gives disabledAlpha.
    canvasGroup->SetAlpha(IsButtonEnabled() && isButtonEnabledOverride ? 1 : disabledAlpha);
}

void BaseNavBarButton::OnButtonClickedEnabled() {
    // The override is not part of IsButtonEnabled, so a button that has reached its level but is
    // switched off is caught here and answers with the tooltip.
    if (isButtonEnabledOverride) {
        AudioManager::Instance()->PlaySfx(popSound);
        ToolTipSystem::ToolTipSystem::Instance()->HideTooltip();
        TabButton::OnButtonClickedEnabled();
    } else {
        OnButtonClickedDisabled();
    }
    // Reached on both branches: a switched-off button also loses its badge, and it sends its press
    // event after the one for a disabled press.
    DisableNotifier();
    Track::Automatic(_pressEvent);
}

void BaseNavBarButton::OnButtonClickedDisabled() {
    Track::Automatic(EventIds::QM00075);
    AudioManager::Instance()->PlaySfx(popSound);
    ToolTipSystem::ToolTipSystem::Instance()->ShowTooltip(GetTransform(),
                                                          disabledMessage.Get({{"level", UnlockLevel()}}));
}

HomeNavBarButton::HomeNavBarButton() : BaseNavBarButton(EventIds::QM00073) {}

ShopNavBarButton::ShopNavBarButton() : BaseNavBarButton(EventIds::QM00071) {}

ClosetNavBarButton::ClosetNavBarButton() : BaseNavBarButton(EventIds::QM00072) {}

void ClosetNavBarButton::OnInitialized() {
    BaseNavBarButton::OnInitialized();
    Core::CosmeticEvents::OnCosmeticUnlockWithoutAutoSelect.Subscribe(this, [this] {
        // No badge while the closet is already open. Otherwise it stays until a press that goes
        // through OnButtonClickedEnabled.
        if (!IsSelected().Value()) EnableNotifier();
    });
}

ChallengeLevelsNavBarButton::ChallengeLevelsNavBarButton() : BaseNavBarButton(EventIds::QM00074) {}

int ChallengeLevelsNavBarButton::UnlockLevel() const {
    // Comes from remote configuration, so the tooltip and the level check follow the same value.
    return ChallengeLevelRemoteConfigParameter::Selected().FeatureEnableLevel;
}

bool ChallengeLevelsNavBarButton::IsButtonEnabled() const {
    // The feature switch is read at each call, unlike the main level, which is cached.
    return ChallengeLevelRemoteConfigParameter::Selected().IsFeatureEnabled && BaseNavBarButton::IsButtonEnabled();
}

void ChallengeLevelsNavBarButton::UpdateEnabled() {
    BaseNavBarButton::UpdateEnabled();
    // With the feature off, reaching a level would not open the tab, so the message stops
    // promising one.
    if (!ChallengeLevelRemoteConfigParameter::Selected().IsFeatureEnabled)
        UpdateDisabledMessage({"Main", "TOOLTIP_COMING_SOON"});
}

void NavBarAutoDisable::Describe(TypeBuilder<NavBarAutoDisable>& type) {
    type.Field("canvasGroup", &NavBarAutoDisable::canvasGroup);
}

bool NavBarAutoDisable::CheckIsActive() {
    const bool isEnabled = Velmor::Systems::SystemProvider::Get<NavBar::NavBarSystem>()->IsEnabled();
    // Without progress there is no level to judge by, so the system's switch alone decides.
    if (!ProgressProviderUtility::CurrentProgressProvider()) return isEnabled;

    Log::Info("isNavBarFeatureEnabled{}", isEnabled ? "True" : "False");
    // The level itself is late enough: with an enable level of 5, progression 4 hides the bar and
    // 5 does not.
    const bool isTooEarly = ProgressProviderUtility::CurrentProgression() <
                            Core::ExperienceReworkRemoteConfigParameter::QuestReworkConfig().HudButtonsEnableLevel;
    Log::Info("isNavBarBlockedByUserExperienceTest: {}", isTooEarly ? "True" : "False");
    return isEnabled && !isTooEarly;
}

void NavBarAutoDisable::OnCreate() {
    LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &NavBarAutoDisable::HideIfSwitchedOff);
    // The home screen shows its buttons, the bar among them, as each level waits for the cat: it stays hidden.
    LevelEvents::OnHUDButtonsRefreshed.Subscribe(this, &NavBarAutoDisable::HideIfSwitchedOff);
}

void NavBarAutoDisable::HideIfSwitchedOff() {
    // Only ever hides. When the check passes, the bar is left as others have set it.
    if (!CheckIsActive()) canvasGroup ? canvasGroup->SetShown(false) : GetEntity().SetActive(false);
}

}
