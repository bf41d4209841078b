#include "game/UI/Shell/HalloweenMenuButton.h"

#include "engine/Core/Async/Wait.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(HalloweenMenuButton, Component);

namespace {

std::string TimeText(TimeSpan left) {
    if (left.TotalSeconds() < 60) return fmt::format("{}s", left.Seconds());
    if (left.Days() > 0) return fmt::format("{}d {}h", left.Days(), left.Hours());
    return fmt::format("{}h {}m", left.Hours(), left.Minutes());
}

}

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
    StopRoutines();
    Run(CountDown());
}

void HalloweenMenuButton::Hide() {
    canvasGroup->SetShown(false);
    StopRoutines();
}

Routine HalloweenMenuButton::CountDown() {
    for (; _leftTime > TimeSpan(); _leftTime = _leftTime - TimeSpan::FromSeconds(1)) {
        countDownTimerText->SetText(TimeText(_leftTime));
        co_await Seconds(1);
    }
    finishedTextParent->SetActive(true);
    timerParent->SetActive(false);
}

}
