/*
 * Checks the text for the time left on both sides of each change of units.
 */
#include "game/UI/Base/LiveEventTimeText.h"

#include <gtest/gtest.h>

namespace Ostrand::UI {

using Engine::TimeSpan;

TEST(LiveEventTimeText, SecondsUnderAMinuteHoursAndMinutesUnderADayAndDaysAndHoursBeyond) {
    // Smaller units are cut off, not rounded: 90 seconds are "0h 1m", and a second short of a day
    // is still "23h 59m".
    const std::pair<TimeSpan, const char*> rows[] = {
        {TimeSpan::FromSeconds(0), "0s"},
        {TimeSpan::FromSeconds(59), "59s"},
        {TimeSpan::FromSeconds(60), "0h 1m"},
        {TimeSpan::FromSeconds(90), "0h 1m"},
        {TimeSpan::FromMinutes(3 * 60 + 25), "3h 25m"},
        {TimeSpan::FromHours(24) - TimeSpan::FromSeconds(1), "23h 59m"},
        {TimeSpan::FromHours(24), "1d 0h"},
        {TimeSpan::FromHours(27), "1d 3h"},
        {TimeSpan::FromDays(12.5), "12d 12h"},
    };
    for (const auto& [left, text] : rows) EXPECT_EQ(LiveEventTimeText(left), text) << left.TotalSeconds();
}

}
