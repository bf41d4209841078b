#include "game/Systems/OfferSystem/OfferDiscount.h"

#include "engine/Content/Content.h"
#include "game/Systems/BlackFridaySystem/BlackFridayOfferItemData.h"
#include "game/Systems/ShopSystem/ShopOfferDefinitions.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Ostrand::Offers {

using namespace Engine;
using testing::HasSubstr;

namespace {

TEST(OfferDiscountTest, APriceFactorTakesOffItsShareInWholePercent) {
    struct Case {
        float priceFactor;
        const char* text;
    };
    for (const Case& each : {Case{0.5f, "50% OFF"}, Case{0.3f, "70% OFF"}, Case{0.7f, "30% OFF"},
                             Case{0.25f, "75% OFF"}, Case{0.333f, "67% OFF"}, Case{1, "0% OFF"}})
        EXPECT_EQ(OfferDiscount::BadgeText(each.priceFactor), each.text) << each.priceFactor;
}

class OfferDiscountContentTest : public EngineTest {
protected:
    /// A row of the sale and an offer whose discount the home screen and its card show, both at that price factor:
    /// "Row" and "Offer" after the name.
    void WriteBoth(std::string_view name, std::string_view priceFactor) {
        WriteContent(fmt::format("Row{}.yaml", name),
                     fmt::format("{{type: BlackFridayOfferItemData, iapProduct: Products/SaleNight, "
                                 "offerItemTemplate: Shell/BlackFriday/Offers/NightRow, priceFactor: {}}}",
                                 priceFactor));
        WriteContent(fmt::format("Offer{}.yaml", name),
                     fmt::format("{{type: IAPShopOfferDefinition, product: Products/StarterBundle, "
                                 "extensions: [{{type: OfferDiscountExtension, priceFactor: {}}}]}}",
                                 priceFactor));
    }
};

// The sale and the other offers store their cut one way, and their badges say the same of it.
TEST_F(OfferDiscountContentTest, ASaleRowAndAnOfferWearTheCutOfTheirPriceFactor) {
    MountGameContent();
    int index = 0;
    for (const auto& [priceFactor, badge] :
         std::initializer_list<std::pair<std::string_view, std::string_view>>{{"0.5", "50% OFF"}, {"0.3", "70% OFF"}}) {
        const std::string name = std::to_string(++index);
        WriteBoth(name, priceFactor);
        EXPECT_EQ(Content::Load<BlackFriday::BlackFridayOfferItemData>("Row" + name).GetDiscountPercent(), badge);
        const auto& offer = Content::Load<Shop::IAPShopOfferDefinition>("Offer" + name);
        EXPECT_EQ(OfferDiscount::BadgeText(OfferDiscount::PriceFactor(offer)), badge);
    }
}

// A cut written the other way, as the share taken off in percent, is refused at load with its file and line.
TEST_F(OfferDiscountContentTest, ACutWrittenInPercentIsRefusedAtLoad) {
    MountGameContent();
    int index = 0;
    for (const std::string_view priceFactor : {"70", "0", "-0.3"}) {
        const std::string name = std::to_string(++index);
        WriteBoth(name, priceFactor);
        for (const std::string_view kind : {"Row", "Offer"})
            EXPECT_THAT([&] { Content::Load<Asset>(fmt::format("{}{}", kind, name)); },
                        testing::ThrowsMessage<DataError>(
                            AllOf(HasSubstr(fmt::format("priceFactor is {}", priceFactor)), HasSubstr(".yaml:"))))
                << kind << " " << priceFactor;
    }
}

}

}
