/*
 * Turns each message into an entry that goes first to the log file, if one is open, and then to
 * the listeners of `OnEntry`. The file, its byte count and the notifying flag are shared state, so
 * `OpenFile` has to come before the entries that the file should hold.
 */
#include "engine/Core/Log.h"

#include "engine/Core/Objects/Global.h"

#include <algorithm>
#include <fstream>

namespace Engine {

namespace {

struct LogState {
    std::ofstream file;
    size_t written = 0;
    bool isNotifying = false;
};

Global<LogState> logState;

void WriteToFile(const LogEntry& entry) {
    std::ofstream& file = logState->file;
    if (!file.is_open()) return;
    std::string line = Log::Format(entry) + "\n";
    // The first line that would pass the limit is replaced by the notice and closes the file. With
    // 10 bytes left, a line of 10 still fits and one of 11 does not. Later entries find the file
    // closed and reach only the listeners.
    if (logState->written + line.size() > Log::FileLimit) {
        file << fmt::format("[warning] The log stops here, at its limit of {} bytes.", Log::FileLimit) << std::endl;
        file.close();
        return;
    }
    logState->written += line.size();
    // Flushed line by line, so that the last lines survive a crash.
    file << line << std::flush;
}

std::string_view LevelLabel(ELogLevel level) {
    switch (level) {
    case ELogLevel::Info: return "info";
    case ELogLevel::Warning: return "warning";
    case ELogLevel::Error: return "error";
    case ELogLevel::Exception: return "exception";
    }
    return "";
}

}

void Log::Exception(std::exception_ptr error, std::string origin) {
    Write(ELogLevel::Exception, MessageOf(error), std::move(origin));
}

void Log::Write(ELogLevel level, std::string message, std::string origin) {
    const LogEntry entry{level, std::move(message), std::move(origin)};
    WriteToFile(entry);

    // An entry that a listener writes while it is being notified still goes to the file but stops
    // here, or a listener that logs would call itself without end.
    if (std::exchange(logState->isNotifying, true)) return;
    OnEntry.Notify(entry);
    logState->isNotifying = false;
}

void Log::OpenFile(const std::filesystem::path& path) {
    std::error_code ignored;
    const std::filesystem::path previous =
        path.parent_path() / (path.stem().string() + ".previous" + path.extension().string());
    // Must happen before the file is opened, since opening empties it. "game.log" becomes
    // "game.previous.log". A failure is ignored, as on a first run there is nothing to rename.
    std::filesystem::rename(path, previous, ignored);
    logState->written = 0;
    logState->file = std::ofstream(path);
    // This entry can reach only the listeners, because the file is not open.
    if (!logState->file) Error("Cannot write {}, so progress may not be saved either.", path.string());
}

std::string Log::EscapeControls(std::string_view text) {
    // Without the cast, bytes from 0x80 up would be negative where `char` is signed, and UTF-8
    // text would be escaped as controls.
    const auto isControl = [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F; };
    if (std::ranges::none_of(text, isControl)) return std::string(text);
    std::string escaped;
    for (const char c : text) {
        if (!isControl(c))
            escaped += c;
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\r')
            escaped += "\\r";
        else
            escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string Log::Format(const LogEntry& entry) {
    if (entry.origin.empty()) return fmt::format("[{}] {}", LevelLabel(entry.level), entry.message);
    return fmt::format("[{}] {} (in {})", LevelLabel(entry.level), entry.message, entry.origin);
}

std::string MessageOf(std::exception_ptr error) {
    // Rethrowing a null pointer is undefined, so it gives an empty message instead.
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Something that is not an exception was thrown.";
    }
}

}
