/*
 * Counts down by frame time while running and writes the rest to the label at each step.
 */
#include "game/UI/Offers/UITimer.h"

#include "engine/Core/Time/Time.h"
#include "framework/UI/UIUtility.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(UITimer, Component);

void UITimer::Describe(TypeBuilder<UITimer>& type) {
    type.Field("timerText", &UITimer::timerText).Field("canvasGroup", &UITimer::canvasGroup);
}

void UITimer::StartTimer(TimeSpan duration) {
    if (_isRunning) return;
    _isRunning = true;
    _currentTime = static_cast<float>(duration.TotalSeconds());
    OnTimerStarted();
    Show();
}

void UITimer::StopTimer() {
    if (!_isRunning) return;
    _isRunning = false;
    _currentTime = 0;
    Show();
}

void UITimer::SetVisibility(bool isVisible) {
    Velmor::UI::UIUtility::SetActive(canvasGroup, isVisible);
}

void UITimer::OnFrame() {
    if (!_isRunning) return;
    _currentTime -= Time::Delta();
    if (_currentTime > 0) return Show();
    // Set to exactly 0, so the label and `GetRemainingTime` end there however far the last frame
    // overshot.
    _currentTime = 0;
    Show();
    // Cleared before the event, so a listener can call `StartTimer` again, which ignores a running
    // timer.
    _isRunning = false;
    OnTimerEnded();
}

std::string UITimer::DisplayTime(float seconds) {
    const auto total = static_cast<int64_t>(std::max(seconds, 0.f));
    // Shows the two largest units: 93784 seconds are 1d 2h 3m 4s and give "1d:2h".
    const int64_t days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, rest = total % 60;
    if (days > 0) return fmt::format("{}d:{}h", days, hours);
    if (total >= 3600) return fmt::format("{}h:{}m", total / 3600, minutes);
    return fmt::format("{}m:{}s", total / 60, rest);
}

}
