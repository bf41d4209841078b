#include "game/UI/LevelEnd/SimpleLevelFailPanel.h"

#include "engine/Core/Async/Wait.h"
#include "game/Core/Events/GameEvents.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(SimpleLevelFailPanel, Component);

void SimpleLevelFailPanel::Describe(TypeBuilder<SimpleLevelFailPanel>& type) {
    type.Field("cooldownInSeconds", &SimpleLevelFailPanel::cooldownInSeconds);
}

void SimpleLevelFailPanel::EnablePanel() {
    GetEntity().SetActive(true);
    _timer.Stop();
    _timer = Run(WaitThenMoveOn());
}

void SimpleLevelFailPanel::DisablePanel() {
    _timer.Stop();
    GetEntity().SetActive(false);
}

Routine SimpleLevelFailPanel::WaitThenMoveOn() {
    co_await Seconds(cooldownInSeconds);
    DisablePanel();
    // The game takes "next" after a loss as the same level again.
    Core::GameEvents::OnNextLevelStart(Core::ENextLevelRequestSource::SimpleLevelSuccessPanel);
}

}
