/*
 * Writes the SDK's log lines to the engine's log, behind one switch that all `VelmorLogger`
 * objects share, and marks each line with its provider's name.
 */
#include "sdk/VelmorLogger.h"

#include "engine/Core/Log.h"

namespace Velmor {

using namespace Engine;

namespace {

Global<bool> isLoggingEnabled;

}

void VelmorLogger::SetLoggingEnabled(bool isEnabled) {
    *isLoggingEnabled = isEnabled;
}

void VelmorLogger::Log(std::string_view providerName, std::string_view message, AdLogType level) {
    if (!*isLoggingEnabled) return;
    // Debug lines go out at the engine's Info level, and whatever is neither Debug nor Warn counts
    // as an error.
    const ELogLevel engineLevel = level == AdLogType::Debug  ? ELogLevel::Info
                                  : level == AdLogType::Warn ? ELogLevel::Warning
                                                             : ELogLevel::Error;
    Engine::Log::Write(engineLevel, fmt::format("[VelmorSDK Monetization] {} : {}", providerName, message));
}

}
