/*
 * Shows and hides a menu button and counts its remaining time down in steps of one second while it
 * is shown. When the time is used up, the timer gives way to the finished text.
 */
#include "game/UI/Shell/HalloweenMenuButton.h"

#include "engine/Core/Async/Wait.h"
#include "game/UI/Base/LiveEventTimeText.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(HalloweenMenuButton, Component);

void HalloweenMenuButton::Describe(TypeBuilder<HalloweenMenuButton>& type) {
    type.Field("canvasGroup", &HalloweenMenuButton::canvasGroup)
        .Field("countDownTimerText", &HalloweenMenuButton::countDownTimerText)
        .Field("finishedTextParent", &HalloweenMenuButton::finishedTextParent)
        .Field("timerParent", &HalloweenMenuButton::timerParent)
        .Field("button", &HalloweenMenuButton::button)
        .Field("buttonOnboardingRectTransform", &HalloweenMenuButton::buttonOnboardingRectTransform);
}

void HalloweenMenuButton::Show() {
    canvasGroup->SetShown(true);
    // Two countdowns running at once would each take seconds off the same _leftTime.
    StopRoutines();
    Run(CountDown());
}

void HalloweenMenuButton::Hide() {
    canvasGroup->SetShown(false);
    StopRoutines();
}

Routine HalloweenMenuButton::CountDown() {
    // Counting in the member keeps the remainder when the routine is stopped, and the next Show
    // goes on from it. From 2.5 seconds it shows 2.5, 1.5 and 0.5, then ends; zero or less goes
    // straight to the finished text.
    for (; _leftTime > TimeSpan(); _leftTime = _leftTime - TimeSpan::FromSeconds(1)) {
        countDownTimerText->SetText(LiveEventTimeText(_leftTime));
        co_await Seconds(1);
    }
    finishedTextParent->SetActive(true);
    timerParent->SetActive(false);
}

}
