/*
 * Starts the built program as a separate process and judges it from outside, by its exit code, its
 * error output and its log file. A virtual display plays the window system, and the data home
 * points into a temporary folder, so each test has its own log. The tests wait for a window or a
 * line in the log before they act, because the program runs at its own pace.
 */
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Text/Text.h"
#include "tests/Support/ScopedVariable.h"
#include "tests/app/VirtualDisplay.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>

namespace Engine {

using testing::HasSubstr;

/// The real program, in a real window.
class ProgramTest : public testing::Test {
protected:
    static Process Start(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), Files::ProgramFolder() / "mirrowen");
        return Process(std::move(arguments));
    }

    static void ExpectRefusal(std::vector<std::string> arguments, std::string_view reason) {
        Process game = Start(std::move(arguments));
        EXPECT_GT(game.Wait(), 0);
        // The text ends in a line break, so splitting it gives the message and an empty string.
        // Any further line would make a third element and fail.
        EXPECT_THAT(Text::Split(game.Errors(), '\n'), testing::ElementsAre(HasSubstr(reason), ""));
    }

    // A log that does not exist yet reads as empty, so AwaitLog can begin to look before the
    // program has made one.
    std::string LogFile() const { return Files::Read(data / "mirrowen/mirrowen.log").value_or(""); }
    bool AwaitLog(std::string_view text) const {
        return Eventually([&] { return Text::Contains(LogFile(), text); });
    }

    TemporaryFolder data;
    // Takes its value from the folder, so it has to be declared after it.
    ScopedVariable dataHome{"XDG_DATA_HOME", data.Path()};
};

TEST_F(ProgramTest, QuitsCleanlyWhenClosedInterruptedOrTerminated) {
    // Zero is no signal here: it stands for closing the window.
    for (const int signal : {0, SIGINT, SIGTERM}) {
        VirtualDisplay display;
        Process game = Start({});
        ASSERT_TRUE(display.AwaitWindow()) << game.Errors();

        signal ? game.Signal(signal) : display.Close();

        EXPECT_EQ(game.Wait(), 0) << signal;
        EXPECT_EQ(game.Errors(), "");
        EXPECT_THAT(LogFile(), testing::AllOf(HasSubstr("a window of 405x720"), HasSubstr("Quit after")));
    }
}

TEST_F(ProgramTest, AMachineWithoutASoundCardIsNothingToSayOnTheTerminal) {
    // The only way out that the sound device is given leads to no card.
    const ScopedVariable drivers{"SDL_AUDIODRIVER", "alsa"};
    const ScopedVariable card{"ALSA_CONFIG_PATH", (data / "no-card.conf").string()};
    // An empty configuration describes no card. It has to be there before the program starts.
    Files::Replace(data / "no-card.conf", "");
    VirtualDisplay display;
    Process game = Start({});
    ASSERT_TRUE(display.AwaitWindow()) << game.Errors();
    // Time to look for a card and give up.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    display.Close();
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(game.Errors(), "");
}

TEST_F(ProgramTest, PausesWhileMinimisedAndCanQuitFromThere) {
    VirtualDisplay display;
    Process game = Start({"--size", "270x480"});
    ASSERT_TRUE(AwaitLog("a window of 270x480") && display.AwaitWindow()) << game.Errors();

    display.SetMinimised(true);
    ASSERT_TRUE(AwaitLog("Paused."));
    display.SetMinimised(false);
    ASSERT_TRUE(AwaitLog("Resumed."));
    display.SetMinimised(true);
    // The log already holds a "Paused." from the first time, so AwaitLog would return at once. The
    // last pause has to come after the last resume.
    ASSERT_TRUE(Eventually([&] { return LogFile().rfind("Paused.") > LogFile().rfind("Resumed."); }));

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
}

TEST_F(ProgramTest, RefusesBadInputInOneLine) {
    // Without a display the last call below is refused for that reason. The calls before it must
    // name their own fault first, so arguments and data folder are checked before the display.
    const ScopedVariable display("DISPLAY", std::nullopt);
    const ScopedVariable otherDisplay("WAYLAND_DISPLAY", std::nullopt);
    const ScopedVariable driver("SDL_VIDEODRIVER", std::nullopt);
    // A plain file, so no folder can be made below it.
    Files::Replace(data / "file", "");

    ExpectRefusal({"--fly"}, "--fly");
    ExpectRefusal({"--size", "540"}, "as in 540x960");
    // Has the right form, but a width of zero is refused like a missing height.
    ExpectRefusal({"--size", "0x960"}, "as in 540x960");
    ExpectRefusal({"--data-dir", data / "file/below"}, "Cannot make the data folder");
    ExpectRefusal({}, "There is no display");
}

TEST_F(ProgramTest, RefusesASecondGameWithoutTouchingTheFirstOnesLog) {
    VirtualDisplay display;
    Process first = Start({});
    ASSERT_TRUE(AwaitLog("Opened a window")) << first.Errors();

    // Both processes get the same data home, and the first still runs while the second tries to
    // start.
    ExpectRefusal({}, "Another game is already using");
    EXPECT_THAT(LogFile(), HasSubstr("Opened a window"));
}

TEST_F(ProgramTest, PlaysOnInAFolderThatCannotBeWritten) {
    VirtualDisplay display;
    // Not even root can make a file here.
    Process game = Start({"--data-dir", "/proc/self"});
    ASSERT_TRUE(display.AwaitWindow()) << game.Errors();
    display.Close();

    EXPECT_EQ(game.Wait(), 0);
    // The complaint goes to the terminal, and the exit code is still zero: a folder that cannot be
    // written is reported but does not stop the game.
    EXPECT_THAT(game.Errors(), HasSubstr("Cannot write"));
}

}
