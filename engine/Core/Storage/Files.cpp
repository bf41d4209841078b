/*
 * Reads and changes files through system calls, turning failures into `FileError`. `Replace`
 * builds the new content in a neighbouring file and renames it into place, while `Append` cuts a
 * partial write back off. Both report to the write watcher only after success. The simulated power
 * cut is tested before anything on disk is changed.
 */
#include "engine/Core/Storage/Files.h"

#include "engine/Core/Objects/Global.h"
#include "engine/Core/Storage/Descriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fmt/format.h>

namespace Engine::Files {

namespace {

namespace fs = std::filesystem;

Global<std::function<void(const fs::path&)>> writeWatcher;
// `Global` makes its value with `new T()`, which zeroes a bool, so this starts false, also after a
// shutdown.
Global<bool> isPowerCut;

void Written(const fs::path& path) {
    if (*writeWatcher) (*writeWatcher)(path);
}

// The default argument reads `errno` at the call, so callers that clean up first must save the
// error and pass it.
[[noreturn]] void FailTo(std::string_view verb, const fs::path& path, int error = errno) {
    throw FileError(fmt::format("Cannot {} {}: {}.", verb, path.string(), std::generic_category().message(error)));
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

void MakeFolderFor(const fs::path& path) {
    std::error_code error;
    fs::create_directories(FolderOf(path), error);
    if (error) FailTo("write", path, error.value());
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        // `write` may take only part of the bytes: if 4096 of 10000 go out, the loop carries on
        // with the other 5904. An interrupted call is repeated.
        const ssize_t count = write(file.Number(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

}

std::optional<std::string> Read(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file) FailTo("read", path);

    std::string bytes;
    char block[16384];
    // Zero means the end of the file. An interrupted read gives -1, which keeps the loop going
    // without appending.
    while (const ssize_t count = read(file.Number(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) FailTo("read", path);
        if (count > 0) bytes.append(block, static_cast<size_t>(count));
    }
    return bytes;
}

void Replace(const fs::path& path, std::string_view bytes, const fs::path& previous) {
    if (*isPowerCut) return;
    MakeFolderFor(path);
    // Being in the same folder keeps the rename within one file system, where it swaps the file in
    // one step.
    const fs::path beside = path.string() + ".new";
    const Descriptor file(beside, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file) FailTo("write", path);

    // The bytes must be synced before the rename; otherwise a power cut could leave the new name
    // on incomplete content.
    if (!WriteAll(file, bytes) || fsync(file.Number()) != 0) {
        const int error = errno;
        unlink(beside.c_str());
        FailTo("write", path, error);
    }
    // A second name for the old bytes. Without it the rename still goes ahead: there is then no earlier file to lose.
    if (!previous.empty() && Exists(path)) {
        // `link` fails if its target exists, so the older copy has to go first. The current file
        // keeps its name throughout.
        unlink(previous.c_str());
        link(path.c_str(), previous.c_str());
    }
    if (std::rename(beside.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(beside.c_str());
        FailTo("write", path, error);
    }
    // The rename itself survives a power cut only once the folder is synced.
    if (const Descriptor folder{FolderOf(path), O_RDONLY | O_DIRECTORY}) fsync(folder.Number());
    Written(path);
}

void Append(const fs::path& path, std::string_view bytes) {
    if (*isPowerCut) return;
    MakeFolderFor(path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file) FailTo("write", path);
    // A write that stops part-way, on a full disk, is cut off again, so that no torn line is left for the next one.
    const off_t end = lseek(file.Number(), 0, SEEK_END);
    if (!WriteAll(file, bytes)) {
        const int error = errno;
        if (end >= 0 && ftruncate(file.Number(), end) != 0) FailTo("cut back", path);
        FailTo("write", path, error);
    }
    Written(path);
}

bool Remove(const fs::path& path) {
    // Gives the answer that a real removal would have given.
    if (*isPowerCut) return Exists(path);
    std::error_code error;
    const bool wasThere = fs::remove(path, error);
    if (error) FailTo("remove", path, error.value());
    return wasThere;
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// Judges the text of the name alone: "saves/a.json" passes, while "/a.json", "saves/", "." and
// "saves/../a.json" do not.
bool StaysInside(const fs::path& name) {
    const bool endsInAName = name.has_filename() && name.filename() != ".";
    return name.is_relative() && endsInAName && std::find(name.begin(), name.end(), "..") == name.end();
}

fs::path MoveAside(const fs::path& path) {
    fs::path aside = path.string() + ".damaged";
    // For "a.json" the names tried are "a.json.damaged", "a.json.2.damaged", "a.json.3.damaged"
    // and so on, so earlier damaged files are kept.
    for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.{}.damaged", path.string(), number);
    if (*isPowerCut) return aside;
    if (std::rename(path.c_str(), aside.c_str()) != 0) FailTo("move aside", path);
    return aside;
}

void SetWriteWatcher(std::function<void(const fs::path&)> watcher) {
    *writeWatcher = std::move(watcher);
}

void CutPower() {
    *isPowerCut = true;
}

fs::path ProgramFolder() {
    // On Linux this link points at the running executable, so the result does not depend on the
    // working directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}
