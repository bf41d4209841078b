/*
 * Runs the playtest program as a child process on small scripts written to a temporary folder,
 * then checks its exit status and what it printed. A test hands its steps to the fixture's helper,
 * which writes the script, waits for the program to end and returns all three results at once.
 * Between them the tests pin down the exit codes: 0 for success, 1 for a failed step or a logged
 * error, 2 for a script or option that cannot be read, and a negative signal number for a killed
 * run.
 */
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Text/Text.h"
#include "tests/Support/Process.h"
#include "tests/Support/ProjectFolder.h"

#include <gmock/gmock.h>

#include <csignal>

namespace Engine {

using testing::HasSubstr;

class PlaytestTest : public testing::Test {
protected:
    struct Outcome {
        std::optional<int> status;
        std::string output;
        std::string errors;
    };

    /// The script's first line opens the scene, and `steps` follow it.
    Outcome Play(std::string_view scene, std::string_view steps, std::vector<std::string> options = {}) const {
        const std::filesystem::path includes = ProjectFolder() / "tests/tools/playtest/Includes";
        Files::Replace(folder / "test.play",
                       fmt::format("include \"{}/{}.play\"\n{}", includes.string(), scene, steps));
        // The program and its script go in front of the caller's options. A second call in the
        // same test overwrites test.play, which is fine because the earlier run has ended by then.
        options.insert(options.begin(), {Files::ProgramFolder() / "playtest", folder / "test.play"});
        Process tool(std::move(options));
        // Braces evaluate from left to right, so the wait comes before either stream is asked for.
        return {tool.Wait(), tool.Output(), tool.Errors()};
    }

    // GoogleTest builds a new fixture for each test, so scripts, pictures and saved data do not
    // pass from one test to the next.
    TemporaryFolder folder;
};

TEST_F(PlaytestTest, AScriptGivesTheSamePositionsToTheBitWithOrWithoutPictures) {
    const std::string picture = folder / "yard.png";
    const Outcome start = Play("Yard", "where Body");
    const Outcome first = Play("Yard", "wait 1\nwait 2\nwhere Body");
    const Outcome second = Play("Yard", "wait 1\nwait 2\nwhere Body");
    const Outcome pictured = Play("Yard", fmt::format("wait 1\nshot {}\nwait 2\nwhere Body", picture));

    ASSERT_EQ(first.status, 0) << first.errors;
    // Proves that the body moves at all; otherwise the equalities below would hold for a scene at
    // rest.
    EXPECT_NE(first.output, start.output);
    EXPECT_EQ(second.output, first.output);
    EXPECT_EQ(pictured.output, first.output) << pictured.errors;
    EXPECT_THAT(Files::Read(picture).value_or(""), testing::StartsWith("\x89PNG"));
}

TEST_F(PlaytestTest, TheMonkeyFollowsTheSeed) {
    const auto play = [&](std::string seed) { return Play("Form", "monkey 20\nwhere Handle", {"--seed", seed}); };
    const Outcome first = play("1");

    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(play("1").output, first.output);
    EXPECT_NE(play("2").output, first.output);
}

TEST_F(PlaytestTest, AFailedStepExitsWithOneAndSaysWhereAndWhatItSaw) {
    Files::Replace(folder / "inner.play", "wait 0\nspawn Nothing");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"# A remark\n\nexpect setting Lives 3", "test.play:4: expect setting Lives 3: Lives is not set"},
        {"until 0.1 visible Sheet",
         "test.play:2: until 0.1 visible Sheet: after 0.1 s, the screen shows \"Open sheet\""},
        {"tap Open\ntap Open", "test.play:3: tap Open: a tap on Form/Open would land on Form/Sheet"},
        {"include inner.play", "inner.play:2: spawn Nothing: "},
    };

    for (const auto& [steps, message] : cases) {
        // The closing step would print the screen if it were reached, so the empty output below
        // shows that the run stopped at the failure.
        const Outcome outcome = Play("Form", fmt::format("{}\nscreen", steps));
        EXPECT_EQ(outcome.status, 1) << steps;
        EXPECT_THAT(outcome.errors, HasSubstr(message));
        EXPECT_EQ(outcome.output, "");
    }
}

TEST_F(PlaytestTest, AnErrorInTheLogFailsTheRunUnlessItIsAllowed) {
    // Not even root can make a file here.
    const std::vector<std::string> unwritable{"--data-dir", "/proc/self"};
    // Written directly rather than through the helper, which would put the include ahead of the
    // allowance.
    Files::Replace(folder / "allowed.play", "allow \"Cannot write\"\nset Lives 3\nwait 1");

    const Outcome refused = Play("Yard", "set Lives 3\nwait 1", unwritable);
    Process allowed({Files::ProgramFolder() / "playtest", "--data-dir", "/proc/self", folder / "allowed.play"});

    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.errors, HasSubstr("Cannot write"));
    EXPECT_EQ(allowed.Wait(), 0) << allowed.Errors();
}

// A kill as a power cut: what was written whole stays, and nothing after it. The script goes on at its next restart,
// as the game would start again; without one, the run ends with the game.
TEST_F(PlaytestTest, AKillEndsTheRunUnlessARestartFollowsWhichStartsOnWhatTheKillLeft) {
    // The write of Lives 2 is the one that still gets through after kill-after 1, so the file ends
    // with 2 although the script goes on to set 3.
    const std::string_view kill = "set Lives 1\nwait 2\nkill-after 1\nset Lives 2\nwait 2\nset Lives 3\nwait 2\n"
                                  "expect setting Lives 3\n";
    const std::vector<std::string> data{"--data-dir", folder / "data"};

    const Outcome ended = Play("Yard", kill, data);
    EXPECT_EQ(ended.status, -SIGKILL) << ended.errors;
    EXPECT_THAT(Files::Read(folder / "data/settings.json").value_or(""), HasSubstr("\"Lives\": 2"));

    // The steps between the kill and the restart must be skipped: had the old expectation of Lives
    // 3 run after it, the status would be 1. Lives 2 then shows that the new start reads the saved
    // file.
    const Outcome restarted = Play("Yard", fmt::format("{}restart\nexpect setting Lives 2\nwhere Post", kill), data);
    EXPECT_EQ(restarted.status, 0) << restarted.errors;
    EXPECT_THAT(restarted.output, HasSubstr("Post"));
}

TEST_F(PlaytestTest, WhatCannotBeReadExitsWithTwoBeforeAnythingRuns) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"fly", "no step \"fly\""},
        {"until not happy", "no condition \"happy\""},
        {"wait soon", "\"soon\" is not a number (wait SECONDS)"},
        {"tap Open sheet", "quote a text"},
        {"tap 270 480", "fractions"},
        {"type \"Tom", "not closed"},
        {"clock \"\"", "not a time"},
        {"include test.play", "includes itself"},
    };

    for (const auto& [step, message] : cases) {
        // The valid first step would print something, so empty output proves that the whole script
        // is read before its first step runs.
        const Outcome outcome = Play("Yard", fmt::format("where Post\n{}", step));
        EXPECT_EQ(outcome.status, 2) << step;
        EXPECT_THAT(outcome.errors, testing::AllOf(HasSubstr("test.play:"), HasSubstr(message)));
        EXPECT_EQ(outcome.output, "");
    }
    EXPECT_THAT(Play("Yard", "\nfly").errors, HasSubstr("test.play:3: "));
    EXPECT_EQ(Play("Yard", "", {"--now", "noon"}).status, 2);
}

}
