// settings.json as the data folder holds it, read back after it has been written again.

#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/TemporaryFolder.h"
#include "engine/Scene/Loop.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace Engine;

namespace {

// The key that the target itself writes. It is left out of the comparison, because its value
// changes to 1 in between.
constexpr std::string_view WrittenKey = "Written";

/// Every setting that the file holds, each as the text of its value.
std::vector<std::pair<std::string, std::string>> ReadAll(const std::vector<std::string>& keys) {
    std::vector<std::pair<std::string, std::string>> settings;
    for (const std::string& key : keys) {
        // The results do not matter here: each getter must cope with a value of another type.
        StoredSettings::GetInt(key);
        StoredSettings::GetFloat(key);
        StoredSettings::GetString(key);
        StoredSettings::GetBool(key);
        const std::optional<Json> value = StoredSettings::Find(key);
        Fuzz::Expect(StoredSettings::Has(key) == value.has_value(), "A setting is there and not there.");
        // A setting that is not there is kept as an empty text, so one that appears or vanishes
        // later shows as a difference.
        settings.emplace_back(key, value ? value->ToString() : "");
    }
    return settings;
}

}

FUZZ_TARGET(StoredSettings) {
    // These two are read even when the input is no JSON map.
    std::vector<std::string> keys = {"", "SelectedTestGroupIndex"};
    if (const std::optional<Json> json = Json::TryParse(input); json && json->IsMap())
        for (const Json::Member& member : json->Members())
            if (member.name != WrittenKey) keys.push_back(member.name);

    TemporaryFolder data;
    Files::Replace(data / "settings.json", input);
    DataFolder::Open(data.Path());
    const auto before = ReadAll(keys);
    // Changing a setting gives `Flush` something to write, so the rest of the file is written
    // again too.
    StoredSettings::SetInt(WrittenKey, 1);
    StoredSettings::Flush();
    // Shut down and opened again, so that the second reading starts from the file.
    Loop::Shutdown();

    DataFolder::Open(data.Path());
    Fuzz::Expect(ReadAll(keys) == before, "The settings changed as they were written again.");
    Loop::Shutdown();
}
