/*
 * Keeps graded events in memory and mirrors new ones to a file. Both a logged event and a restored
 * line go through AddTrackingEvent, which finds the table row and stores the graded entry. Logging
 * then also raises OnMismatchFound if needed and writes the line, while restoring does neither.
 */
#include "framework/Tracking/Query/QueryDataStorage.h"

#include "engine/Core/Log.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Text/Text.h"
#include "framework/Tracking/Query/CustomGameEventSerializer.h"

namespace Velmor::Tracking {

using namespace Engine;

// Members are initialised in the order they are declared, so _fileName copies the name before
// _streamWriter moves it away.
QueryDataStorage::QueryDataStorage(const TrackingConfig& config, std::string fileName)
    : _config(config), _fileName(fileName), _streamWriter(std::move(fileName)) {}

std::vector<CustomGameEvent> QueryDataStorage::Events() const {
    std::vector<CustomGameEvent> events;
    for (const QueryDataEntry& entry : _queryDataEntries) events.push_back(entry.Event);
    return events;
}

const TrackingConfigData* QueryDataStorage::TryGetEventData(std::string_view eventId) const {
    const TrackingConfigData* row = FindRow(eventId);
    if (!row) Log::Error("[Tracking] Failed to query event. Unknown Event ID: {}", eventId);
    return row;
}

// Unlike TryGetEventData it logs nothing, so an event without a row is stored quietly and counts
// as valid.
const TrackingConfigData* QueryDataStorage::FindRow(std::string_view eventId) const {
    for (const TrackingConfigData& row : _config->Data())
        if (row.Id.Value == eventId) return &row;
    return nullptr;
}

// The returned reference lasts until the next event is added, since the vector may then move its
// entries.
const QueryDataEntry& QueryDataStorage::AddTrackingEvent(const CustomGameEvent& event) {
    return _queryDataEntries.emplace_back(event, FindRow(event.FullId()));
}

void QueryDataStorage::LogEvent(const CustomGameEvent& event) {
    // The grade is copied out, so nothing here depends on the entry should a handler log another
    // event.
    const ETrackingValidity validity = AddTrackingEvent(event).Validity;
    if (validity != ETrackingValidity::Valid) OnMismatchFound(validity);
    _streamWriter.Write(CustomGameEventSerializer::Serialize(event));
}

void QueryDataStorage::RestoreFromDisk() {
    try {
        const std::string path = DataFolder::Path() / _fileName;
        const std::optional<std::string> text = Files::Read(path);
        if (!text) return Log::Warning("[Tracking] No query data file found at {}. Starting with empty storage.", path);
        if (RestoreLines(*text)) Log::Info("[Tracking] Successfully restored {} events from {}.", EventCount(), path);
        // A line that was cut off must not swallow the marker that follows.
        if (!text->empty() && !text->ends_with('\n')) Files::Append(path, "\n");
    } catch (const FileError& error) {
        ReportRestoreFailure(error);
    }
}

bool QueryDataStorage::RestoreLines(std::string_view text) {
    std::vector<std::string> lines = Text::Split(text, '\n');
    if (lines.back().empty()) lines.pop_back();

    bool isWhole = true;
    for (const std::string& line : lines) {
        try {
            // Lines with this prefix are the writer's start and stop markers, not events.
            if (!line.starts_with("//")) AddTrackingEvent(CustomGameEventSerializer::Deserialize(line));
        } catch (const DataError& error) {
            // The exchange lets the first bad line alone be reported; the lines after it are still
            // read.
            if (std::exchange(isWhole, false)) ReportRestoreFailure(error);
        }
    }
    return isWhole;
}

void QueryDataStorage::ReportRestoreFailure(const std::exception& error) const {
    Log::Error("[Tracking] Failed to restore query data from {}: {}", _fileName, error.what());
}

}
