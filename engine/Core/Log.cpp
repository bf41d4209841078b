#include "engine/Core/Log.h"

#include "engine/Core/Objects/Global.h"

#include <fstream>

namespace Engine {

namespace {

struct LogState {
    std::ofstream file;
    bool isNotifying = false;
};

Global<LogState> logState;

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
    // Flushed line by line, so that the last lines survive a crash.
    if (logState->file.is_open()) logState->file << Format(entry) << std::endl;

    if (std::exchange(logState->isNotifying, true)) return;
    OnEntry.Notify(entry);
    logState->isNotifying = false;
}

void Log::OpenFile(const std::filesystem::path& path) {
    logState->file = std::ofstream(path);
    if (!logState->file) Error("Cannot write {}, so progress may not be saved either.", path.string());
}

std::string Log::Format(const LogEntry& entry) {
    if (entry.origin.empty()) return fmt::format("[{}] {}", LevelLabel(entry.level), entry.message);
    return fmt::format("[{}] {} (in {})", LevelLabel(entry.level), entry.message, entry.origin);
}

std::string MessageOf(std::exception_ptr error) {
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
