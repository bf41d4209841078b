/*
 * Checks what the game leaves behind outside its scenes: log lines, stored settings, files in the
 * data folder and the clipboard. The words to look for are taken while the script is read, and the
 * record itself is fetched each time the condition is asked. Settings must be equal, while the
 * other three need only contain the text.
 */
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Text/Text.h"
#include "engine/Input/Clipboard.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

const ConditionWord LogWord("log TEXT", [](Arguments& arguments) -> Condition {
    return [text = arguments.Word()](const Playthrough& game) -> Finding {
        // The log starts over with each start of the game, so lines from before a restart are not
        // found.
        for (const std::string& line : game.Logged())
            if (Text::Contains(line, text)) return {true, "the log has: " + line};
        return {false, fmt::format("none of the log's {} lines has it", game.Logged().size())};
    };
});

const ConditionWord SettingWord("setting KEY VALUE", [](Arguments& arguments) -> Condition {
    const std::string key = arguments.Word();
    return [key, expected = arguments.Scalar()](const Playthrough&) -> Finding {
        // A key that is not set gives an empty optional, which equals no expected value, so the
        // condition does not hold.
        const std::optional<Json> value = StoredSettings::Find(key);
        return {value == expected, fmt::format("{} is {}", key, value ? value->ToString() : "not set")};
    };
});

const ConditionWord FileWord("file NAME TEXT", [](Arguments& arguments) -> Condition {
    const std::string name = arguments.Word();
    return [name, text = arguments.Word()](const Playthrough&) -> Finding {
        const std::optional<std::string> held = Files::Read(DataFolder::Path() / name);
        // A file that cannot be found is an answer and not an error, so a script can wait for it
        // to appear.
        if (!held) return {false, name + " is not in the data folder"};
        return {Text::Contains(*held, text), fmt::format("{} holds {} bytes", name, held->size())};
    };
});

const ConditionWord ClipboardWord("clipboard TEXT", [](Arguments& arguments) -> Condition {
    return [text = arguments.Word()](const Playthrough&) -> Finding {
        const std::string held = Clipboard::Get();
        return {Text::Contains(held, text), "the clipboard holds: " + held};
    };
});

}

}
