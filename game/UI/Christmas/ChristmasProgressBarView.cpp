/*
 * Shows the event's bar when the event's UI is switched on and the controller allows it, and plays
 * bursts for collected ornaments. Init stores the controller that HandleUISetActive needs; until
 * then the bar stays hidden whatever the flag says.
 */
#include "game/UI/Christmas/ChristmasProgressBarView.h"

#include "engine/Core/Async/Wait.h"

namespace Ostrand::UI {

using namespace Engine;
using Christmas::ChristmasController;
using Christmas::ChristmasEvents;

ENGINE_TYPE(ChristmasProgressBarView, Component);

void ChristmasProgressBarView::Describe(TypeBuilder<ChristmasProgressBarView>& type) {
    type.Field("canvasGroup", &ChristmasProgressBarView::canvasGroup)
        .Field("fillImage", &ChristmasProgressBarView::fillImage)
        .Field("collectEffect", &ChristmasProgressBarView::collectEffect)
        .Field("ornamentBooster", &ChristmasProgressBarView::ornamentBooster);
}

void ChristmasProgressBarView::OnCreate() {
    ChristmasEvents::OnUISetActive.Subscribe(this, &ChristmasProgressBarView::HandleUISetActive);
    ChristmasEvents::OnOrnamentProgressionUpdate.Subscribe(this, [](int, int) {});
    ChristmasEvents::OnOrnamentCollect.Subscribe(
        this, [this](bool isBoosterActive) { Run(PlayBursts(isBoosterActive ? 2 : 1)); });
    ChristmasController::AddInitializeListener(this, [this](ChristmasController& controller) { Init(controller); });
    // Init does not show the bar, so it stays hidden until OnUISetActive asks for it.
    Hide();
}

void ChristmasProgressBarView::Init(ChristmasController& controller) {
    _christmasController = &controller;
    if (controller.IsChristmasEventActive()) _isInitialized = true;
}

void ChristmasProgressBarView::HandleUISetActive(bool isActive) {
    if (isActive && _christmasController && _christmasController->ShouldEnableFeature())
        Show();
    else
        Hide();
}

void ChristmasProgressBarView::Show() {
    canvasGroup->SetShown(true);
    // Checked at each showing, since the booster may have changed while the bar was hidden.
    ornamentBooster->CheckBooster();
}

void ChristmasProgressBarView::Hide() {
    canvasGroup->SetShown(false);
}

// Two bursts, for an active booster, start about 0.2 seconds apart. Each collect runs its own
// routine, so quick collects can overlap.
Routine ChristmasProgressBarView::PlayBursts(int count) {
    for (int i = 0; i < count; ++i) {
        if (collectEffect) collectEffect->Play();
        co_await Seconds(0.2f);
    }
}

}
