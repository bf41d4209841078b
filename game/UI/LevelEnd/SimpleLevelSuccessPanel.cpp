/*
 * Runs the win panel as one action of a queue: show, wait, hide, report the action finished, then
 * ask for the next level. StartAction is the way in that also starts the countdown; EnablePanel
 * alone shows the panel and leaves it up.
 */
#include "game/UI/LevelEnd/SimpleLevelSuccessPanel.h"

#include "engine/Core/Async/Wait.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/GameEvents.h"
#include "game/Systems/EconomySystem/EconomySystem.h"

namespace Ostrand::UI {

using namespace Engine;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(SimpleLevelSuccessPanel, Component);

void SimpleLevelSuccessPanel::Describe(TypeBuilder<SimpleLevelSuccessPanel>& type) {
    type.Field("cooldownInSeconds", &SimpleLevelSuccessPanel::cooldownInSeconds)
        .Field("coinSound", &SimpleLevelSuccessPanel::coinSound)
        .Field("amountLabel", &SimpleLevelSuccessPanel::amountLabel);
}

void SimpleLevelSuccessPanel::StartAction() {
    _timer.Stop();
    EnablePanel();
    // The routine runs on the panel, which is active by now.
    _timer = Run(WaitThenMoveOn());
}

void SimpleLevelSuccessPanel::EnablePanel() {
    GetEntity().SetActive(true);
    ShowLevelEndCoinReward();
    if (coinSound) coinSound->Play();
}

void SimpleLevelSuccessPanel::DisablePanel() {
    _timer.Stop();
    // Taken before the switch-off, so OnActionFinished fires once per showing and not when a
    // hidden panel is disabled again.
    const bool wasShown = GetEntity().IsActiveSelf();
    GetEntity().SetActive(false);
    if (wasShown) OnActionFinished();
}

void SimpleLevelSuccessPanel::ShowLevelEndCoinReward() {
    // Only displays the amount; nothing is paid out here.
    const int amount = SystemProvider::Get<Economy::EconomySystem>()->GetLevelEndReward().amount;
    if (amountLabel) amountLabel->SetText(fmt::format("+{}", amount));
}

Routine SimpleLevelSuccessPanel::WaitThenMoveOn() {
    co_await Seconds(cooldownInSeconds);
    // Hiding comes first, so the queue hears that this action has ended before the next level is
    // requested.
    DisablePanel();
    Core::GameEvents::OnNextLevelStart(Core::ENextLevelRequestSource::SimpleLevelSuccessPanel);
}

}
