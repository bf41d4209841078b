#pragma once

#include "engine/Core/Time/TimeSpan.h"

#include <string>

namespace Ostrand::UI {

/// The time left of a live event as its buttons write it: "42s" under a minute, "3h 25m" under a day, else "1d 3h".
std::string LiveEventTimeText(Engine::TimeSpan left);

}
