// A tester's search, on its first line, over the recorded events of the lines that follow, as the recorder wrote them.

#include "engine/Core/Text/Text.h"
#include "engine/Scene/Loop.h"
#include "framework/Tracking/Query/CustomGameEventSerializer.h"
#include "framework/Tracking/Query/SearchQuery.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace Engine;
using namespace Velmor::Tracking;

FUZZ_TARGET(TrackingQuery) {
    const std::vector<std::string> lines = Text::Split(input, '\n');
    std::vector<QueryDataEntry> entries;
    for (size_t i = 1; i < lines.size(); ++i) {
        try {
            CustomGameEvent event = CustomGameEventSerializer::Deserialize(lines[i]);
            // The first writing is the measure, not the input line, which may spell the same event
            // differently. Reading it back and writing it again must change nothing.
            const std::string line = CustomGameEventSerializer::Serialize(event);
            Fuzz::Expect(CustomGameEventSerializer::Serialize(CustomGameEventSerializer::Deserialize(line)) == line,
                         "An event changed as it was recorded again.");
            // The event is moved away only after the check has used it. There is no configuration
            // row to grade it by, hence the null.
            entries.emplace_back(std::move(event), nullptr);
        } catch (const DataError&) {
        }
    }
    try {
        // `front` needs at least one line; without one the search is empty.
        const SearchQuery query(lines.empty() ? std::string() : lines.front());
        for (const QueryDataEntry& entry : entries) query.Match(entry);
    } catch (const std::invalid_argument&) {
    }
    Loop::Shutdown();
}
