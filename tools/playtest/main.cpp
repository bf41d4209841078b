/*
 * Plays one script against the game and turns the outcome into an exit status: 0 for a run that
 * held, 1 for one that failed, 2 for a command line or script that cannot be read. `main` fills a
 * `CommandLine`, and `Play` checks it, reads the script and only then starts the game. Failures
 * travel up to `main` as exceptions, while a kill that nothing followed ends the process by
 * signal.
 */
#include "app/Mirrowen.h"
#include "engine/Core/Storage/TemporaryFolder.h"
#include "engine/Core/Text/Text.h"
#include "tools/playtest/Script.h"

#include <CLI/CLI.hpp>

#include <csignal>

namespace Playtest {

using namespace Engine;

namespace {

constexpr int Failed = 1;
constexpr int Unreadable = 2;

struct CommandLine {
    std::filesystem::path script;
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    std::string now = "2026-06-15T12:00:00Z";
    std::string size = "540x960";
    bool isDevelopment = false;
    bool hasWindow = false;
    bool echoesLog = false;
};

void AddOptions(CLI::App& parser, CommandLine& line) {
    // Has to come before the options, which inherit it as they are added. It makes the help show
    // the initial values of `CommandLine` as the defaults.
    parser.option_defaults()->always_capture_default();
    parser.add_option("SCRIPT", line.script, "The script; - is the standard input")->type_name("")->required();
    parser.add_option("--data-dir", line.dataFolder, "The data folder, by default a temporary one")->type_name("DIR");
    parser.add_option("--seed", line.seed, "The seed of all chance")->type_name("N");
    parser.add_option("--now", line.now, "The wall clock at the start, in UTC")->type_name("TIME");
    parser.add_option("--size", line.size, "The screen's size")->type_name("WxH");
    parser.add_flag("--development", line.isDevelopment, "Play as a development build");
    parser.add_flag("--window", line.hasWindow, "Show the run, at real speed");
    parser.add_flag("--log", line.echoesLog, "Copy the game's log to the standard error");
    parser.footer(fmt::format("Steps:\n  {}\n\nConditions:\n  {}", Text::Join(StepWord::Usages(), "\n  "),
                              Text::Join(ConditionWord::Usages(), "\n  ")));
}

std::optional<DateTime> ParseUtc(std::string_view text) {
    const std::optional<DateTime> time = DateTime::ParseRoundTrip(text);
    if (!time) return std::nullopt;
    // A local time is shifted to UTC; any other keeps its digits and is merely labelled, so the
    // result doesn't depend on the machine's zone.
    return time->Kind() == EDateTimeKind::Local ? time->ToUtc() : time->WithKind(EDateTimeKind::Utc);
}

AppOptions OptionsFor(const CommandLine& line) {
    AppOptions options = Mirrowen::Options();
    options.info.isDevelopmentBuild = line.isDevelopment;
    options.dataFolder = line.dataFolder;
    options.hasWindow = line.hasWindow;
    options.seed = line.seed;

    options.size = Mirrowen::ParseSize(line.size);
    // Parsing is over by now, but `ValidationError` is a `ParseError`, so `main` still answers
    // with the hint at --help and status 2.
    if (!options.size) throw CLI::ValidationError("--size takes a width and a height, as in 540x960");
    options.utcStart = ParseUtc(line.now);
    if (!options.utcStart) throw CLI::ValidationError("--now takes a time, as in 2026-06-15T12:00:00Z");
    return options;
}

void Play(const CommandLine& line) {
    AppOptions options = OptionsFor(line);
    const Script script = Script::Read(line.script);

    // Declared before `game` and so destroyed after it: the folder must outlast the game that
    // writes there. It stays empty when --data-dir names a folder.
    std::optional<TemporaryFolder> temporary;
    if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().Path();
    Playthrough game(std::move(options), line.echoesLog);
    try {
        script.Run(game);
        game.Quit();
    } catch (const Killed&) {
        // And no restart followed.
    } catch (const StepFailure& failure) {
        throw ScriptFailure(
            fmt::format("{}: on quitting after the last line, {}", line.script.string(), failure.what()));
    }
    // A kill that nothing started again after ends the run too, as it ended the game.
    if (game.IsKilled()) std::raise(SIGKILL);
}

int Report(std::string_view message, int status) {
    fmt::print(stderr, "{}\n", message);
    return status;
}

}

}

int main(int count, char** arguments) {
    using namespace Playtest;

    CommandLine line;
    CLI::App parser("Plays the game from a script. docs/playtest.md explains the words.", "playtest");
    AddOptions(parser, line);
    try {
        parser.parse(count, arguments);
        Play(line);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // `Success` derives from `ParseError`, so it must be caught first, or --help would be
        // reported as an error.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        return Report(fmt::format("playtest: {} (see --help).", error.what()), Unreadable);
    } catch (const ScriptError& error) {
        return Report(error.what(), Unreadable);
    } catch (const std::exception& error) {
        return Report(error.what(), Failed);
    }
}
