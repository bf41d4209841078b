/*
 * Does what the phone around the game would do: stored settings, pauses, links, the clock and a
 * restart. Links and clock jumps reach a running game at once; before the start they are kept in
 * `NextStart` for it to begin with.
 */
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Text/Text.h"
#include "engine/Core/Time/WallClock.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

/// Such as "+26h" or "-90s".
TimeSpan ReadClockJump(Arguments& arguments) {
    static const std::map<char, double> SecondsByUnit{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string word = arguments.Word();
    // The last character is the unit and all before it the count: "+26h" is 26 × 3600 = 93600
    // seconds, and "-90s" goes back 90. A count that does not parse or an unknown unit fails while
    // the script is read, before any step runs.
    const std::optional<double> count = Text::ParseDouble(word.substr(0, word.size() - 1));
    if (!count || !SecondsByUnit.contains(word.back())) throw DataError(fmt::format("\"{}\" is not a time", word));
    return TimeSpan::FromSeconds(*count * SecondsByUnit.at(word.back()));
}

const StepWord SetWord("set KEY VALUE", [](Arguments& arguments) -> Step {
    const std::string key = arguments.Word();
    return [key, value = arguments.Scalar()](Playthrough& game) {
        game.ChangeData([&] { StoredSettings::Set(key, value); });
    };
});

// The pause outlasts the step, until a later one such as `resume` lifts it.
const StepWord PauseWord("pause", [](Arguments&) -> Step { return [](Playthrough& game) { game.SetPaused(true); }; });

const StepWord ResumeWord("resume",
                          [](Arguments&) -> Step { return [](Playthrough& game) { game.SetPaused(false); }; });

const StepWord LinkWord("link URL", [](Arguments& arguments) -> Step {
    return [url = arguments.Word()](Playthrough& game) {
        if (game.IsStarted())
            Application::OnLink.Notify(url);
        else
            game.NextStart().info.startLink = url;
    };
});

const StepWord ClockWord("clock +N(s|m|h|d)", [](Arguments& arguments) -> Step {
    return [jump = ReadClockJump(arguments)](Playthrough& game) {
        // Jumps before the start add up: "+1h" and then "+1d" start the game 25 hours on.
        if (game.IsStarted())
            WallClock::Jump(jump);
        else
            game.NextStart().utcStart = *game.NextStart().utcStart + jump;
    };
});

const StepWord RestartWord("restart", [](Arguments&) -> Step {
    return [](Playthrough& game) {
        // Makes sure that there is a game to quit when the script has not started one yet.
        game.Start();
        game.Quit();
        game.Start();
    };
});

}

}
