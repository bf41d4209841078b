/*
 * Runs the whole app and checks the services around the game from the outside: incoming links,
 * notifier badges and sound effects. A link enters either as the start link, set in the options
 * before the app starts, or through Application::OnLink while it runs. Its effect is read from the
 * log and from the OnDeepLink event, which a test can only subscribe to once the app is up. Badges
 * and effects are driven through their static or shared managers and read back from the scene, the
 * stored settings and the audio sources.
 */
#include "engine/App/Application.h"
#include "engine/Content/Content.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Text/Text.h"
#include "framework/Audio/AudioManager.h"
#include "framework/DeepLinks/DeepLinkEvents.h"
#include "framework/DeepLinks/DeepLinkService.h"
#include "framework/Notifiers/NotifierController.h"
#include "tests/app/GameTest.h"

namespace Velmor {

using namespace Engine;
using Notifiers::NotifierController;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr;

namespace {

using AppServicesTest = Mirrowen::GameTest;

TEST_F(AppServicesTest, TheStartLinkIsConsumedAndTracked) {
    // The link has to be in the options before Start, which consumes it. Its query gives the
    // logged values: ft=b becomes Type 'b' and nuo=0 becomes Only New Users: False.
    options.info.startLink = "mirrowenapp://?action=ftue&ft=b&nuo=0";
    Start();

    EXPECT_THAT(Logged(), Contains("FTUE Deep Link received. Type: 'b', Only New Users: False"));
    std::vector<std::string> tracked;
    // The log holds lines of every service, so only those that name the tracking event are kept.
    // ElementsAre then demands exactly two of them in this order, and a link handled twice would
    // fail.
    std::ranges::copy_if(Logged(), std::back_inserter(tracked),
                         [](const std::string& line) { return line.find("deep_link_event") != std::string::npos; });
    EXPECT_THAT(tracked, ElementsAre(AllOf(HasSubstr("00001"), HasSubstr("app_start")),
                                     AllOf(HasSubstr("00003"), HasSubstr("app_start"))));
}

TEST_F(AppServicesTest, EveryReadableLinkIsBroadcastWithItsOutcome) {
    Launch();
    std::string heard;
    DeepLinks::DeepLinkEvents::OnDeepLink.Subscribe(
        this, [&](const DeepLinks::DeepLinkEvent& event) { heard = event.ToString(); });

    // Each pair is a link and the text of its event. In the first, the leading slash, the action
    // and the fragment are left out and a%20b is decoded to "a b". The third shows that the
    // scheme's case and a doubled question mark do no harm; its path is empty, hence the two
    // spaces. An unknown action, an empty token or a foreign host is still broadcast, but as a
    // failure.
    for (const auto& [link, outcome] : std::initializer_list<std::pair<std::string, std::string>>{
             {"https://mirrowen.example/invite/?action=friendreferral&token=a%20b#x", "[Success] invite/ {token=a b}"},
             {"https://mirrowen.example/invite/?action=friendreferral&token=", "[Fail] invite/ {}"},
             {"MirrowenApp://host??ft=a&action=ftue", "[Success]  {ft=a}"},
             {"mirrowenapp:///shop?action=open", "[Fail] shop {}"},
             {"https://elsewhere.example/?action=ftue&ft=a", "[Fail]  {ft=a}"},
         }) {
        // Without this, a link that raises no event would be compared with the outcome of the link
        // before it.
        heard.clear();
        Application::OnLink(link);
        EXPECT_EQ(heard, outcome) << link;
    }
}

// A link without a scheme comes from outside and is no fault of the game's: one warning, and nothing is broadcast.
TEST_F(AppServicesTest, ALinkThatIsNoAddressIsOneWarning) {
    Launch();
    int heard = 0;
    DeepLinks::DeepLinkEvents::OnDeepLink.Subscribe(this, [&](const DeepLinks::DeepLinkEvent&) { ++heard; });

    // In turn: plain text, a path with a query but no scheme, an empty scheme, and a scheme that
    // starts with a digit.
    for (const std::string link :
         {"no link", "invite/?action=friendreferral&token=abc", "://?action=ftue&ft=a", "9app://?action=ftue&ft=a"}) {
        // The log only grows here, so its length before the call marks where this link's own lines
        // begin.
        const size_t before = Logged().size();
        Application::OnLink(link);
        EXPECT_THAT(std::vector(Logged().begin() + static_cast<ptrdiff_t>(before), Logged().end()),
                    ElementsAre("A deep link that is no absolute address is ignored: '" + link + "'"));
    }
    EXPECT_EQ(heard, 0);
}

// A link is outside input: one far too long is refused in one line, at the start and later, so that it fills neither
// the log nor analytics; an empty one says nothing at all.
TEST_F(AppServicesTest, AnOverlongLinkIsRefusedInOneLineAndAnEmptyOneIgnored) {
    const std::string token(200'000, 'a');
    const std::string link = "https://mirrowen.example/invite/?action=friendreferral&token=" + token;
    // Counts log lines that contain the text, not occurrences within a line.
    const auto mentions = [&](std::string_view text) {
        return std::ranges::count_if(Logged(), [&](const std::string& line) { return Text::Contains(line, text); });
    };
    options.info.startLink = link;
    Launch();
    std::vector<std::string> heard;
    DeepLinks::DeepLinkEvents::OnDeepLink.Subscribe(
        this, [&](const DeepLinks::DeepLinkEvent& event) { heard.push_back(event.ToString()); });
    // The long link comes a second time, after the one at the start, which makes the two refusals
    // expected below. The empty and the blank link must add none.
    for (const std::string& later : {link, std::string(), std::string(" \t")}) Application::OnLink(later);

    EXPECT_EQ(mentions("refused"), 2);
    // A refusal may not quote the link at length: even 100 characters of the token count as too
    // much.
    EXPECT_EQ(mentions(token.substr(0, 100)), 0);
    EXPECT_EQ(mentions("deep_link_event"), 0) << "nothing is tracked";
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // The text before the token has 51 characters, so the whole link is exactly MaxLinkLength
    // long. Whoever edits that text must change the 51 too, which the assertion checks.
    const std::string longest = "mirrowenapp:///invite/?action=friendreferral&token=" +
                                std::string(DeepLinks::DeepLinkService::MaxLinkLength - 51, 'b');
    ASSERT_EQ(longest.size(), DeepLinks::DeepLinkService::MaxLinkLength);
    Application::OnLink(longest);
    EXPECT_THAT(heard, ElementsAre(HasSubstr("[Success] invite/"))) << "a link of the longest length is read";
}

TEST_F(AppServicesTest, BadgesFollowTheirCategoryAndOutlastARestart) {
    Launch();
    Entity& button = Spawn("{UINotifierWidget: {category: NEW_TRAILS, notifierVisuals: Dot}, children: [{name: Dot}]}");
    StepFrames();
    // Two notifiers in another category must leave this button's dot off.
    NotifierController::AddNotifier("NEW_SKINS", "a");
    NotifierController::AddNotifier("NEW_SKINS", "b");
    EXPECT_FALSE(button.Child(0).IsActive());
    NotifierController::AddNotifier("NEW_TRAILS", "c");
    EXPECT_TRUE(button.Child(0).IsActive());
    NotifierController::RemoveNotifier("NEW_TRAILS", "c");
    EXPECT_FALSE(button.Child(0).IsActive());
    Quit();

    // A category is stored with its ids in brackets, parted by a bar, and categories are parted by
    // an ampersand. NEW_TRAILS lost its only id but stays as a bare name, which must read back as
    // having no notifiers.
    EXPECT_EQ(StoredSettings::GetString("Core.Notifiers"), "NEW_SKINS(a|b)&NEW_TRAILS");
    Launch();
    EXPECT_EQ(NotifierController::GetNotifierCount("NEW_SKINS"), 2);
    EXPECT_FALSE(NotifierController::HasAnyNotifiers("NEW_TRAILS"));
}

TEST_F(AppServicesTest, EffectsBeyondThePoolAreNotCutOff) {
    Launch();
    const auto playing = [] {
        return std::ranges::count_if(Scenes::FindAll<AudioSource>(),
                                     [](const auto& source) { return source->IsPlaying(); });
    };
    // Other sources, such as music, may be playing already, so the effects are counted against
    // this number.
    const auto before = playing();
    const auto& coin = Content::Load<Audio::SfxDefinition>("Definitions/Audio/Coin");

    // No frame passes between the calls, so all ten effects have to sound at the same time. One
    // StopSfx with the same definition then ends all ten.
    for (int count = 0; count < 10; ++count) Audio::AudioManager::Instance()->PlaySfx(coin);
    EXPECT_EQ(playing(), before + 10);
    Audio::AudioManager::Instance()->StopSfx(coin);
    EXPECT_EQ(playing(), before);
}

}

}
