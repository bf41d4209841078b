#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// A file could not be read or written; the message names it and says why.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Files {

/// The file's bytes, or nothing when there is no such file. Throws `FileError` when it is there but unreadable.
std::optional<std::string> Read(const std::filesystem::path& path);
/// Writes beside the file, syncs and renames, making its folder if need be. On `FileError` the old file is whole.
/// Once the new bytes are written, the old file, if any, is also kept as `previous`.
void Replace(const std::filesystem::path& path, std::string_view bytes, const std::filesystem::path& previous = {});
/// Adds to the end, making the file and its folder if need be. Throws `FileError`.
void Append(const std::filesystem::path& path, std::string_view bytes);
/// Answers false when there was no such file. Throws `FileError` when it is there and stays.
bool Remove(const std::filesystem::path& path);
bool Exists(const std::filesystem::path& path);
/// Whether a name from outside, joined to a folder, names something below that folder.
bool StaysInside(const std::filesystem::path& name);
/// Renames a file that makes no sense to an unused name ending in ".damaged", and answers that. Throws `FileError`.
std::filesystem::path MoveAside(const std::filesystem::path& path);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// Called with its path after each file that `Replace` or `Append` has written whole. For tools that stop the game
/// between two writes, as a power cut would; the game itself sets none. Shutdown clears it.
void SetWriteWatcher(std::function<void(const std::filesystem::path&)> watcher);
/// From now until shutdown nothing more reaches the disk, as after a power cut: `Replace`, `Append`, `Remove` and
/// `MoveAside` change nothing and answer as though they had. For the same tools; the game itself never cuts it.
void CutPower();

}

}
