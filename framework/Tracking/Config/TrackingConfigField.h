#pragma once

#include "engine/Core/Types/Enum.h"

namespace Velmor::Tracking {

/// How well an event fits the tracking table. A combined grade is the lowest of its parts.
enum class ETrackingValidity { Invalid, Indecisive, Valid };
ENGINE_ENUM(ETrackingValidity, Invalid, Indecisive, Valid);

/// One cell of the tracking table.
struct TrackingConfigField {
    /// Recorded in place of a text, it counts as none.
    static constexpr std::string_view EmptyParam = "{}";

    static TrackingConfigField Static(std::string key, std::string value);
    static TrackingConfigField Untracked(std::string key, std::string value);
    /// A text with a bracket of any kind is a pattern, and one with a bar a choice: "{on|off}".
    static TrackingConfigField Automatic(std::string key, std::string value);

    bool HasValue() const { return !Value.empty(); }
    /// Grades a recorded text. A pattern that does not match to the letter is left for a person to judge.
    ETrackingValidity Matches(std::string_view text) const;
    bool operator==(const TrackingConfigField&) const = default;

    std::string Key; ///< Its column.
    std::string Value;
    bool IsTracked = false; ///< Whether it is graded at all.
    bool IsDynamic = false;
    bool IsMultipleChoice = false;

private:
    ETrackingValidity MatchDynamicValues(std::string_view text) const;
};

struct TrackingConfigFieldValidity {
    TrackingConfigField Field = TrackingConfigField::Untracked("DEFAULT", "DEFAULT");
    ETrackingValidity Validity = ETrackingValidity::Valid;
};

}
