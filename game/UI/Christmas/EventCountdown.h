#pragma once

#include "engine/Core/Async/Routine.h"
#include "engine/Core/Time/TimeSpan.h"
#include "engine/Ui/Text/Label.h"

#include <functional>

namespace Ostrand::UI {

/// Shows the time that `timeLeft` gives once a second, as `LiveEventTimeText` writes it, and calls `atZero` and ends
/// when none is left. The time is read afresh each second, so the countdown keeps to the clock when the game was away.
Engine::Routine EventCountdown(Engine::Ref<Engine::Label> text, std::function<Engine::TimeSpan()> timeLeft,
                               std::function<void()> atZero = {});

}
