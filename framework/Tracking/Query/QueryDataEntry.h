#pragma once

#include "framework/Tracking/Config/TrackingConfigData.h"

namespace Velmor::Tracking {

/// A recorded event with its grade.
struct QueryDataEntry {
    /// An event without a row is valid. The row must outlive the entry.
    QueryDataEntry(CustomGameEvent event, const TrackingConfigData* row);

    /// Its row, or `TrackingConfigData::Default`.
    const TrackingConfigData& Config() const { return _row ? *_row : TrackingConfigData::Default(); }
    /// The grade of one cell, whether or not the row is signed off.
    ETrackingValidity GetFieldValidity(const TrackingConfigField& field) const;
    std::vector<FieldText> GetFieldIterator() const { return Config().GetFieldIterator(Event); }

    CustomGameEvent Event;
    ETrackingValidity Validity = ETrackingValidity::Valid;
    std::vector<TrackingConfigFieldValidity> Mismatches;
    TrackingConfigFieldValidity Mismatch; ///< The first of the worst.

private:
    const TrackingConfigData* _row;
};

}
