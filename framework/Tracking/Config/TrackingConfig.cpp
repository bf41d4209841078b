/*
 * Builds the typed rows of the tracking table from its raw cells and looks them up by event
 * number. Rows stay in table order, and the index maps each number to a position among them.
 */
#include "framework/Tracking/Config/TrackingConfig.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text/Text.h"

namespace Velmor::Tracking {

using namespace Engine;

ENGINE_TYPE(TrackingConfig, Asset);

void TrackingConfig::Describe(TypeBuilder<TrackingConfig>& type) {
    type.Field("gameId", &TrackingConfig::gameId).Field("data", &TrackingConfig::data);
}

// Rebuilds everything, so pointers from TryGetData do not survive a change of the fields.
void TrackingConfig::OnFieldsChanged() {
    _rows.clear();
    _dataIndex.clear();
    _rows.reserve(data.size());
    for (const auto& [name, cells] : data) {
        const EventId id(name);
        if (id == EventId::None || !_dataIndex.emplace(id.id, _rows.size()).second)
            cells.Fail(fmt::format("'{}' needs a number that no other row has.", name));
        _rows.push_back(TrackingConfigData::Read(id, id.Format(EventIdFormat()), cells));
    }
}

std::string TrackingConfig::EventIdFormat() const {
    // A game id of "qm" gives "QM{0:00000}".
    return Text::ToUpper(gameId).append(NumberFormat);
}

const TrackingConfigData* TrackingConfig::TryGetData(EventId id) const {
    // Finds the first id not below the wanted one. With rows 3 and 7, id 5 quietly gives null,
    // while 9 and -1 also log an error.
    const auto position = _dataIndex.lower_bound(id.id);
    if (id.id < 0 || position == _dataIndex.end()) {
        Log::Error("[Tracking] Failed to get TrackingConfigData. ID is out of bounds: {}", id.id);
        return nullptr;
    }
    return position->first == id.id ? &_rows[position->second] : nullptr;
}

}
