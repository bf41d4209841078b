/*
 * Picks the format by total length, then prints two parts or seconds alone: 90 seconds read "0h
 * 1m".
 */
#include "game/UI/Base/LiveEventTimeText.h"

#include <fmt/format.h>

namespace Ostrand::UI {

using namespace Engine;

std::string LiveEventTimeText(TimeSpan left) {
    if (left.TotalSeconds() < 60) return fmt::format("{}s", left.Seconds());
    if (left.TotalHours() >= 24) return fmt::format("{}d {}h", left.Days(), left.Hours());
    return fmt::format("{}h {}m", left.Hours(), left.Minutes());
}

}
