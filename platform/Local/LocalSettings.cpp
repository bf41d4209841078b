#include "platform/Local/LocalSettings.h"

#include "engine/Core/Log.h"
#include "engine/Core/Storage/DataFolder.h"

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
        return {};
    }
}

}

void LocalSettings::Describe(TypeBuilder<LocalSettings>& type) {
    type.Field("answers", &LocalSettings::answers).Field("slowSeconds", &LocalSettings::slowSeconds);
}

LocalSettings& LocalSettings::Current() {
    if (!*currentLocalSettings) *currentLocalSettings = ReadLocalSettings();
    return **currentLocalSettings;
}

}
