/*
 * Shows or hides the event's button as the event changes, and runs the countdown on it. Init sets
 * the first state once the controller is ready, and later changes come through ChristmasEvents. A
 * click asks for the event's main screen and, outside early access, opens the tree as well.
 */
#include "game/UI/Christmas/ChristmasMenuButton.h"

#include "game/Systems/ChristmasSystem/ChristmasTree/ChristmasTreeController.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/UI/Christmas/EventCountdown.h"

namespace Ostrand::UI {

using namespace Engine;
using Christmas::ChristmasController;
using Christmas::ChristmasEvents;
using Christmas::ESystemState;
using Core::SaveGameSystem;

ENGINE_TYPE(ChristmasMenuButton, Component);

void ChristmasMenuButton::Describe(TypeBuilder<ChristmasMenuButton>& type) {
    type.Field("canvasGroup", &ChristmasMenuButton::canvasGroup)
        .Field("countDownTimerText", &ChristmasMenuButton::countDownTimerText)
        .Field("button", &ChristmasMenuButton::button);
}

void ChristmasMenuButton::OnCreate() {
    button->OnClick.Subscribe(this, &ChristmasMenuButton::OnButtonClicked);
    ChristmasEvents::OnUISetActive.Subscribe(this, [this](bool) { Hide(); });
    // Every state but Ended goes through Show, so a change between two other states also restarts
    // the countdown with a fresh target.
    ChristmasEvents::OnStateChange.Subscribe(
        this, [this](ESystemState state) { state == ESystemState::Ended ? Hide() : Show(); });
    ChristmasController::AddInitializeListener(this, [this](ChristmasController& controller) { Init(controller); });
}

void ChristmasMenuButton::Init(ChristmasController& controller) {
    const ESystemState state = controller.GetCurrentState();
    controller.IsChristmasEventActive() && state != ESystemState::Ended ? Show() : Hide();
}

void ChristmasMenuButton::Show() {
    GetEntity().SetActive(true);
    canvasGroup->SetShown(true);
    StartCountDown();
}

void ChristmasMenuButton::Hide() {
    GetEntity().SetActive(false);
    canvasGroup->SetShown(false);
    _countDownTimerRoutine.Stop();
    _countDownTimerRoutine = {};
}

void ChristmasMenuButton::StartCountDown() {
    const Ref<ChristmasController> controller = ChristmasController::Instance();
    if (!controller) return;
    // Show can run repeatedly, and two routines would write to the same label.
    _countDownTimerRoutine.Stop();
    // Remembered for the finish callback, which must know which countdown ran out even if early
    // access is over by then.
    _isEarlyAccessCountDown = controller->IsEarlyAccessActive();
    const auto timeLeft = [this] {
        const Ref<ChristmasController> current = ChristmasController::Instance();
        if (!current) return TimeSpan();
        return _isEarlyAccessCountDown ? current->GetEarlyAccessRemainingTime() : current->GetRemainingTime();
    };
    _countDownTimerRoutine = Run(EventCountdown(countDownTimerText, timeLeft, [this] {
        // The end of early access is not the end of the event: the countdown starts again and
        // reads the flag anew. Once the time to the event's end runs out, the button hides and
        // OnEventEnd is raised.
        if (_isEarlyAccessCountDown) return StartCountDown();
        Hide();
        ChristmasEvents::OnEventEnd();
    }));
}

void ChristmasMenuButton::OnButtonClicked() {
    ChristmasEvents::OnShowMainEventUI();
    const Ref<ChristmasController> controller = ChristmasController::Instance();
    const Ref<Christmas::ChristmasTreeController> tree = Christmas::ChristmasTreeController::Instance();
    if (!controller || controller->IsEarlyAccessActive() || !tree) return;
    const Core::SaveFileData& save = SaveGameSystem::Read();
    // The flag is true while no score has been viewed: a score of 30 with a viewed score of 0
    // passes (30, true), with a viewed score of 10 (30, false).
    tree->ShowTree(save.christmasEventScore, save.christmasEventViewedScore == 0);
}

}
