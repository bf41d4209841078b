/*
 * Shows the loss panel for a set time, then hides it and asks for a level through the game events.
 */
#include "game/UI/LevelEnd/SimpleLevelFailPanel.h"

#include "engine/Core/Async/Wait.h"
#include "game/Core/Events/GameEvents.h"
#include "game/Core/Events/UIPreviewPlayerEvents.h"
#include "game/UI/LevelEnd/LevelFailPanel.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(SimpleLevelFailPanel, Component);

void SimpleLevelFailPanel::Describe(TypeBuilder<SimpleLevelFailPanel>& type) {
    type.Field("cooldownInSeconds", &SimpleLevelFailPanel::cooldownInSeconds);
}

void SimpleLevelFailPanel::EnablePanel() {
    GetEntity().SetActive(true);
    PreviewWornSkin();
    // A second call restarts the wait, so two countdowns never run side by side.
    _timer.Stop();
    _timer = Run(WaitThenMoveOn());
}

void SimpleLevelFailPanel::DisablePanel() {
    // A call from outside during the wait also cancels the level request.
    _timer.Stop();
    // Read before the entity is switched off, so hiding an already hidden panel sends no second
    // hide event.
    if (GetEntity().IsActiveSelf()) Core::UIPreviewPlayerEvents::OnHidePreview();
    GetEntity().SetActive(false);
}

Routine SimpleLevelFailPanel::WaitThenMoveOn() {
    co_await Seconds(cooldownInSeconds);
    DisablePanel();
    // The game takes "next" after a loss as the same level again.
    Core::GameEvents::OnNextLevelStart(Core::ENextLevelRequestSource::SimpleLevelSuccessPanel);
}

}
