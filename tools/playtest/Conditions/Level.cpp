/*
 * Tells how the latest level stands, from two sources: the game's log for how it ended, and
 * IsLevelRunning for whether it is being played. The outcome is parsed as the script is read, so a
 * wrong word is refused there; the log is searched anew each time the condition is asked.
 */
#include "engine/Core/Types/Enum.h"
#include "game/Game/LevelManagement/ChallengeLevelController.h"
#include "tools/playtest/Levels.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

enum class ELevelOutcome { Running, Won, Lost };
ENGINE_ENUM(ELevelOutcome, Running, Won, Lost);

/// How the last level that loaded has ended, as its tracked events tell, or for a challenge the controller's log:
/// loaded, won or lost.
std::string_view LastLevelEvent(const Playthrough& game) {
    using Ostrand::Game::ChallengeLevelController;
    constexpr std::string_view Prefix = "[info] ";
    constexpr std::array<std::pair<std::string_view, std::string_view>, 6> Events{
        {{"[TRACK] QM00047", "loaded"},
         {"[TRACK] QM00049", "won"},
         {"[TRACK] QM00154", "lost"},
         {"[TRACK] QM00106", "loaded"},
         {ChallengeLevelController::LogLine_Won, "won"},
         {ChallengeLevelController::LogLine_Lost, "lost"}}};
    std::string_view last = "none loaded";
    // The whole log is read because the latest event counts: after a "won" and then a "loaded",
    // the answer is "loaded", and `level won` no longer holds.
    for (const std::string& line : game.Logged()) {
        // Lines of other levels, such as errors, are passed over even if they quote an event.
        if (!line.starts_with(Prefix)) continue;
        for (const auto& [id, meaning] : Events)
            if (std::string_view(line).substr(Prefix.size()).starts_with(id)) last = meaning;
    }
    return last;
}

const ConditionWord LevelStateWord("level running|won|lost", [](Arguments& arguments) -> Condition {
    const std::optional<ELevelOutcome> outcome = ParseEnum<ELevelOutcome>(arguments.Word());
    if (!outcome) throw DataError("a level is running, won or lost");
    return [outcome](const Playthrough& game) -> Finding {
        const std::string_view last = LastLevelEvent(game);
        const std::string seen = fmt::format("the last level is {}, and {} taking input", last,
                                             IsLevelRunning() ? "the cat is" : "nothing is");
        switch (*outcome) {
        // Running does not go by the log: a level that is loaded but takes no input is not
        // running.
        case ELevelOutcome::Running: return {IsLevelRunning(), seen};
        case ELevelOutcome::Won: return {last == "won", seen};
        case ELevelOutcome::Lost: return {last == "lost", seen};
        }
        return {};
    };
});

}

}
