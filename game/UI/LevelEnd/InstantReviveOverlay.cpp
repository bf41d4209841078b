/*
 * Offers the player a way on after a failed level: revive, try again or skip. EnablePanel picks
 * one of two button pairs by whether the economy offers a revive for coins, then the button
 * handlers close the overlay and raise the matching level event. The overlay does not restart or
 * revive anything itself. Showing and hiding both reset the timer and the panel animations, so
 * each showing begins from the same state.
 */
#include "game/UI/LevelEnd/InstantReviveOverlay.h"

#include "engine/Animation/Tween.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "framework/UI/UIUtility.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/UI/LevelEnd/LevelFailPanel.h"

namespace Ostrand::UI {

using namespace Engine;
using Core::LevelEvents;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(InstantReviveOverlay, Component);

void InstantReviveOverlay::Describe(TypeBuilder<InstantReviveOverlay>& type) {
    type.Field("canvasGroup", &InstantReviveOverlay::canvasGroup)
        .Field("reviveWithCoinsButton", &InstantReviveOverlay::reviveWithCoinsButton)
        .Field("reviveWithRvButton", &InstantReviveOverlay::reviveWithRvButton)
        .Field("skipLevelButton", &InstantReviveOverlay::skipLevelButton)
        .Field("greenTryAgainButton", &InstantReviveOverlay::greenTryAgainButton)
        .Field("purpleTryAgainButton", &InstantReviveOverlay::purpleTryAgainButton)
        .Field("reviveWithCoinsText", &InstantReviveOverlay::reviveWithCoinsText)
        .Field("reviveLocalizedString", &InstantReviveOverlay::reviveLocalizedString)
        .Field("panelAnimations", &InstantReviveOverlay::panelAnimations)
        .Field("reviveTimer", &InstantReviveOverlay::reviveTimer);
    type.Method("EnablePanel", &InstantReviveOverlay::EnablePanel)
        .Method("DisablePanel", &InstantReviveOverlay::DisablePanel)
        .Method("HandleTryAgain", &InstantReviveOverlay::HandleTryAgain);
}

void InstantReviveOverlay::OnCreate() {
    // The overlay starts hidden, with its animations rewound, until a revive request arrives.
    DisablePanel();
    reviveWithCoinsButton->OnClick.Subscribe(this, &InstantReviveOverlay::HandleReviveWithCoins);
    skipLevelButton->OnClick.Subscribe(this, &InstantReviveOverlay::HandleSkip);
    greenTryAgainButton->OnClick.Subscribe(this, &InstantReviveOverlay::HandleTryAgain);
    purpleTryAgainButton->OnClick.Subscribe(this, &InstantReviveOverlay::HandleTryAgain);
    reviveWithRvButton->OnClick.Subscribe(this, &InstantReviveOverlay::HandleReviveWithRv);
    LevelEvents::OnRequestInstantRevivePopUpShow.Subscribe(this, &InstantReviveOverlay::EnablePanel);
}

void InstantReviveOverlay::EnablePanel() {
    // The offer is read once per showing and used for all the buttons, so the two pairs cannot
    // mix.
    const bool isCoinRevive = SystemProvider::Get<Economy::EconomySystem>()->IsCoinReviveOffered();
    reviveWithCoinsButton->SetInteractable(isCoinRevive);
    for (const Ref<TweenAnimation>& animation : panelAnimations) {
        if (!animation) continue;
        // Tweens left from an earlier showing are killed first, or they could go on moving the
        // entity against the restarted animation.
        Tween::KillAll(animation->GetEntity());
        animation->Restart();
    }
    Velmor::UI::UIUtility::SetActive(canvasGroup, true);
    if (reviveTimer) reviveTimer->StartTimer();

    const int fails = Core::SaveGameSystem::GetFailCountForLevel(Core::ProgressProviderUtility::MainLevelIndex());
    // Skipping appears from the second recorded fail on this main level: a count of 1 hides the
    // button and 2 shows it.
    skipLevelButton->GetEntity().SetActive(fails > 1);
    if (isCoinRevive) reviveWithCoinsText->SetText(ReviveWithCoinsCaption(reviveLocalizedString.Get()));
    // With the offer, the coin revive stands beside the purple try again button; without it, the
    // video revive stands beside the green one. Both try again buttons do the same.
    reviveWithCoinsButton->GetEntity().SetActive(isCoinRevive);
    purpleTryAgainButton->GetEntity().SetActive(isCoinRevive);
    reviveWithRvButton->GetEntity().SetActive(!isCoinRevive);
    greenTryAgainButton->GetEntity().SetActive(!isCoinRevive);
}

void InstantReviveOverlay::DisablePanel() {
    Velmor::UI::UIUtility::SetActive(canvasGroup, false);
    if (reviveTimer) reviveTimer->ResetTimer();
    for (const Ref<TweenAnimation>& animation : panelAnimations) {
        if (!animation) continue;
        Tween::KillAll(animation->GetEntity());
        // Rewinding returns each animation to its start, so the next showing does not begin from
        // its end state.
        animation->Rewind();
    }
}

void InstantReviveOverlay::HandleTryAgain() {
    // The overlay is closed before the event, so listeners that restart the level find it already
    // hidden.
    DisablePanel();
    LevelEvents::OnRestartLevelRequested();
}

void InstantReviveOverlay::HandleSkip() {
    DisablePanel();
    Velmor::Tracking::Track::Automatic(Tracking::EventIds::QM00189);
    LevelEvents::OnSkipLevelRequested();
}

void InstantReviveOverlay::HandleReviveWithCoins() {
    // A payment that fails leaves the overlay open with its other choices; the revive is requested
    // after a successful one.
    if (!SystemProvider::Get<Economy::EconomySystem>()->TryPayForRevive()) return;
    DisablePanel();
    LevelEvents::OnInstantReviveLevelRequested();
}

void InstantReviveOverlay::HandleReviveWithRv() {
    // The revive and the closing both sit in the callback, so the overlay stays up until the
    // callback runs.
    Ads::AdsHelper::ShowRewardedVideo(this, "multistage_level_fail_screen", [this] {
        LevelEvents::OnInstantReviveLevelRequested();
        DisablePanel();
    });
}

}
