/*
 * Grades a recorded event against its table row once, on construction; later questions about the
 * grade are answered from the mismatches kept then.
 */
#include "framework/Tracking/Query/QueryDataEntry.h"

#include <algorithm>

namespace Velmor::Tracking {

QueryDataEntry::QueryDataEntry(CustomGameEvent event, const TrackingConfigData* row)
    : Event(std::move(event)), _row(row) {
    if (row) Mismatches = row->Mismatches(Event);
    if (Mismatches.empty()) return;

    // Takes the lowest enum value as the worst grade, and the first of equals.
    Mismatch = *std::ranges::min_element(Mismatches, {}, &TrackingConfigFieldValidity::Validity);
    // Reading row needs no null check: without one, Mismatches stayed empty and the constructor
    // has returned.
    const bool isSignedOff = Mismatch.Validity == ETrackingValidity::Indecisive && row->QAPass == EQAPass::Ok;
    Validity = isSignedOff ? ETrackingValidity::Valid : Mismatch.Validity;
}

ETrackingValidity QueryDataEntry::GetFieldValidity(const TrackingConfigField& field) const {
    for (const TrackingConfigFieldValidity& mismatch : Mismatches)
        if (field.IsTracked && mismatch.Field.Key == field.Key) return mismatch.Validity;
    return ETrackingValidity::Valid;
}

}
