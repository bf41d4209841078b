#pragma once

#include "framework/Tracking/Config/TrackingConfigField.h"
#include "framework/Tracking/Events/CustomGameEvent.h"

namespace Velmor::Tracking {

/// Whether a tester has signed a row off.
enum class EQAPass { None, Ok, Comment };

/// A cell, and what an event has in its place.
struct FieldText {
    const TrackingConfigField& Field;
    std::string Text;
};

/// One row of the tracking table: what an event is, and what it should look like when it is recorded.
struct TrackingConfigData {
    /// Stands for no row: every cell says "INVALID".
    static const TrackingConfigData& Default();
    /// `cells` is a map by column. Absent ones are empty, except that "level" then takes anything and "eventName" is
    /// "game_event". "qaPass" is "ok" or a tester's comment.
    static TrackingConfigData Read(EventId id, std::string fullId, const Engine::Json& cells);

    /// The graded cells that the event does not fit, with their grades.
    std::vector<TrackingConfigFieldValidity> Mismatches(const CustomGameEvent& event) const;
    /// All thirteen cells, each with the event's text; title, description and reason with their own.
    std::vector<FieldText> GetFieldIterator(const CustomGameEvent& event) const;

    int NumericId = 0;
    EQAPass QAPass = EQAPass::None;
    TrackingConfigField Id;
    TrackingConfigField Title;
    TrackingConfigField Description;
    TrackingConfigField Reason;
    TrackingConfigField EventName;
    TrackingConfigField Feature;
    TrackingConfigField Location;
    TrackingConfigField Action;
    TrackingConfigField ActionDetail;
    TrackingConfigField Level;
    TrackingConfigField ItemId;
    TrackingConfigField ItemCount;
    TrackingConfigField TransactionId;
};

}
