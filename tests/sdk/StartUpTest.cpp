/*
 * Follows the SDK from launch until its advert providers run, mostly by listening to four signals
 * and writing each down as a short phrase. The test group comes first, then the remote values,
 * then the providers, and a service that fails or stays silent cuts this chain at a known point.
 * Remote values are stored under their key before the start and checked by their effect on group
 * settings, events and screens. Tests that launch more than once have to listen again after each
 * relaunch.
 */
#include "engine/Scene/Hooks.h"
#include "sdk/Monetization/MaxAdProvider.h"
#include "tests/sdk/SdkTest.h"

namespace Velmor {

using namespace Engine;
using Platform::EAnswer;
using Platform::LocalSettings;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Keeps its text, and throws when that is "poison".
struct TouchyParameter final : VelmorRemoteConfigParameter {
    // With no remote value the default arrives through the same setter, as compact JSON text, so
    // the parameter then holds {"lives":9}.
    Json GetDefaultValue() const override { return Json::Map({{"lives", 9}}); }
    void SetValue(const std::string& value) override {
        // The throw comes before the assignment, so a poisoned value leaves the earlier text as it
        // was.
        if (value == "poison") throw std::runtime_error("poisoned");
        text = value;
    }
    const std::string& GetValue() const { return text; }

    std::string text = "unset";
};
// No test hands this parameter to the SDK. Registering the type is what lets it be found, and its
// remote key is the type's name.
ENGINE_TYPE(TouchyParameter, VelmorRemoteConfigParameter);

class StartUpTest : public SdkTest {
protected:
    StartUpTest() { Listen(); }

    // The list is cleared along with subscribing, so a relaunched SDK is judged by its own signals
    // and not by those of the run before.
    void Listen() {
        heard.clear();
        using Sdk = VelmorSDKBehaviour;
        Sdk::OnFirebaseInitialized.Subscribe(this,
                                             [this](bool runs) { heard.push_back(fmt::format("suite {}", runs)); });
        Sdk::OnTestGroupFound.Subscribe(this, [this](int group) { heard.push_back(fmt::format("group {}", group)); });
        // A null list means that the fetch or the setting of values failed, and it is noted apart
        // from a real list.
        Sdk::OnFirebaseRemoteConfigFetched.Subscribe(this, [this](const RemoteConfigParameters* list) {
            heard.emplace_back(list ? "remote list" : "remote null");
        });
        // This signal serves as the mark that the providers have started, as it comes also when no
        // advert is shown at launch.
        Sdk::OnAppOpenAdFinished.Subscribe(this, [this] { heard.emplace_back("providers"); });
    }

    static void Segments(std::string_view list) {
        Remote("UserSegmentationConfig", fmt::format(R"({{"segments":[{}]}})", list));
    }
    // Follows the active group, so it is meant for use after the start; before that the group
    // index is 0.
    static VelmorJusttrackTestGroupSettings& Group() { return *VelmorSDK::ActiveTestGroupSettings(); }

    std::vector<std::string> heard;
};

}

TEST_F(StartUpTest, TheGroupIsFoundThenRemoteValuesReportOnceAndTheProvidersStartLast) {
    // Before the start no group is active and the parameter has had no value, not even its
    // default.
    EXPECT_EQ(VelmorSDK::ActiveTestGroupIndex(), 0);
    EXPECT_EQ(VelmorFirebaseManager::GetRemoteConfigValue<TouchyParameter>(), "unset");
    LocalSettings::Current().testGroup = 2;
    // The part of the key after the underscore becomes the experiment's name and the value its
    // group, as the event below shows.
    Remote("VelmorExperiment_Hats", R"("b")");
    StartSdk();

    EXPECT_THAT(heard, ElementsAre("suite true", "group 2", "remote list", "providers"));
    EXPECT_EQ(&Group(), &Settings::Instance().testGroup2Settings);
    EXPECT_EQ(VelmorFirebaseManager::GetRemoteConfigValue<TouchyParameter>(), R"({"lives":9})");
    EXPECT_THAT(Received("attribution", "velmor_experiment"),
                ElementsAre(R"({"parameters":{"experiment_name":"Hats","test_group_id":"b"}})"));
    EXPECT_EQ(Received("app-services", "jt_test_group_2").size(), 1u);
}

TEST_F(StartUpTest, AGroupThatIsMissingOrOutOfRangeIsGroupOne) {
    // Group 5 is out of range, the second case has no group at all, and the third takes the
    // editor's group, which is 0. Each is arranged after the relaunch, which sets up the services
    // afresh, and before the start, which reads them.
    for (const std::function<void()>& arrange : std::vector<std::function<void()>>{
             [] { LocalSettings::Current().testGroup = 5; }, [] { LocalSettings::Current().testGroup.reset(); },
             [] {
                 Settings::Instance().useEditorTestGroupSettingsOnBuild = true;
                 Settings::Instance().editorTestGroupID = 0;
             }}) {
        Relaunch();
        Listen();
        arrange();
        StartSdk();
        EXPECT_THAT(heard, Contains("group 1"));
        EXPECT_EQ(VelmorSDK::ActiveTestGroupIndex(), 1);
    }
}

TEST_F(StartUpTest, EachServiceMayFailLagOrStaySilent) {
    using Heard = std::vector<std::string>;
    const Heard all{"suite true", "group 1", "remote list", "providers"};
    // Lists only the pairs that change the outcome; the rest expect the full chain. Silence stops
    // the chain at the step that waits for it, while a failed fetch is passed on as null and the
    // providers still start. If attribution is silent, no group is found, so the providers do not
    // start either.
    const std::map<std::pair<std::string, EAnswer>, Heard> unusual{
        {{"app-services", EAnswer::Fail}, {"suite false", "group 1"}},
        {{"app-services", EAnswer::Silent}, {"group 1"}},
        {{"remote-config", EAnswer::Fail}, {"suite true", "group 1", "remote null", "providers"}},
        {{"remote-config", EAnswer::Silent}, {"suite true", "group 1"}},
        {{"attribution", EAnswer::Silent}, {"suite true", "remote null"}},
        {{"adverts", EAnswer::Silent}, {"suite true", "group 1", "remote list"}},
    };
    for (const char* service :
         {"app-services", "remote-config", "attribution", "social", "adverts", "network", "device"}) {
        for (EAnswer answer : {EAnswer::Fail, EAnswer::Slow, EAnswer::Silent}) {
            Relaunch();
            Listen();
            Service(service, answer);
            StartSdk();
            // Long enough for slow services to answer, as a slow one is expected to end with the
            // full chain.
            StepSeconds(17);
            // Nothing is checked about this event itself; tracking just has to get through without
            // throwing, whichever service is down.
            VelmorSDK::Tracking::TrackLevelStart(1);
            const auto expected = unusual.find({service, answer});
            // The phrases are compared in no fixed order, since a slow service may let another one
            // overtake it.
            EXPECT_THAT(heard, testing::UnorderedElementsAreArray(expected != unusual.end() ? expected->second : all))
                << service << " " << EnumName(answer);
        }
    }
}

TEST_F(StartUpTest, RemoteValuesThatAreNoJsonLeaveTheDefaults) {
    // The whole file is unreadable here, and the fetch still delivers a list, so the parameters
    // fall back to their defaults.
    Files::Replace(folder / "data/services/remote-config.json", "{oops");
    StartSdk();
    EXPECT_THAT(heard, Contains("remote list"));

    // These can be parsed but have the wrong shape, apart from the string whose content is itself
    // broken JSON. Each is given to every parameter in turn, and start-up must still reach the
    // providers.
    for (const char* text : {"null", "{}", "[]", "[1]", R"("{oops")", R"({"segments":[null,7]})"}) {
        Relaunch();
        Listen();
        for (const auto& parameter : VelmorRemoteConfigManager::AllRemoteConfigParams()) Remote(parameter->Key(), text);
        StartSdk();
        EXPECT_THAT(heard, Contains("providers")) << text;
    }
}

TEST_F(StartUpTest, AThrowingParameterFailsOneRunAndASecondRunAddsNoProvider) {
    Remote("TouchyParameter", R"("poison")");
    StartSdk();
    // One poisoned parameter makes the run report null, and the providers start all the same.
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to set parameter values from remote: poisoned"));

    Remote("TouchyParameter", "[3]");
    // The two calls come back to back and produce one more list, not two. The providers signal is
    // not repeated, and there is still one advert provider in the scene.
    VelmorFirebaseManager::Instance()->InitializeRemoteConfig(true);
    VelmorFirebaseManager::Instance()->InitializeRemoteConfig();
    StepSeconds(0.5);
    EXPECT_THAT(heard, ElementsAre("suite true", "group 1", "remote null", "providers", "remote list"));
    EXPECT_EQ(VelmorFirebaseManager::GetRemoteConfigValue<TouchyParameter>(), "[3]");
    EXPECT_EQ(Scenes::FindAll<MaxAdProvider>().size(), 1u);
}

TEST_F(StartUpTest, ALevelIsReportedToEveryServiceWithoutTheTimeSpentPaused) {
    StartSdk();
    VelmorSDK::Tracking::TrackLevelStart(12, "Level12");
    WallClock::Jump(TimeSpan::FromSeconds(2));
    // Two seconds pass before the pause and ten during it, and the level must report 2000
    // milliseconds, not 12000.
    Hooks::Pause(true);
    WallClock::Jump(TimeSpan::FromSeconds(10));
    Hooks::Pause(false);
    VelmorSDK::Tracking::TrackLevelComplete(12);

    EXPECT_EQ(StoredSettings::GetInt("LastLevelStartIndexReceived"), 12);
    EXPECT_THAT(Received("attribution", "start"),
                ElementsAre(R"({"parameters":{"jt_state":"Level12"},"progression":["main","level_0012",""]})"));
    EXPECT_THAT(Received("attribution", "complete"), ElementsAre(HasSubstr(R"("milliseconds":2000.0)")));
    // Level 12 is padded to four digits as a parameter, but appears without padding in event names
    // such as Level_12_Complete.
    EXPECT_THAT(Received("app-services", "level_start"),
                ElementsAre(R"({"parameters":{"level_name":"0012","success":""}})"));
    EXPECT_THAT(Received("app-services", "level_end"),
                ElementsAre(R"({"parameters":{"level_name":"0012","success":"true"}})"));
    EXPECT_EQ(Received("app-services", "Level_12_Complete").size(), 1u);
    EXPECT_EQ(Received("social", "Level_12_Start").size(), 1u);
    EXPECT_EQ(Records("analytics.jsonl").back().Find("service")->AsString(), "social");
}

TEST_F(StartUpTest, AnEventTakesTenDimensionsAndNotBothDetailedRewardsAndCosts) {
    VelmorCustomInGameEvent event("full");
    // Blank values take no place, so the rewards fill two dimensions and the eight custom ones
    // bring the total to ten. Setting the trigger replaces one already held and passes, while a
    // feature would be the eleventh and throws.
    event.SetFeature("").SetRewards("win", "", "coin");
    EXPECT_THROW(event.SetCosts("a", "b", "c"), std::logic_error);
    for (int i = 0; i < 8; ++i) event.AddCustomDimension(std::to_string(i), "x");
    event.SetTrigger("again");
    EXPECT_THROW(event.SetFeature("shop"), std::logic_error);

    StartSdk();
    // The refused calls left the event usable, and it is sent with a negative item value. The
    // session id and the duration are added to the record on top of its own dimensions.
    VelmorSDK::Tracking::TrackEvent(event.SetItemValue(-1), 250);
    const Json sent = Records("analytics.jsonl").back();
    EXPECT_EQ(sent.Find("parameters")->Find("session_id")->AsString(), VelmorSDK::Session::GetSessionId());
    EXPECT_EQ(sent.Find("milliseconds")->AsInt(), 250);
}

TEST_F(StartUpTest, WhatIsTrackedBeforeTheSdkStartsWaitsAndIsSentOnce) {
    // Such as a friend's referral, which a link brings before anything else.
    VelmorSDK::Tracking::TrackEvent("referral", {{"token", "abc"}});
    VelmorSDK::Tracking::TrackEvent(VelmorCustomInGameEvent("opened"));
    // Nothing is written before the start, so both events have to be held in memory until a
    // service can take them.
    EXPECT_THAT(Records("analytics.jsonl"), testing::IsEmpty());

    StartSdk();
    ASSERT_EQ(Received("attribution", "referral").size(), 1u);
    EXPECT_EQ(Received("attribution", "opened").size(), 1u);
    EXPECT_THAT(Received("attribution", "referral"), ElementsAre(HasSubstr(R"("token":"abc")")));
    // An event after the start goes straight out. The total of two shows that the one that had
    // waited is not sent again with it.
    VelmorSDK::Tracking::TrackEvent("referral");
    EXPECT_EQ(Received("attribution", "referral").size(), 2u);
}

TEST_F(StartUpTest, TheMostSpecificSegmentWinsEachConfigWhateverOthersGetWrong) {
    // For cooldowns "organic" beats the general "all", so 99 is not used. The entry for test group
    // 2 does not apply, the broken one is passed over, and the later match does not displace
    // "organic". Differences in case and repeated config names do no harm.
    Segments(R"({"seg_id":"broken"},
                {"seg_id":"all","configs":["cooldowns"]},
                {"seg_id":"other group","seg_type":"network","networks":["organic"],"test_groups":[2],"configs":["cooldowns"]},
                {"seg_id":"organic","seg_type":"Network","networks":["organic"],
                 "configs":["Cooldowns","cooldowns","cooldowns","grace_periods","ad_settings"]},
                {"seg_id":"later","seg_type":1,"networks":["organic"],"configs":["cooldowns"]})");
    // The entry without a level covers levels below 10, giving 20 at levels 8 and 9. Two entries
    // start at 10 and the later one wins, giving 60 instead of 40. The entry with a null level is
    // left out, so 5 does not appear.
    Remote("DynamicCooldownConfig", R"({"cooldowns":[{"seg_id":"all","value":99},{"seg_id":"organic","entries":[
        {"value":40,"starting_level":10},{"value":20},{"value":60,"starting_level":10,"active_on_fail":false},
        {"value":5,"starting_level":null}]}]})");
    Remote("GracePeriodConfig",
           R"({"grace_periods":[{"seg_id":"organic","is_enabled":true,"new_user_value":60,"old_user_value":30}]})");
    // The partner is switched off for this segment, so its id "p" is not taken over, while the
    // mediation id "i" from the same block is.
    Remote("DynamicAdSettingsConfig", R"({"ad_settings":[{"seg_id":"organic","android":{"amazon_enabled":false,
        "banner":{"enabled":false,"max_id":"b"},"inter":{"enabled":true,"max_id":"i","amazon_id":"p"}}}]})");
    StartSdk();

    EXPECT_EQ(Group().gracePeriodCooldown, 60);
    EXPECT_FALSE(Shows("Banner"));
    EXPECT_EQ(Settings::Instance().maxSettings.interstitialPlacementIdAndroid, "i");
    EXPECT_THAT(Settings::Instance().amazonSettings.interstitialPlacementIdAndroid, IsEmpty());
    for (const auto& [level, seconds] : {std::pair{8, 20.0f}, {9, 20.0f}, {10, 60.0f}}) {
        VelmorSDK::Tracking::TrackLevelStart(level);
        EXPECT_EQ(Group().interstitialCooldown, seconds) << level;
    }
    EXPECT_TRUE(Group().shouldIgnoreInterstitialOnLevelFailure);
    // Three levels were started but two events sent: level 9 keeps the 20 seconds of level 8, and
    // only a changed cooldown is reported.
    EXPECT_THAT(Received("attribution", "cooldown_set"),
                ElementsAre(R"({"parameters":{"cooldown_value":"20","config_type":"Network","level_id":"8"}})",
                            HasSubstr(R"("60")")));

    Hooks::Pause(true);
    Relaunch();
    StartSdk();
    EXPECT_EQ(Group().gracePeriodCooldown, 30) << "Once paused, the player is no longer new.";
}

TEST_F(StartUpTest, ASegmentByEcpmWaitsForTheFirstImpressionAndAnErrorThenStaysThere) {
    // A banner impression earns 0.002, which is 2 per thousand. That is below the 3 that "rich"
    // asks for and within the 1 to 3 of "fits", so the cooldown becomes 45 and not 10.
    Segments(
        R"({"seg_id":"rich","seg_type":"ecpm","networks":["organic"],"min_ecpm":3,"ad_type":"banner","configs":["cooldowns"]},
                {"seg_id":"fits","seg_type":"ecpm","networks":["organic"],"min_ecpm":1,"max_ecpm":3,"ad_type":"banner",
                 "configs":["cooldowns"]})");
    Remote("DynamicCooldownConfig", R"({"cooldowns":[{"seg_id":"rich","value":10},{"seg_id":"fits","value":45}]})");
    std::vector<bool> completions;
    // The first completion is false, as no impression has been seen yet, and the second is true
    // once the banner has earned something. The listener throws on the second, and the cooldown
    // must still hold when the level starts.
    VelmorSDKBehaviour::OnCooldownProcessingCompleted.Subscribe(this, [&](bool isApplied) {
        completions.push_back(isApplied);
        if (isApplied) throw std::runtime_error("from a listener");
    });
    StartSdk();

    EXPECT_THAT(completions, ElementsAre(false, true));
    VelmorSDK::Tracking::TrackLevelStart(1);
    EXPECT_THAT(Received("attribution", "cooldown_set"),
                ElementsAre(R"({"parameters":{"cooldown_value":"45","config_type":"Ecpm","level_id":"1",)"
                            R"("waited_for_first_impression":"true"}})"));
}

}
