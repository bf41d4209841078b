#pragma once

#include "framework/Tracking/Events/CustomGameEvent.h"

/// An event as a line of the recording file: fourteen fields joined by "×".
namespace Velmor::Tracking::CustomGameEventSerializer {

/// A "×" or a line break within a field is written as a space.
std::string Serialize(const CustomGameEvent& event);
/// A line of another shape or version gives the empty event. Throws `DataError` for a malformed time or progression.
CustomGameEvent Deserialize(std::string_view line);

}
