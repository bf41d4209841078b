/*
 * Writes the time between the clock and a stored moment into a label, once at the start and then
 * from a repeating timer. Set the moment first, since setting it stops the timer and a new start
 * is needed.
 */
#include "game/UI/Base/CountDownLabel.h"

#include "engine/Core/Time/WallClock.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(CountDownLabel, Component);

namespace {

constexpr double TimerRefreshIntervalSeconds = 1;

// The largest unit above zero picks the pair: 1 day 3 hours gives "1d3h", 45 seconds gives
// "0m45s".
std::string TwoLargestValues(TimeSpan left) {
    if (left.Days() > 0) return fmt::format("{}d{}h", left.Days(), left.Hours());
    if (left.Hours() > 0) return fmt::format("{}h{}m", left.Hours(), left.Minutes());
    return fmt::format("{}m{}s", left.Minutes(), left.Seconds());
}

}

void CountDownLabel::Describe(TypeBuilder<CountDownLabel>& type) {
    type.Field("countDownText", &CountDownLabel::countDownText).Field("countDownType", &CountDownLabel::countDownType);
}

void CountDownLabel::SetTimeFinished(DateTime timeElapsed, bool isUTCTime) {
    _timeFinished = timeElapsed;
    _isUtcTime = isUTCTime;
    StopCountDown();
}

void CountDownLabel::StartCountDown() {
    // Without this a second start could leave two timers refreshing the label.
    StopCountDown();
    Refresh();
    _updateTimer = Velmor::Timers::TimerSystem::Instance()->RegisterTimedCallback(
        this, TimeSpan::FromSeconds(TimerRefreshIntervalSeconds), [this] { Refresh(); }, true);
}

void CountDownLabel::Refresh() {
    const TimeSpan left = _timeFinished - (_isUtcTime ? WallClock::UtcNow() : WallClock::Now());
    if (left < TimeSpan()) return;
    // Days are folded into the hours here: 27 hours and 5 minutes read "27:05:00".
    countDownText->SetText(
        countDownType == EType::DynamicTwoLargestValues
            ? TwoLargestValues(left)
            : fmt::format("{}:{:02}:{:02}", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds()));
}

}
