#pragma once

#include "engine/Core/Objects/Event.h"

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Engine {

enum class ELogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    ELogLevel level;
    std::string message;
    std::string origin; ///< For an exception, the object in whose code it was caught; otherwise empty.
};

/// The log of this run. Main thread only.
class Log {
public:
    /// Raised for every entry, except those that its own listeners write.
    static inline GlobalEvent<const LogEntry&> OnEntry;

    template <class... Args> static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(ELogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args> static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(ELogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args> static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(ELogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Exception(std::exception_ptr error, std::string origin = {});
    static void Write(ELogLevel level, std::string message, std::string origin = {});

    /// From now until shutdown, entries also go to this file, which starts empty.
    static void OpenFile(const std::filesystem::path& path);
    /// An entry as one text: its level, message and origin.
    static std::string Format(const LogEntry& entry);
};

/// The message of whatever was thrown.
std::string MessageOf(std::exception_ptr error);

/// Runs code that must not take its caller down: what it throws is logged under the name of `origin`.
template <class Action> void Guarded(const Object* origin, Action&& action) {
    const Handle handle = origin ? origin->GetHandle() : Handle();
    try {
        action();
    } catch (...) {
        Log::Exception(std::current_exception(), handle.IsAlive() ? handle.Get()->DebugName() : "");
    }
}

}
