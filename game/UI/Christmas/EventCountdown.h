#pragma once

#include "engine/Core/Async/Routine.h"
#include "engine/Core/Time/TimeSpan.h"
#include "engine/Ui/Text/Label.h"

namespace Ostrand::UI {

/// A live event's time left as a player reads it: "45s", "3h 12m" or "2d 5h".
std::string EventCountdownText(Engine::TimeSpan left);

/// Shows the time that `timeLeft` gives once a second, and calls `atZero` and ends when none is left. The time is read
/// afresh each second, so the countdown keeps to the clock when the game was away.
Engine::Routine EventCountdown(Engine::Ref<Engine::Label> text, std::function<Engine::TimeSpan()> timeLeft,
                               std::function<void()> atZero = {});

}
