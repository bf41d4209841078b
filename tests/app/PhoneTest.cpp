/*
 * Starts the game as a release build and reads the files that the local phone services write, to
 * see which reminders, vibrations and crash reports would have reached a real phone. Restart ends
 * the running game and starts another on the same data folder, so settings and service files carry
 * over.
 */
#include "app/Mirrowen.h"
#include "engine/App/Application.h"
#include "engine/Content/Content.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/TemporaryFolder.h"
#include "engine/Core/Time/WallClock.h"
#include "game/Core/Settings/SettingsSystem.h"
#include "platform/IHaptics.h"
#include "platform/Services.h"

#include <gmock/gmock.h>

namespace Ostrand::Core {

using namespace Engine;
using namespace testing;

namespace {

/// What the whole game leaves with the phone's stand-ins.
class PhoneTest : public Test {
protected:
    PhoneTest() { Restart(); }

    void Restart() {
        AppOptions options = Mirrowen::Options();
        options.dataFolder = data.Path();
        options.info.isDevelopmentBuild = false;
        // A fixed start time sets every run to the same moment, so a restart also undoes earlier
        // jumps of the clock.
        options.utcStart = DateTime(2026, 6, 15, 12, 0, 0, EDateTimeKind::Utc);
        // Ends the old game before the next one opens the folder they share.
        game.reset();
        game.emplace(options);
    }

    std::string Received(const std::string& file) const {
        return Files::Read(data / ("services/" + file)).value_or("");
    }

    /// How far ahead each reminder is.
    std::vector<int> ReminderHours() const {
        std::vector<int> hours;
        const Json stored = Json::Parse(Received("notifications.json"));
        for (const Json& reminder : stored.Find("notifications")->Items()) {
            const DateTime due = *DateTime::ParseRoundTrip(reminder.Find("deliveryTime")->AsString());
            // Rounding hides the moments that pass between scheduling and reading. A reminder that
            // is already due gives a negative number.
            hours.push_back(Math::RoundToInt((due - WallClock::UtcNow()).TotalHours()));
        }
        return hours;
    }

    TemporaryFolder data;
    // Declared after the folder and so destroyed before it: the game can still write while it
    // quits.
    std::optional<Application> game;
};

TEST_F(PhoneTest, FourRemindersWaitForAPlayerWhoStaysAway) {
    // The fixture has already started the game once. Four reminders and not eight show that a
    // second start replaces the earlier ones.
    Restart();
    EXPECT_THAT(ReminderHours(), ElementsAre(24, 48, 72, 128));
    EXPECT_THAT(Received("notifications.json"), HasSubstr("The guards are dozing off"));

    WallClock::Jump(TimeSpan::FromHours(30));
    game->SetPaused(true);
    // Pausing leaves the plan as it is: 30 hours on, 24 becomes -6 and 48 becomes 18. Resuming
    // clears the list, and the next pause plans anew from the current time.
    EXPECT_THAT(ReminderHours(), ElementsAre(-6, 18, 42, 98));
    game->SetPaused(false);
    EXPECT_THAT(ReminderHours(), IsEmpty());
    game->SetPaused(true);
    EXPECT_THAT(ReminderHours(), ElementsAre(24, 48, 72, 128));
}

TEST_F(PhoneTest, PlayingPushesTheRemindersBackEveryFiveMinutes) {
    WallClock::Jump(TimeSpan::FromHours(1));
    // Makes game time run faster, so that five minutes take few frames. The two loops stop just
    // before and just after 300 seconds, and only the second finds the hour from the jump made
    // good.
    Time::SetScale(60);
    while (Time::Now() < 298) game->Step();
    EXPECT_THAT(ReminderHours(), ElementsAre(23, 47, 71, 127));
    while (Time::Now() < 302) game->Step();
    EXPECT_THAT(ReminderHours(), ElementsAre(24, 48, 72, 128));
}

TEST_F(PhoneTest, SoundAndVibrationStayOffAfterARestart) {
    // Looks the mixer up at each call, so that after a restart the new game is asked.
    const auto volume = [] { return Content::Load<AudioMixer>("Audio/Mixer").Parameter("masterVolume"); };
    const auto play = [](Platform::EHapticPreset preset) {
        Platform::Services::Get<Platform::IHaptics>().Play(preset);
    };

    SettingsSystem::PauseAudio();
    EXPECT_EQ(volume(), -80);
    SettingsSystem::ResumeAudio();
    EXPECT_EQ(volume(), 0);
    // Leaves a trace while vibration is on. Without it, the missing Failure below could also mean
    // that nothing is ever written.
    play(Platform::EHapticPreset::SoftImpact);

    SettingsSystem::SetAudio(false);
    SettingsSystem::SetHaptic(false);
    Restart();
    EXPECT_EQ(volume(), -80);
    play(Platform::EHapticPreset::Failure);
    EXPECT_THAT(Received("haptics.jsonl"), AllOf(HasSubstr("SoftImpact"), Not(HasSubstr("Failure"))));
}

TEST_F(PhoneTest, ErrorsAndExceptionsReachTheCrashReporterAndWarningsDoNot) {
    Log::Warning("Low on milk");
    Log::Error("Out of milk");
    Log::Exception(std::make_exception_ptr(std::runtime_error("Spilt")), "Kitchen/Jug");

    const std::string reports = Received("crashes.jsonl");
    EXPECT_THAT(reports,
                AllOf(HasSubstr(R"("Error: Out of milk\n")"), HasSubstr(R"("Exception: Spilt\nKitchen/Jug")")));
    // One line per report. The \n inside the texts is an escaped pair of characters, so it does
    // not add to the count.
    EXPECT_EQ(std::ranges::count(reports, '\n'), 2);
}

}

}
