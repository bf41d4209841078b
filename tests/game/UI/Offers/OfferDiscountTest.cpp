/*
 * Turns price factors into discount texts and compares them.
 */
#include "game/UI/Offers/OfferDiscount.h"

#include <gtest/gtest.h>

namespace Ostrand::UI {

namespace {

TEST(OfferDiscountTest, APriceFactorTakesOffItsShareInWholePercent) {
    struct Case {
        float priceFactor;
        const char* text;
    };
    // The percentage is rounded, not cut: 0.333 leaves 66.7 percent off, shown as "67% OFF".
    for (const Case& each : {Case{0.5f, "50% OFF"}, Case{0.7f, "30% OFF"}, Case{0.25f, "75% OFF"},
                             Case{0.333f, "67% OFF"}, Case{1, "0% OFF"}})
        EXPECT_EQ(OfferDiscount::Text(OfferDiscount::PercentOff(each.priceFactor)), each.text) << each.priceFactor;
}

}

}
