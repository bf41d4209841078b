/*
 * Adds texts to an event's dimension and writes it out.
 */
#include "framework/Tracking/Events/EventDimension.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text/Text.h"

namespace Velmor::Tracking {

using namespace Engine;

EventDimension EventDimension::Append(const std::string& text) const {
    // The dimension it is called on stays as it was, so the result must be used.
    EventDimension longer = *this;
    for (std::string* slot : {&longer.Dim1, &longer.Dim2, &longer.Dim3}) {
        if (!Text::IsBlank(*slot)) continue;
        *slot = text;
        return longer;
    }
    Log::Error("Failed to add dimension '{}'; no free dimension found.", text);
    return longer;
}

std::string EventDimension::ToString() const {
    // Empty slots are dropped only from the end, so that the others keep their places: a, nothing,
    // b gives {a, , b}.
    std::vector<std::string> slots{Dim1, Dim2, Dim3};
    while (!slots.empty() && slots.back().empty()) slots.pop_back();
    return slots.empty() ? "" : "{" + Text::Join(slots, ", ") + "}";
}

}
