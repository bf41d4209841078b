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

/// Text that the program composed itself, which the log takes as it stands, line breaks and all.
struct OwnText {
    std::string_view text;
};

/// The log of this run. Main thread only.
///
/// Every text that fills a `{}` of a message has its control characters escaped (a line break is written "\n"), so that
/// no text from outside, such as a link, a remote value or a file, can start a line of its own.
class Log {
public:
    /// Raised for every entry, except those that its own listeners write.
    static inline GlobalEvent<const LogEntry&> OnEntry;

    template <class... Args> static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(ELogLevel::Info, Message(format, args...));
    }
    template <class... Args> static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(ELogLevel::Warning, Message(format, args...));
    }
    template <class... Args> static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(ELogLevel::Error, Message(format, args...));
    }
    /// The message as the log writes it, with the values' control characters escaped. For loggers of their own, whose
    /// format strings are checked where they are written.
    static std::string Message(fmt::string_view format, const auto&... args) {
        return Compose(format, Loggable(args)...);
    }
    /// The text with each control character but the tab escaped, as "\n", "\r" or "\x1b".
    static std::string EscapeControls(std::string_view text);
    static void Exception(std::exception_ptr error, std::string origin = {});
    static void Write(ELogLevel level, std::string message, std::string origin = {});

    /// From now until shutdown, entries also go to this file, which starts empty. The file of the run before is kept
    /// beside it as NAME.previous.EXT, and a file stops at `FileLimit` bytes, so that a long run cannot fill the disk.
    static void OpenFile(const std::filesystem::path& path);
    static constexpr size_t FileLimit = 8 * 1024 * 1024;
    /// An entry as one text: its level, message and origin.
    static std::string Format(const LogEntry& entry);

private:
    template <class T> static decltype(auto) Loggable(const T& value) {
        if constexpr (std::is_same_v<T, OwnText>)
            return value.text;
        else if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return EscapeControls(value);
        else
            return (value);
    }
    static std::string Compose(fmt::string_view format, const auto&... values) {
        return fmt::vformat(format, fmt::make_format_args(values...));
    }
};

}

template <> struct fmt::formatter<Engine::OwnText> : fmt::formatter<std::string_view> {
    auto format(const Engine::OwnText& own, format_context& context) const {
        return fmt::formatter<std::string_view>::format(own.text, context);
    }
};

namespace Engine {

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
