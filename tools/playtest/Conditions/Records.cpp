#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Text/Text.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

const ConditionWord LogWord("log TEXT", [](Arguments& arguments) -> Condition {
    return [text = arguments.Word()](const Playthrough& game) -> Finding {
        for (const std::string& line : game.Logged())
            if (Text::Contains(line, text)) return {true, "the log has: " + line};
        return {false, fmt::format("none of the log's {} lines has it", game.Logged().size())};
    };
});

const ConditionWord SettingWord("setting KEY VALUE", [](Arguments& arguments) -> Condition {
    const std::string key = arguments.Word();
    return [key, expected = arguments.Scalar()](const Playthrough&) -> Finding {
        const std::optional<Json> value = StoredSettings::Find(key);
        return {value == expected, fmt::format("{} is {}", key, value ? value->ToString() : "not set")};
    };
});

}

}
