#include "sdk/Monetization/FakeAdProvider.h"
#include "sdk/Monetization/MaxAdProvider.h"
#include "tests/sdk/SdkTest.h"

namespace Velmor {

using namespace Engine;
using Platform::EAnswer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Adverts = VelmorSDK::Monetization;

namespace {

class AdvertTest : public SdkTest {
protected:
    // The request name is copied into both callbacks, since they may run long after the caller has
    // returned. A failure reads as source, message and code; a refusal by the SDK itself has an
    // empty source, hence texts such as "early : Cooldown is not ready yet 0".
    AdCallbacks Noting(std::string request) {
        return {[=, this] { _outcomes.push_back(request + " shown"); },
                [=, this](const AdError& error) { _outcomes.push_back(request + " " + error.ToString()); }};
    }
    // Taking the outcomes empties the list, so the next check sees just what came after this one.
    std::vector<std::string> TakeOutcomes() { return std::exchange(_outcomes, {}); }
    // Tests change the first group's settings because that is the group the SDK settles on when
    // nothing else is arranged.
    static VelmorJusttrackTestGroupSettings& Group() { return Settings::Instance().testGroup1Settings; }

    /// The loads of a unit that the mediation service has answered.
    std::vector<Json> Loads(std::string_view unit) const {
        std::vector<Json> loads = Records("adverts.jsonl");
        std::erase_if(loads, [&](const Json& load) { return load.Find("unit")->AsString() != unit; });
        return loads;
    }

private:
    std::vector<std::string> _outcomes;
};

}

TEST_F(AdvertTest, AnInterstitialWaitsUntilTheCooldownHasPassed) {
    StartSdk();
    // Starting the SDK already steps 0.5 seconds, so these requests come at 10 and 30 seconds. The
    // next comes at 30.1 and is shown, so the cooldown has to be exceeded, not just reached.
    for (double seconds : {9.5, 20.0}) {
        StepSeconds(seconds);
        Adverts::ShowInterstitial("Win", Noting("early"));
        EXPECT_THAT(TakeOutcomes(), ElementsAre("early : Cooldown is not ready yet 0"));
    }
    StepSeconds(0.1);
    Adverts::ShowInterstitial("Win", Noting("due"));
    Adverts::ShowInterstitial("Win", Noting("second"));
    Adverts::ShowRewardedVideo("Coins", Noting("video"));
    Adverts::ShowBanners();
    EXPECT_TRUE(Shows("Interstitial"));
    StepSeconds(1.2);
    // A refusal is reported at once but a success only after the advert has closed, so "second"
    // precedes "due". The video asked for in between adds no outcome to the list.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("second : There is an ad on the screen 0", "due shown"));
    EXPECT_FALSE(Adverts::IsInterstitialCooldownReady());
    EXPECT_TRUE(Adverts::IsInterstitialAvailable());
    EXPECT_EQ(Received("attribution", "s_ad_sdk_failedToShow").size(), 4u);
}

TEST_F(AdvertTest, TheGracePeriodEndsWithTheFirstInterstitialAndALostLevelMayBeSpared) {
    // The requests come at 3.5, 6.5 and 9.5 seconds. The first falls inside the 5 second grace
    // period. The last two are 3 seconds apart, so the third passes only because the cooldown has
    // dropped to 1 once an interstitial has been shown.
    Group() = {.isGracePeriodEnabled = true,
               .gracePeriodCooldown = 5,
               .interstitialCooldown = 1,
               .shouldIgnoreInterstitialOnLevelFailure = true};
    StartSdk();
    for (const char* request : {"in grace", "first", "second"}) {
        StepSeconds(3);
        Adverts::ShowInterstitial("Win", Noting(request));
    }
    StepSeconds(3);
    // The last argument marks a lost level. By now the cooldown has passed, so the refusal comes
    // from the level failure setting alone.
    Adverts::ShowInterstitial("Fail", Noting("lost"), true);
    EXPECT_THAT(TakeOutcomes(), ElementsAre(HasSubstr("in grace : Cooldown"), "first shown", "second shown",
                                            "lost : Interstitial is disabled for level failure 0"));
}

TEST_F(AdvertTest, AVideoPaysOnlyIfWatchedAndNeverThroughTheCallbackOfAnEarlierRequest) {
    Group().interstitialCooldown = 2;
    StartSdk();
    Adverts::ShowRewardedVideo("Coins", Noting("watched"));
    StepSeconds(3.2);
    // About 3.7 seconds have passed since the start, more than the cooldown of 2, so it can be
    // running only because the video restarted it. The abandoned video below restarts it as well,
    // after 2.7 seconds.
    EXPECT_FALSE(Adverts::IsInterstitialCooldownReady());

    Adverts::ShowRewardedVideo("Coins", Noting("left"));
    StepSeconds(2.5);
    Press("CloseButton");
    StepSeconds(0.2);
    EXPECT_FALSE(Adverts::IsInterstitialCooldownReady());

    // This request carries no callbacks. Had those of the abandoned one been kept, finishing this
    // video would have added "left shown" to the outcomes.
    Adverts::ShowRewardedVideo("Coins", {});
    StepSeconds(3.2);
    EXPECT_THAT(TakeOutcomes(),
                ElementsAre("watched shown", "left Mediation: Rewarded Video has been closed without reward 0"));
}

TEST_F(AdvertTest, ACallbackThatThrowsDoesNotLeaveTheAdvertOnScreen) {
    StartSdk();
    // Only the success callback is given, and it throws as the video ends. The exception is
    // logged, and the screen must still be marked free or later adverts would be refused.
    Adverts::ShowRewardedVideo("Coins", {[] { throw std::runtime_error("no purse"); }});
    StepSeconds(3.2);
    EXPECT_THAT(TakeErrors(), ElementsAre("no purse"));
    EXPECT_FALSE(VelmorSDKBehaviour::Instance()->Ads().IsShowingAd());
}

TEST_F(AdvertTest, AFailedShowGoesToTheFallbackOrElseToTheCallerOnce) {
    Group().interstitialCooldown = 0;
    StartSdk();
    AdManager& ads = VelmorSDKBehaviour::Instance()->Ads();
    // The fake provider is registered as the fallback for interstitials alone, and the manager is
    // initialized again to take it in. The service is made to fail only afterwards, so adverts are
    // already loaded and it is the showing that fails.
    ads.AddAdProvider(AdType::Interstitial, *ads.GetComponent<MaxAdProvider>(), Add<FakeAdProvider>());
    ads.Initialize(false);
    Service("adverts", EAnswer::Fail);

    Adverts::ShowRewardedVideo("Coins", Noting("video"));
    StepSeconds(0.2);
    // The failed video used up the loaded one and its replacement cannot load either, so this
    // request finds nothing available. The interstitial goes to the fallback, whose button has to
    // be clicked before success is reported.
    Adverts::ShowRewardedVideo("Coins", Noting("again"));
    Adverts::ShowInterstitial("Win", Noting("interstitial"));
    StepSeconds(0.2);
    Scenes::FindByName("FakeAdCanvas")->GetComponentBelow<Button>()->Click();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("video Mediation: The advert could not be shown. -24",
                                            "again : Ad is not available 0", "interstitial shown"));
}

TEST_F(AdvertTest, InterstitialLoadsAreRetriedEverMoreSlowlyAndReportedOnce) {
    // Videos and banners are switched off so that their own failures do not add to the count of
    // failed loads.
    Group().isRewardedVideoEnabled = Group().isBannerEnabled = false;
    Service("adverts", EAnswer::Fail);
    StartSdk();
    StepSeconds(23);

    std::vector<long> gaps;
    std::optional<DateTime> last;
    for (const Json& load : Loads("placeholder-interstitial")) {
        const DateTime time = *DateTime::ParseRoundTrip(load.Find("time")->AsString());
        if (last) gaps.push_back(std::lround((time - *last).TotalSeconds()));
        last = time;
    }
    // The wait doubles from 2 seconds and stops growing at 8. Five loads at 0, 2, 6, 14 and 22
    // seconds fit into the 23.5 stepped, and a sixth would come at 30. Failing five times still
    // sends one event.
    EXPECT_THAT(gaps, ElementsAre(2, 4, 8, 8));
    EXPECT_EQ(Received("attribution", "s_ad_failedToLoad").size(), 1u);
}

TEST_F(AdvertTest, ThePartnerBidsForTheFirstLoadOnlyAndTheHighPriceUnitIsPreferred) {
    Settings& settings = Settings::Instance();
    settings.isAmazonEnabled = true;
    settings.amazonSettings = {.AppIdAndroid = "app", .interstitialPlacementIdAndroid = "slot"};
    settings.maxSettings.interstitialHighPricePlacementIdAndroid = "dear";
    Group().isTwoAdsPlacementEnabled = true;
    Group().interstitialCooldown = 0;
    StartSdk();
    Adverts::ShowInterstitial("Win", {});
    StepSeconds(1.2);
    // Two interstitial units are now in use, and the last revenue record tells which of them was
    // shown.
    EXPECT_EQ(Records("revenue.jsonl").back().Find("unit")->AsString(), "dear");

    Adverts::ShowInterstitial("Win", {});
    StepSeconds(1.2);
    const std::vector<Json> loads = Loads("dear");
    ASSERT_EQ(loads.size(), 2u);
    // The bid joins the app id, the placement and the size. The load that follows the first
    // showing carries no bid, so its extra data is empty.
    EXPECT_EQ(loads[0].Find("extra")->ToString(), R"({"partner_response":"app/slot/320x480"})");
    EXPECT_EQ(loads[1].Find("extra")->ToString(), "{}");
}

TEST_F(AdvertTest, OnlyTheFirstImpressionOfATypeCountsAsFirstAndNoAdsLeavesOnlyVideos) {
    // The stored revenue is text that is no number. It has to count as absent, so the first banner
    // is still reported as the first impression and 0.002 is stored in its place. After the
    // relaunch that value makes the next banner an ordinary one.
    StoredSettings::SetString("VelmorFirstAdImpressionRevenue_Banner", "much");
    StartSdk();
    Relaunch();
    StartSdk();
    EXPECT_EQ(AdManager::GetFirstAdRevenueForType(AdType::Banner), 0.002f);
    EXPECT_THAT(Received("attribution", "ad_impression"),
                ElementsAre(HasSubstr(R"("is_first":"true")"), HasSubstr(R"("is_first":"false")")));
    EXPECT_THAT(Received("app-services", "first_ad_impression"), ElementsAre(HasSubstr(R"("ad_type":"Banner"})")));
    EXPECT_EQ(Received("social", "ad_impression").size(), 2u);

    Adverts::SetNoAdsPurchased(true);
    Relaunch();
    StartSdk();
    EXPECT_FALSE(Shows("Banner") || Adverts::IsInterstitialAvailable());
    EXPECT_TRUE(Adverts::IsRewardedVideoAvailable());
}

TEST_F(AdvertTest, NoAdsClearedWhileRunningBringsTheBannerAndInterstitialsBack) {
    // No-ads can be in force from the launch, where the banner was not brought up at all, or be
    // set during a run that already had one. Clearing it must bring banners and interstitials back
    // from both states.
    for (bool isFromLaunch : {true, false}) {
        Relaunch();
        StoredSettings::SetInt("VelmorNoAdsPurchased", isFromLaunch ? 1 : 0);
        StartSdk();
        if (!isFromLaunch) {
            Adverts::SetNoAdsPurchased(true);
            Adverts::DisableBanners();
            StepSeconds(1.2);
        }
        EXPECT_FALSE(Shows("Banner")) << isFromLaunch;

        Adverts::SetNoAdsPurchased(false);
        StepSeconds(1.2);
        EXPECT_TRUE(Shows("Banner")) << isFromLaunch;
        EXPECT_TRUE(Adverts::IsInterstitialAvailable()) << isFromLaunch;
    }
}

TEST_F(AdvertTest, TheAdvertAtLaunchSparesTheFirstRun) {
    for (bool isFirstRun : {true, false}) {
        Relaunch();
        Group().isAppOpenEnabled = true;
        bool hasFinished = false;
        VelmorSDKBehaviour::OnAppOpenAdFinished.Subscribe(this, [&] { hasFinished = true; });
        StartSdk();
        // On the first run there is no advert, so the finished signal comes during start-up. On
        // the second the advert is still up after half a second, and the signal waits until it has
        // closed.
        EXPECT_EQ(Shows("AppOpen"), !isFirstRun);
        EXPECT_EQ(hasFinished, isFirstRun);
        StepSeconds(1);
        EXPECT_TRUE(hasFinished && Adverts::IsRewardedVideoAvailable());
    }
}

TEST_F(AdvertTest, WithoutAnAppIdThereAreNoAdverts) {
    Settings::Instance().maxSettings.AppIdAndroid.clear();
    StartSdk();
    Adverts::ShowRewardedVideo("Coins", Noting("video"));
    // The caller still gets an answer, and the empty record shows that no load was even attempted.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("video : Ad is not available 0"));
    EXPECT_THAT(Records("adverts.jsonl"), IsEmpty());
}

}
