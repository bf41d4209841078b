/*
 * Checks what the SDK receives when the game tracks something. The fixture configures two events,
 * activates the tracking module with the SDK adapter and then starts the SDK. Tests send events
 * through Track or CustomEventBuilder and compare the JSON that arrived for a given service and
 * event name.
 */
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/TrackingModule.h"
#include "tests/sdk/SdkTest.h"

namespace Velmor::Tracking {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class SdkAdapterTest : public SdkTest {
protected:
    SdkAdapterTest() {
        WriteContent("Tracking.yaml", R"(
            type: TrackingModule
            config:
              data:
                QM00042: {feature: settings, itemCount: "'click':1"}
                QM00050: {eventName: jt_progression, action: complete}
            adapterCreators: [{type: VelmorSDKAdapterCreator}]
        )");
        Engine::Content::Load<TrackingModule>("Tracking").Activate().Result();
        StartSdk();
    }
};

}

TEST_F(SdkAdapterTest, AGameEventBecomesDimensionsAndAProgressionALevelEvent) {
    // No data provider has been set yet, which is why player_progress is -1.
    Track::Automatic(42, {.Location = CoreEventLocations::popup});
    EXPECT_THAT(Received("attribution", "game_event"),
                ElementsAre(R"({"parameters":{"jt_category":"settings","jt_location":"popup","jt_item_type":"click",)"
                            R"("player_progress":"-1"},"count":1.0})"));

    TrackingDataProvider game;
    game.CurrentProgressionGetter = [] { return 12; };
    game.LevelNameGetter = [] { return "Level12"; };
    Systems::SystemProvider::Get<ITrackingSystem>()->SetTrackingDataProvider(game);
    Track::Automatic(50);
    // The event arrives under its action, complete, and not under its configured name. Level 12 is
    // written with four digits.
    EXPECT_THAT(Received("attribution", "complete"), ElementsAre(HasSubstr("level_0012")));
    EXPECT_THAT(Received("attribution", "jt_progression"), IsEmpty());
}

TEST_F(SdkAdapterTest, ASuccessfulPurchaseIsReportedInItsOwnCurrency) {
    // A request is not yet a purchase, so just the two successes below are reported.
    CustomEventBuilder::IAP(5, {.Action = CoreEventActions::request, .ItemCount = {"EUR", 1}}).Submit();
    CustomEventBuilder::IAP(6, {.Action = CoreEventActions::success, .ItemId = "hat", .ItemCount = {"EUR", 4.99f}})
        .Submit();
    // Without an ItemCount there is no currency to take over, and the report says USD.
    CustomEventBuilder::IAP(6, {.Action = CoreEventActions::success}).Submit();
    EXPECT_THAT(Received("social", "purchase"),
                ElementsAre(R"({"amount":4.99,"currency":"EUR","parameters":{"currency":"EUR","product":"hat"}})",
                            HasSubstr(R"("currency":"USD")")));
}

}
