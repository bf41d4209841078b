/*
 * Checks a table of counts and formats against the text that `FormatCount` returns.
 */
#include "game/Systems/ShopSystem/ShopUtility.h"

#include <gtest/gtest.h>

namespace Ostrand::Shop {

namespace {

TEST(ShopUtilityTest, ACountIsRoundedHalfAwayFromZeroToTheFormatsDecimals) {
    struct Case {
        float value;
        const char* format;
        const char* text;
    };
    // 2.5 and 2.25 are exact in binary, so they are real ties: 3 and 2.3, where half-to-even gives
    // 2 and 2.2.
    for (const Case& each :
         {Case{25, "0K", "25K"}, Case{0, "0K", "0K"}, Case{2.5f, "0K", "3K"}, Case{-2.5f, "0K", "-3K"},
          Case{2.25f, "0.0K", "2.3K"}, Case{1.2f, "x0", "x1"}, Case{7, "coins", "coins"}})
        EXPECT_EQ(ShopUtility::FormatCount(each.value, each.format), each.text) << each.value << " " << each.format;
}

}

}
