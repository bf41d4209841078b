/*
 * Prepares the save file before the game starts, one key for each step. The key is checked when
 * the script is read, the file written when the step runs.
 */
#include "engine/Core/Storage/DataFolder.h"
#include "game/Systems/SaveGameSystem/Persistent.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;
using namespace Ostrand::Core;

namespace {

const StepWord SaveWord("save KEY JSON", [](Arguments& arguments) -> Step {
    const std::string key = arguments.Word();
    // A default save, written as JSON, serves as the list of known keys, so a misspelt one stops
    // the script before its first step.
    if (!WriteValue(SaveFileData()).Find(key)) throw DataError(fmt::format("the save has no key \"{}\"", key));

    return [key, value = arguments.Value()](Playthrough& game) {
        // A running game keeps its own record, and would write it over this one.
        if (game.IsStarted()) throw StepFailure("a save is prepared before the game starts");
        game.ChangeData([&] {
            // Begins with the save as it stands, so that the other keys keep their values.
            Json record = WriteValue(SaveGameSystem::GetReadOnlyData());
            record.Set(key, value);
            Persistent::SaveFile(FromJson<SaveFileData>(record.ToString()),
                                 DataFolder::PathToReplace(SaveGameSystem::FileName()));
        });
    };
});

}

}
