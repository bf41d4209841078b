/*
 * Checks the sale again on the first frame and after each sale event it listens to, and shows or
 * hides the button to match. Each showing reads the remaining time once and counts it down in a
 * routine. When that reaches zero, the button hides and raises the event on which the pop-up
 * closes.
 */
#include "game/UI/BlackFriday/BlackFridayMenuButton.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Ui/UiRect.h"
#include "game/Systems/BlackFridaySystem/BlackFridayController.h"
#include "game/Systems/BlackFridaySystem/BlackFridayEvents.h"
#include "game/UI/Base/LiveEventTimeText.h"

namespace Ostrand::BlackFriday {

using namespace Engine;

ENGINE_TYPE(BlackFridayMenuButton, Component);

void BlackFridayMenuButton::Describe(TypeBuilder<BlackFridayMenuButton>& type) {
    type.Field("canvasGroup", &BlackFridayMenuButton::canvasGroup)
        .Field("countDownTimerText", &BlackFridayMenuButton::countDownTimerText)
        .Field("button", &BlackFridayMenuButton::button);
}

void BlackFridayMenuButton::OnFirstFrame() {
    button->OnClick.Subscribe(this, &BlackFridayEvents::RaiseMenuButtonClicked);
    BlackFridayEvents::OnBlackFridayActivate.Subscribe(this, &BlackFridayMenuButton::HandleBlackFridayActivate);
    BlackFridayEvents::OnAllOffersPurchased.Subscribe(this, &BlackFridayMenuButton::HandleBlackFridayActivate);
    BlackFridayEvents::OnOfferPurchaseComplete.Subscribe(this, &BlackFridayMenuButton::HandlePurchaseComplete);
    // Catches up with a sale that became active before the subscriptions above.
    HandleBlackFridayActivate();
}

void BlackFridayMenuButton::HandleBlackFridayActivate() {
    // Only while the sale runs: a sale that is switched off, or not begun, sells nothing.
    const Ref<BlackFridayController> controller = BlackFridayController::Instance();
    if (!controller || !controller->ShouldActivateSystem() || controller->IsAllProductsUnlocked())
        Hide();
    else
        Show();
}

void BlackFridayMenuButton::Show() {
    SetShown(true);
    _leftTime = BlackFridayController::Instance()->GetRemainingTime();
    // Show also runs while the button is visible, for instance after a purchase. Two routines
    // would both take seconds off the same field.
    _countDownTimerRoutine.Stop();
    _countDownTimerRoutine = Run(CountDown());
}

void BlackFridayMenuButton::Hide() {
    SetShown(false);
    // Stopped this way, the count-down doesn't report that the time has run out.
    _countDownTimerRoutine.Stop();
}

void BlackFridayMenuButton::SetShown(bool isShown) {
    canvasGroup->SetShown(isShown);
    if (const Ref<UiRect> rect = GetComponent<UiRect>()) rect->SetIgnoresLayout(!isShown);
}

Routine BlackFridayMenuButton::CountDown() {
    // With 2.5 s left it makes three passes, at 2.5, 1.5 and 0.5, and ends after 3 s. With nothing
    // left it ends at once.
    for (; _leftTime > TimeSpan(); _leftTime = _leftTime - TimeSpan::FromSeconds(1)) {
        countDownTimerText->SetText(UI::LiveEventTimeText(_leftTime));
        co_await Seconds(1);
    }
    // Hide would stop the very routine that is running here.
    SetShown(false);
    BlackFridayEvents::RaiseTimerRunOut();
}

}
