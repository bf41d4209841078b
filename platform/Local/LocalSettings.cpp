/*
 * Loads the settings that steer the local services and keeps one shared copy in memory. Current
 * reads the file on first use and hands out a reference, so a change made through it is seen by
 * every later reader. Only StoreAnswer writes back to the file.
 */
#include "platform/Local/LocalSettings.h"

#include "engine/Core/Log.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Text/Text.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr std::string_view LocalSettingsFile = "services/settings.json";

Global<std::optional<LocalSettings>> currentLocalSettings;

LocalSettings ReadLocalSettings() {
    try {
        LocalSettings settings;
        ReadValue(settings, DataFolder::ReadJson(LocalSettingsFile).value_or(Json()));
        return settings;
    } catch (const DataError& error) {
        Log::Warning("{} is not used: {}", LocalSettingsFile, error.what());
        // Starts again from the defaults, so that fields read before the error do not remain half
        // applied.
        return {};
    }
}

}

void LocalSettings::Describe(TypeBuilder<LocalSettings>& type) {
    type.Field("answers", &LocalSettings::answers)
        .Field("slowSeconds", &LocalSettings::slowSeconds)
        .Field("testGroup", &LocalSettings::testGroup)
        .Field("network", &LocalSettings::network)
        .Field("advertRevenue", &LocalSettings::advertRevenue)
        .Field("pushMessages", &LocalSettings::pushMessages)
        .Field("feedbackHost", &LocalSettings::feedbackHost)
        .Field("feedbackToken", &LocalSettings::feedbackToken)
        .Field("packSource", &LocalSettings::packSource);
}

void LocalSettings::StoreAnswer(const std::string& service, EAnswer answer) {
    Current().answers[service] = answer;
    Json answers = Json::Map();
    // The whole set is written, including the answers loaded earlier, with the names in lower
    // case: Slow becomes "slow".
    for (const auto& [name, each] : Current().answers) answers.Set(name, Text::ToLower(EnumName(each)));
    // Read afresh so that the other settings in the file keep their values; changes to them in
    // memory are not saved here.
    Json file = DataFolder::ReadJson(LocalSettingsFile).value_or(Json::Map());
    file.Set("answers", std::move(answers));
    DataFolder::WriteJson(LocalSettingsFile, file);
}

LocalSettings& LocalSettings::Current() {
    if (!*currentLocalSettings) *currentLocalSettings = ReadLocalSettings();
    return **currentLocalSettings;
}

}
