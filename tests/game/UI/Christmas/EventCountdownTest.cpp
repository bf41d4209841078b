/*
 * Checks the countdown's text around its changes at one minute and one day.
 */
#include "game/UI/Christmas/EventCountdown.h"

#include <gtest/gtest.h>

namespace Ostrand::UI {

using Engine::TimeSpan;

TEST(EventCountdownTest, ShowsSecondsUnderAMinuteThenHoursAndMinutesThenDaysAndHours) {
    // The rest is dropped: 90 seconds give one minute, and 24 hours less a second stay "23h 59m".
    for (const auto& [left, text] : {
             std::pair{TimeSpan::FromSeconds(59), "59s"},
             {TimeSpan::FromSeconds(60), "0h 1m"},
             {TimeSpan::FromSeconds(90), "0h 1m"},
             {TimeSpan::FromHours(24) - TimeSpan::FromSeconds(1), "23h 59m"},
             {TimeSpan::FromHours(24), "1d 0h"},
             {TimeSpan::FromHours(26), "1d 2h"},
         })
        EXPECT_EQ(EventCountdownText(left), text) << left.TotalSeconds();
}

}
