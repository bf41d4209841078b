/*
 * Prints event ids behind a prefix that all of them share.
 */
#include "framework/Tracking/Events/EventId.h"

#include "engine/Core/Objects/Global.h"

#include <fmt/core.h>

namespace Velmor::Tracking {

namespace {

Engine::Global<std::string> currentIdFormat;

}

void EventId::InitializeType(std::string idFormat) {
    *currentIdFormat = std::move(idFormat);
}

std::string EventId::FullId() const {
    return Format(*currentIdFormat);
}

std::string EventId::Format(std::string_view idFormat) const {
    // Only the part before the brace is used: QM{0:00000} and 42 give QM00042. Without a brace the
    // whole format is the prefix.
    return fmt::format("{}{:05}", idFormat.substr(0, idFormat.find('{')), id);
}

}
