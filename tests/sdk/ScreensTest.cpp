/*
 * Opens the SDK's own screens for updates, lost connection and feedback, and presses their buttons
 * by name. Each test arranges a remote value, a service answer or a web server on this machine,
 * triggers the screen, and then checks which elements are present and what was sent or opened.
 * Feedback is the longest path: the form stays until a send succeeds, and only then do the thanks
 * appear and the cooldown begin.
 */
#include "engine/Ui/Controls/TextInput.h"
#include "sdk/FeedbackReport/FeedbackReportPanel.h"
#include "tests/Support/LoopbackServer.h"
#include "tests/sdk/SdkTest.h"

#include <thread>

namespace Velmor {

using namespace Engine;
using Platform::EAnswer;
using Platform::LocalSettings;
using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class ScreensTest : public SdkTest {
protected:
    // The panel has to be displayed before its category and text field can be found. The cooldown
    // is not consulted here, so callers check it themselves.
    static void FillInFeedback() {
        VelmorSDK::Feedback::DisplayFeedbackPanel(NoAdsPurchaseStatus::Yes, "");
        Scenes::Find<FeedbackReportPanel>()->OnCategorySelected("Something else");
        Scenes::Find<TextInput>()->SetText("Miaow");
    }

    /// Presses twice, as an impatient player would.
    static void SendAndWait() {
        // The second press comes while the first send may still be running and must not start
        // another. The server test relies on this when it counts its requests.
        Press("Send");
        Press("Send");
        while (FeedbackReportController::Instance()->IsSending()) {
            StepFrames();
            // The answer comes from a real server in real time, so frames alone could run through
            // long before it arrives.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

}

TEST_F(ScreensTest, TheVersionDecidesWhetherTheUpdateScreenShowsAndCanBeClosed) {
    Remote("ForceUpdateConfig", R"({"hard":40,"soft":45})");
    StartSdk();
    // With hard at 40 and soft at 45, version 40 is blocked with no way to close, 41 to 45 are
    // asked but may close, and 46 sees nothing. The last case repeats 40, so the screen is open
    // again for the press on the update button.
    for (const auto& [version, isShown, canClose] :
         {std::tuple{41, true, true}, {40, true, false}, {45, true, true}, {46, false, false}, {40, true, false}}) {
        Application::SetInfo({.identifier = "test.game", .versionCode = version});
        VelmorSDK::GameUpdatesChecker::CheckForGameUpdate();
        EXPECT_EQ(Shows("ForcedUpdate"), isShown) << version;
        EXPECT_EQ(Shows("CloseButton"), canClose) << version;
    }
    Press("Update");
    EXPECT_EQ(Records("opened.jsonl").at(0).Find("address")->AsString(), "market://details?id=test.game");

    Service("device", EAnswer::Fail);
    VelmorSDK::GameUpdatesChecker::CheckForGameUpdate();
    EXPECT_FALSE(Shows("ForcedUpdate")) << "A version that cannot be read demands nothing.";
}

TEST_F(ScreensTest, TheOfflineScreenLetsThePlayerOnOnceTheNetworkIsBack) {
    Service("network", EAnswer::Fail);
    StartSdk();
    VelmorSDK::InternetConnectionChecker::CheckInternetConnection();
    // The network is back before the first press, yet the screen is still there straight after it.
    // It goes with the press a second later, and the return is reported once.
    Service("network", EAnswer::Ok);
    Press("Retry");
    EXPECT_TRUE(Shows("NoConnection"));
    StepSeconds(1);
    Press("Retry");
    EXPECT_FALSE(Shows("NoConnection"));
    EXPECT_EQ(Received("attribution", "InternetConnection_PanelDisplayed").size(), 1u);
    EXPECT_EQ(Received("attribution", "InternetConnection_Regained").size(), 1u);
}

TEST_F(ScreensTest, FeedbackCountsAsSentOnlyOnceTheServerHasTakenIt) {
    LoopbackServer server;
    Settings::Instance().isDebuggingEnabled = true;
    // The stored time cannot be read as a date. It must count as no earlier feedback, or the
    // cooldown would not be ready in the loop below.
    StoredSettings::SetString("LastFeedbackTime", "yesterday");
    StartSdk();
    FillInFeedback();

    server.Answer(500);
    // The key is never sent in clear: a plain web host other than this machine is refused.
    for (const std::string& host :
         {std::string("http://example.org"), std::string("http://127.0.0.1:1"), server.Url()}) {
        // The three hosts fail in different ways: refused before sending, nobody listening, and an
        // answer of 500. After each the form is still up, the text is kept and the cooldown has
        // not begun. Only the refusal is logged as an error.
        LocalSettings::Current().feedbackHost = host;
        SendAndWait();
        EXPECT_TRUE(Shows("Form") && VelmorSDK::Feedback::IsCooldownReady()) << host;
        EXPECT_EQ(Scenes::Find<TextInput>()->GetText(), "Miaow");
    }
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("http://example.org is refused"))));
    server.Answer(200);
    SendAndWait();
    EXPECT_TRUE(Shows("Sent"));
    EXPECT_FALSE(VelmorSDK::Feedback::IsCooldownReady());
    WallClock::Jump(TimeSpan::FromSeconds(60));
    EXPECT_TRUE(VelmorSDK::Feedback::IsCooldownReady());

    // Of the four sends, two reached the server: the one answered with 500 and the one answered
    // with 200. Two presses per send would have made more if the second counted.
    ASSERT_EQ(server.Requests().size(), 2u);
    const LoopbackServer::Request request = server.Requests().back();
    const std::string& token = Settings::Instance().quilletFeedbackToken;
    EXPECT_EQ(request.path, "/feedback/api/create-feedback");
    EXPECT_EQ(request.headers.at("Api-Key"), token);
    EXPECT_THAT(request.body,
                testing::MatchesRegex(
                    R"(\{"game_name":"Mirrowen","game_version":"1.4",.*"no_ads_purchase":"yes","current_level":"0",.*)"
                    R"("payload":\{"header_field":"Something else","details_field":"Miaow"\}\})"));
    // Debug logging was switched on at the top, so this covers the more talkative mode: the token
    // travels in the header but must not appear in a log line.
    EXPECT_THAT(Logged(), Each(Not(HasSubstr(token))));
}

TEST_F(ScreensTest, WithoutAHostFeedbackStaysOnThisMachineAndWithoutATokenItIsNotSent) {
    StartSdk();
    FillInFeedback();
    // The token is taken out and kept, so the same filled-in form can be sent again once it is
    // restored. The single record shows that the first attempt wrote nothing.
    const std::string token = std::exchange(Settings::Instance().quilletFeedbackToken, "");
    SendAndWait();
    EXPECT_FALSE(Shows("Sent"));

    Settings::Instance().quilletFeedbackToken = token;
    SendAndWait();
    EXPECT_TRUE(Shows("Sent"));
    ASSERT_EQ(Records("feedback.jsonl").size(), 1u);
    EXPECT_THAT(Records("feedback.jsonl")[0].ToString(), testing::AllOf(HasSubstr("Miaow"), Not(HasSubstr(token))));
}

TEST_F(ScreensTest, OnlySecureAddressesAreOpened) {
    for (const char* url : {"http://example.org", "file:///etc/passwd", "https:", " "})
        VelmorSDKBehaviour::OpenURL(url);
    VelmorSDK::Compliance::OpenPrivacyPolicyURL();
    // The one record is the privacy policy. The plain web address, the file path, the scheme
    // without a host and the blank were all turned away.
    EXPECT_EQ(Records("opened.jsonl").size(), 1u);
}

}
