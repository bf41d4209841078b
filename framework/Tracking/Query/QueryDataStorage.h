#pragma once

#include "engine/Core/Objects/Event.h"
#include "framework/Tracking/Query/ITrackingQueryStorage.h"
#include "framework/Tracking/Query/QueryDataEntry.h"
#include "framework/Tracking/Query/TrackingStreamWriter.h"

namespace Velmor::Tracking {

/// Holds and grades the recorded events, and keeps them in a file of the data folder. It only grows.
class QueryDataStorage final : public Engine::Object, public ITrackingQueryStorage {
public:
    QueryDataStorage(const TrackingConfig& config, std::string fileName);

    /// For each new event that is not valid; not for restored ones.
    Engine::Event<ETrackingValidity> OnMismatchFound;

    const std::vector<QueryDataEntry>& QueryEvents() const { return _queryDataEntries; }
    std::vector<CustomGameEvent> Events() const override;
    int EventCount() const override { return static_cast<int>(_queryDataEntries.size()); }
    std::span<const TrackingConfigData> ConfiguredEvents() const override { return _config->Data(); }
    const TrackingConfigData* TryGetEventData(std::string_view eventId) const override;

    /// While the file stream is stopped, the event is only kept in memory.
    void LogEvent(const CustomGameEvent& event);
    /// Adds the events of the file. A line that cannot be read is reported and passed over.
    void RestoreFromDisk();
    void StartFileStream() { _streamWriter.Start(); }
    void StopFileStream() { _streamWriter.Stop(); }

private:
    const TrackingConfigData* FindRow(std::string_view eventId) const;
    const QueryDataEntry& AddTrackingEvent(const CustomGameEvent& event);
    /// False when a line had to be passed over.
    bool RestoreLines(std::string_view text);
    void ReportRestoreFailure(const std::exception& error) const;

    Engine::Ref<const TrackingConfig> _config;
    std::string _fileName;
    TrackingStreamWriter _streamWriter;
    std::vector<QueryDataEntry> _queryDataEntries;
};

}
