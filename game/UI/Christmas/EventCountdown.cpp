#include "game/UI/Christmas/EventCountdown.h"

#include "engine/Core/Async/Wait.h"

namespace Ostrand::UI {

using namespace Engine;

std::string EventCountdownText(TimeSpan left) {
    if (left.TotalSeconds() < 60) return fmt::format("{}s", left.Seconds());
    if (left.TotalDays() >= 1) return fmt::format("{}d {}h", left.Days(), left.Hours());
    return fmt::format("{}h {}m", left.Hours(), left.Minutes());
}

Routine EventCountdown(Ref<Label> text, std::function<TimeSpan()> timeLeft, std::function<void()> atZero) {
    for (TimeSpan left = timeLeft(); left > TimeSpan(); left = timeLeft()) {
        if (text) text->SetText(EventCountdownText(left));
        co_await Seconds(1);
    }
    if (atZero) atZero();
}

}
