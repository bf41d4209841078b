/*
 * Checks that an offer's label gives the share taken off the price, not the share left to pay: a
 * factor of 0.25 reads "75% OFF".
 */
#include "game/UI/PetCare/PetCareOffers.h"

#include <gtest/gtest.h>

namespace Ostrand::PetCare {

namespace {

TEST(PetCareOfferBundleButtonViewTest, TheDiscountIsWhatThePriceFactorTakesOff) {
    struct Case {
        float priceFactor;
        const char* text;
    };
    for (const Case& each : {Case{0.5f, "50% OFF"}, Case{0.25f, "75% OFF"}, Case{1, "0% OFF"}})
        EXPECT_EQ(PetCareOfferBundleButtonView::DiscountText(each.priceFactor), each.text) << each.priceFactor;
}

}

}
