/*
 * Keeps settings in memory as a map of JSON values, loaded on first use once a data folder is
 * open. Changes mark the map unsaved and schedule a flush, which `FlushIfDue` carries out when its
 * time has come. A flush writes the whole map, so each path that changes or writes it loads the
 * stored values first.
 */
#include "engine/Core/Storage/StoredSettings.h"

#include "engine/Core/Log.h"
#include "engine/Core/Objects/Global.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Text/Text.h"
#include "engine/Core/Time/Time.h"

#include <map>

namespace Engine {

namespace {

constexpr std::string_view SettingsFile = "settings.json";
constexpr double SettingsFlushDelay = 0.5;

struct SettingsState {
    std::map<std::string, Json, std::less<>> values;
    bool isLoaded = false;
    bool isUnsaved = false;
    std::optional<double> flushTime; ///< None after a write that failed, so that it is not tried in every frame.
};

Global<SettingsState> settingsState;

bool IsTooLong(std::string_view key, const Json& value) {
    // A string is measured by its own text, anything else by its JSON text. A length equal to the
    // limit is still accepted.
    const size_t length = value.IsString() ? value.AsString().size() : value.ToString().size();
    if (length <= StoredSettings::LongestValue) return false;
    Log::Error("The setting {} is refused: it is {} bytes long, more than {}.", key, length,
               StoredSettings::LongestValue);
    return true;
}

SettingsState& LoadedSettings() {
    SettingsState& state = *settingsState;
    // Without a folder `isLoaded` stays false, so settings work in memory and the file is read at
    // the first use after opening.
    if (state.isLoaded || !DataFolder::IsOpen()) return state;

    state.isLoaded = true;
    if (std::optional<Json> stored = DataFolder::ReadJson(SettingsFile))
        for (auto& [key, value] : stored->Members()) {
            if (IsTooLong(key, value)) continue;
            // `try_emplace` leaves existing keys alone, so a value set before the folder was
            // opened wins over the stored one.
            state.values.try_emplace(key, std::move(value));
        }
    return state;
}

const Json* FindSetting(std::string_view key) {
    const auto& values = LoadedSettings().values;
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

void NoteSettingsChanged() {
    settingsState->isUnsaved = true;
    // The delay runs from the first unsaved change and later ones do not extend it: changes at
    // 10.0, 10.2 and 10.4 seconds are all flushed at 10.5.
    if (!settingsState->flushTime) settingsState->flushTime = Time::RealNow() + SettingsFlushDelay;
}

}

int StoredSettings::GetInt(std::string_view key, int fallback) {
    const Json* value = FindSetting(key);
    // The fallback covers a missing key, a value that is no number, and a number whose text does
    // not parse as an int.
    return value && value->IsNumber() ? Text::ParseInt(value->AsString()).value_or(fallback) : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) {
    const Json* value = FindSetting(key);
    return value && value->IsNumber() ? Text::ParseFloat(value->AsString()).value_or(fallback) : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
    const Json* value = FindSetting(key);
    return value && value->IsString() ? value->AsString() : std::string(fallback);
}

std::optional<Json> StoredSettings::Find(std::string_view key) {
    const Json* value = FindSetting(key);
    return value ? std::optional(*value) : std::nullopt;
}

void StoredSettings::Set(std::string_view key, Json value, NotFromScreen) {
    if (IsTooLong(key, value)) return;
    // Compared as text, because going from 1.0 to 1 changes the type.
    if (const Json* old = FindSetting(key); old && old->ToString() == value.ToString()) return;
    // Direct access is enough here, because `FindSetting` above has already loaded the stored
    // values.
    settingsState->values.insert_or_assign(std::string(key), std::move(value));
    NoteSettingsChanged();
}

bool StoredSettings::Has(std::string_view key) {
    return FindSetting(key);
}

void StoredSettings::Remove(std::string_view key, NotFromScreen) {
    if (LoadedSettings().values.erase(std::string(key))) NoteSettingsChanged();
}

void StoredSettings::Clear(NotFromScreen) {
    LoadedSettings().values.clear();
    NoteSettingsChanged();
}

void StoredSettings::Flush(NotFromScreen) {
    SettingsState& state = LoadedSettings();
    state.flushTime.reset();
    if (!state.isUnsaved) return;

    std::vector<Json::Member> members;
    for (const auto& [key, value] : state.values) members.push_back({key, value});
    // A failed write leaves the map unsaved with no time set, so the next attempt comes from a
    // direct `Flush` or after another change.
    state.isUnsaved = !DataFolder::WriteJson(SettingsFile, Json::Map(std::move(members)));
}

void StoredSettings::FlushIfDue() {
    if (settingsState->flushTime && Time::RealNow() >= *settingsState->flushTime) Flush();
}

}
