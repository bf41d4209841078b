/*
 * Looks for a tracking event among the log lines since the game last started, and lists the ids it
 * found.
 */
#include "engine/Core/Text/Text.h"
#include "framework/Tracking/Events/EventId.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;
using Velmor::Tracking::EventId;

namespace {

const ConditionWord TrackedWord("tracked ID", [](Arguments& arguments) -> Condition {
    const std::string word = arguments.Word();
    const EventId id(word);
    if (id == EventId::None) throw DataError(fmt::format("\"{}\" is not an event id", word));

    return [id](const Playthrough& game) -> Finding {
        constexpr std::string_view Prefix = "[info] [TRACK] ";
        std::vector<std::string> tracked;
        // The id runs from the prefix to the first colon or bar: in "[info] [TRACK] QM00047: x"
        // the prefix takes 15 characters and the colon is at 22, which leaves 7.
        for (const std::string& line : game.Logged())
            if (line.starts_with(Prefix))
                tracked.push_back(line.substr(Prefix.size(), line.find_first_of(":|") - Prefix.size()));
        return {std::ranges::count(tracked, id.FullId()) != 0, "tracked: " + Text::Join(tracked, ", ")};
    };
});

}

}
