/*
 * Checks which offers may pop up at a start of the game and at the loading of a level, using four
 * offers in a fixed priority order. The tests ask the system for a number of offers and then
 * report them as shown, since that report is what moves the next choice on.
 */
#include "engine/Core/Storage/StoredSettings.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/PopupAvailabilitySystem/PopupAvailabilitySystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "tests/app/GameTest.h"

namespace Ostrand::Popups {

using namespace Engine;
using testing::ElementsAre, testing::HasSubstr;

namespace {

/// Four offers that may pop up at every start, A to D, and no level of their own.
class PopupAvailabilityTest : public Mirrowen::GameTest {
protected:
    PopupAvailabilityTest() {
        playsLevels = false;
        std::string offers = "assets:\n";
        // The letter's character code is added to the id, so A to D get 9165 to 9168.
        for (const char name : std::string_view("ABCD"))
            offers += fmt::format("  {}: {{type: InGameOfferDefinition, id: {}, extensions: [{{type: "
                                  "AutomaticPopupOfferExtension, popLocationFlags: [AppLaunch, LevelLoad], "
                                  "minPopupLevelIndex: 3}}]}}\n",
                                  name, 9100 + name);
        WriteContent("Definitions/Test/Popups.yaml", offers);
        // Missing has no definition on purpose: the list must still work, with an error that names
        // it.
        WriteContent("Definitions/Offers/PopupAvailability.yaml",
                     "{type: PopupAvailabilityRemoteDefinition, id: 5010, defaultData: {IsEnabled: true, "
                     "OfferPriority: [A, B, C, D, Missing]}}");
        StoredSettings::SetInt("MaxUnlockedLevelIndex", 4);
    }

    static std::string Launch(int count) {
        std::vector<Ref<AOfferDefinition>> offers;
        System<PopupAvailabilitySystem>().TryGetAppLaunchPopups(offers, count);
        std::string names;
        for (const Ref<AOfferDefinition>& offer : offers) names += offer->Name();
        return names;
    }
    // The order matters: the offer reported last is where the next start goes on from.
    static void Shown(std::string_view names) {
        for (const char name : names)
            System<PopupAvailabilitySystem>().SetOfferShown(
                *Velmor::Core::DefinitionResolver::FindDefinition<AOfferDefinition>(std::string(1, name)));
    }
};

TEST_F(PopupAvailabilityTest, EachStartGoesOnRoundThePriorityListFromTheOfferShownLast) {
    Start();
    std::vector<std::string> launches;
    // Positions count from 0 and the first start goes on from A, so it gives B. Then come C, D and
    // A across the end of the list, past Missing, and B and C again. Asking for none gives none
    // and leaves the saved position at C, which is 2.
    for (const int count : {1, 1, 2, 2, 0}) {
        launches.push_back(Launch(count));
        Shown(launches.back());
    }
    EXPECT_THAT(launches, ElementsAre("B", "C", "DA", "BC", ""));
    EXPECT_EQ(Core::SaveGameSystem::GetReadOnlyData().lastShownAppLaunchOfferIndex, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Missing'")));
}

TEST_F(PopupAvailabilityTest, ALevelLoadOffersFromItsLevelAndLaterOnlyWhatWasNeverShown) {
    Start();
    Mirrowen::AtLevel level;
    Core::ProgressProviderUtility::SetCurrentProgressProvider(level);
    std::vector<Ref<AOfferDefinition>> offers;
    auto& popups = System<PopupAvailabilitySystem>();
    // One below the offers' minPopupLevelIndex of 3, so nothing is offered.
    level.level = 2;
    EXPECT_FALSE(popups.TryGetLevelLoadPopups(offers, 4));
    level.level = 3;
    // A and B count as shown from here on, yet at level 3 itself all four are still offered. From
    // level 4 on, having been shown rules them out.
    Shown("AB");
    EXPECT_TRUE(popups.TryGetLevelLoadPopups(offers, 4));
    EXPECT_EQ(offers.size(), 4u);
    level.level = 4;
    // The list still holds the four offers from the call before. Two afterwards mean that the call
    // replaces its contents and does not add to them.
    popups.TryGetLevelLoadPopups(offers, 4);
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0]->Name() + offers[1]->Name(), "CD");
    TakeErrors();
}

}

}
