/*
 * Writes a span as clock text; a negative one is "-" and the text of its opposite, so the parts
 * are never negative.
 */
#include "engine/Core/Time/TimeSpan.h"

namespace Engine {

std::string TimeSpan::ToString() const {
    if (_ticks < 0) return "-" + (-*this).ToString();

    std::string text = fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
    if (Days() > 0) text = fmt::format("{}.{}", Days(), text);
    if (const int64_t fraction = _ticks % TicksPerSecond) text += fmt::format(".{:07}", fraction);
    return text;
}

}
