/*
 * Compares one key of the save file with the JSON a script expects, reading the file anew each
 * time, so that progress still held in memory does not count.
 */
#include "engine/Core/Storage/DataFolder.h"
#include "game/Systems/SaveGameSystem/Persistent.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;
using namespace Ostrand::Core;

namespace {

const ConditionWord SavedWord("saved KEY JSON", [](Arguments& arguments) -> Condition {
    const std::string key = arguments.Word();
    // Otherwise a misspelt key would make every "not saved" hold.
    if (!WriteValue(SaveFileData()).Find(key)) throw DataError(fmt::format("the save has no key \"{}\"", key));

    return [key, expected = arguments.Value()](const Playthrough&) -> Finding {
        const std::string text = Persistent::FileToJson(DataFolder::Path() / SaveGameSystem::FileName());
        if (text.empty()) return {false, "nothing is saved"};
        // A key the file lacks gives an empty optional, which differs from any expected value,
        // even a JSON null.
        const std::optional<Json> value = Json::Parse(text).Take(key);
        return {value == expected, fmt::format("{} is {}", key, value ? value->ToString() : "not in the file")};
    };
});

}

}
