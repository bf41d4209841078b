#pragma once

#include "engine/Content/Asset.h"
#include "framework/Tracking/Config/TrackingConfigData.h"

namespace Velmor::Tracking {

/// The tracking table: every event that the game may send. It fills in events that are tracked by id alone, and is
/// what the recorder grades them against.
class TrackingConfig final : public Engine::Asset {
public:
    static constexpr std::string_view NumberFormat = "{0:00000}";

    static void Describe(Engine::TypeBuilder<TrackingConfig>& type);

    const std::string& GameId() const { return gameId; }
    std::string EventIdFormat() const;
    const std::vector<TrackingConfigData>& Data() const { return _rows; }
    /// Null when the id has no row; with an error line if it lies outside the table altogether.
    const TrackingConfigData* TryGetData(EventId id) const;

    void OnFieldsChanged() override;

private:
    std::string gameId = "QM";
    Engine::OrderedMap<std::string, Engine::Json> data; ///< The cells of each row, by its id.
    std::vector<TrackingConfigData> _rows;
    std::map<int, size_t> _dataIndex;
};

}
