/*
 * Feeds an offer's side column settings as JSON and asks the extension where it stands. Remote
 * data comes in through `ApplyCustomData`, which replaces the columns held so far, unless a name
 * in it is unknown.
 */
#include "game/UI/Offers/SideHUD.h"

#include "tests/Support/EngineTest.h"

namespace Ostrand::UI {

using namespace Engine;
using testing::ElementsAre, testing::HasSubstr;

namespace {

class SideHUDOfferExtensionTest : public EngineTest {
protected:
    // Asks for the columns in a fixed order, so the result does not depend on the order in the
    // record.
    static std::vector<ESideHUDLocations> Columns(const SideHUDOfferExtension& extension) {
        std::vector<ESideHUDLocations> at;
        for (const ESideHUDLocations location : {ESideHUDLocations::HUD_Right, ESideHUDLocations::HUD_Left,
                                                 ESideHUDLocations::Shelter_Right, ESideHUDLocations::Shelter_Left})
            if (extension.IsAt(location)) at.push_back(location);
        return at;
    }
};

TEST_F(SideHUDOfferExtensionTest, ARemoteValueNamesTheColumnsInOneTextOrInAList) {
    for (const char* locations :
         {R"("HUD_Right, Shelter_Left")", R"("Shelter_Left,HUD_Right")", R"(["HUD_Right", "Shelter_Left"])"}) {
        SideHUDOfferExtension extension;
        // The doubled braces are literal ones for `fmt`; `locations` brings its own quotes or
        // brackets.
        extension.ApplyCustomData(
            Json::Parse(fmt::format(R"({{"locations": {}, "priority": 3, "minLevelIndex": 7}})", locations)));
        EXPECT_THAT(Columns(extension), ElementsAre(ESideHUDLocations::HUD_Right, ESideHUDLocations::Shelter_Left))
            << locations;
        EXPECT_EQ(extension.PriorityIndex(), 3);
        EXPECT_EQ(extension.MinLevelIndex(), 7);
    }
}

TEST_F(SideHUDOfferExtensionTest, WithoutColumnsAnOfferStandsInNoneAndAnUnknownColumnChangesNothing) {
    SideHUDOfferExtension extension;
    ReadJson(extension, R"({"locations": ["HUD_Left"]})");
    EXPECT_THAT(Columns(extension), ElementsAre(ESideHUDLocations::HUD_Left));

    // One unknown name refuses the whole value: the known `HUD_Right` is not taken either, and
    // `HUD_Left` stays.
    extension.ApplyCustomData(Json::Parse(R"({"locations": "HUD_Right, Roof"})"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Roof' is not one of")));
    EXPECT_THAT(Columns(extension), ElementsAre(ESideHUDLocations::HUD_Left));

    // The first record does not mention `locations` at all, and that already clears `HUD_Left`.
    for (const char* record : {R"({"priority": 1})", R"({"locations": ""})", R"({"locations": null})"}) {
        extension.ApplyCustomData(Json::Parse(record));
        EXPECT_THAT(Columns(extension), ElementsAre()) << record;
    }
}

}

}
