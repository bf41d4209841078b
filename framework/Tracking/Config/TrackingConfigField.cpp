/*
 * Builds cells of the tracking table and grades recorded texts against them. The factories set the
 * flags, and Matches tests them in turn: untracked, empty text, pattern, plain text. Only a plain
 * cell can give Invalid.
 */
#include "framework/Tracking/Config/TrackingConfigField.h"

#include "engine/Core/Text/Text.h"

namespace Velmor::Tracking {

using namespace Engine;

TrackingConfigField TrackingConfigField::Static(std::string key, std::string value) {
    return {.Key = std::move(key), .Value = std::move(value), .IsTracked = true};
}

TrackingConfigField TrackingConfigField::Untracked(std::string key, std::string value) {
    return {.Key = std::move(key), .Value = std::move(value)};
}

TrackingConfigField TrackingConfigField::Automatic(std::string key, std::string value) {
    TrackingConfigField field = Static(std::move(key), std::move(value));
    // Reads field.Value, since value has been moved from. The bar belongs to this set too, because
    // Matches reaches the choices only through IsDynamic.
    field.IsDynamic = field.Value.find_first_of("{[(|") != std::string::npos;
    field.IsMultipleChoice = Text::Contains(field.Value, "|");
    return field;
}

ETrackingValidity TrackingConfigField::Matches(std::string_view text) const {
    using enum ETrackingValidity;
    if (!IsTracked) return Valid;
    if (text.empty() || text == EmptyParam) return !HasValue() ? Valid : IsDynamic ? Indecisive : Invalid;
    if (IsDynamic) return MatchDynamicValues(text);
    // A difference in case alone is Indecisive: Main against main.
    return text == Value ? Valid : Text::EqualsIgnoringCase(text, Value) ? Indecisive : Invalid;
}

ETrackingValidity TrackingConfigField::MatchDynamicValues(std::string_view text) const {
    if (!IsMultipleChoice) return text == Value ? ETrackingValidity::Valid : ETrackingValidity::Indecisive;
    // {on|off} is split into on and off, so off is Valid and maybe is Indecisive.
    for (const std::string& choice : Text::Split(Text::Trim(Value, "{}"), '|'))
        if (Text::Trim(choice) == text) return ETrackingValidity::Valid;
    return ETrackingValidity::Indecisive;
}

}
