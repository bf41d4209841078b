/*
 * Holds one locked data folder for the process and reads and writes JSON files in it. Reading
 * falls back from the current file to the copy kept by the last write, and sets a damaged file
 * aside on the way. The held state remembers damaged files that could not be moved, which blocks
 * writing over them, and files whose writes are failing, which limits the log to one warning each.
 */
#include "engine/Core/Storage/DataFolder.h"

#include "engine/Core/Log.h"
#include "engine/Core/Objects/Global.h"
#include "engine/Core/Storage/Descriptor.h"
#include "engine/Core/Storage/Files.h"

#include <cerrno>
#include <cstdlib>
#include <set>

#include <sys/file.h>

namespace Engine {

namespace {

namespace fs = std::filesystem;

struct HeldFolder {
    fs::path path;
    Descriptor lock;
    std::set<fs::path> damagedInPlace;
    std::set<fs::path> failingWrites; ///< Logged once, and not at every try, until a write succeeds again.
};

Global<HeldFolder> heldFolder;

[[noreturn]] void RefuseFolder(std::string_view verb, const fs::path& path, int error) {
    throw FileError(
        fmt::format("Cannot {} the data folder {}: {}.", verb, path.string(), std::generic_category().message(error)));
}

}

fs::path DataFolder::Default(std::string_view name) {
    // Only an absolute XDG_DATA_HOME counts; a relative or empty one falls through to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / name;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / name;
    throw FileError("There is no place for the data folder, because neither XDG_DATA_HOME nor HOME is set.");
}

// Any folder held before is let go first. An flock belongs to the open descriptor, so opening the
// same folder again would otherwise collide with this process's own lock. After a throw, no folder
// is open.
void DataFolder::Open(const fs::path& path) {
    *heldFolder = {};

    std::error_code error;
    fs::create_directories(path, error);
    if (error) RefuseFolder("make", path, error.value());

    // Going through "." also takes the right to reach the files inside.
    Descriptor folder(path / ".", O_RDONLY | O_DIRECTORY);
    if (!folder) RefuseFolder("read", path, errno);
    // On a file system that has no locks, playing unguarded is better than not at all.
    if (flock(folder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw FileError(fmt::format("Another game is already using the data folder {}.", path.string()));

    *heldFolder = {fs::absolute(path), std::move(folder)};
}

bool DataFolder::IsOpen() {
    return static_cast<bool>(heldFolder->lock);
}

const fs::path& DataFolder::Path() {
    if (!IsOpen()) throw FileError("No data folder is open.");
    return heldFolder->path;
}

std::optional<Json> DataFolder::ReadJson(const fs::path& name) {
    if (!IsOpen()) return std::nullopt;
    try {
        // A missing file throws nothing and goes straight on to the previous copy. `FileError` is
        // a `runtime_error`, so an unreadable file is set aside just as an unparsable one is.
        if (const std::optional<std::string> text = Files::Read(Path() / name))
            return Json::Map(Json::Parse(*text).Members());
    } catch (const std::runtime_error& error) {
        SetAside(name, error.what());
    }
    try {
        const std::optional<std::string> text = Files::Read(PreviousPath(name));
        if (!text) return std::nullopt;
        Json previous = Json::Map(Json::Parse(*text).Members());
        Log::Warning("{} is read as it was before its last write.", name.string());
        return previous;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

bool DataFolder::WriteJson(const fs::path& name, const Json& json) {
    if (!IsOpen()) return false;
    try {
        // `PathToReplace` can throw too, and that counts as a failed write like any other.
        Files::Replace(PathToReplace(name), json.ToString(EJsonLayout::Indented) + "\n", PreviousPath(name));
        if (heldFolder->failingWrites.erase(name)) Log::Info("{} is written again.", name.string());
        return true;
    } catch (const FileError& error) {
        // `insert` reports true only for a name not yet in the set, so repeated failures stay
        // quiet until the erase above clears it.
        if (heldFolder->failingWrites.insert(name).second) Log::Warning("{}", error.what());
        return false;
    }
}

void DataFolder::SetAside(const fs::path& name, std::string_view reason) {
    try {
        const fs::path aside = Files::MoveAside(Path() / name);
        Log::Warning("{} is damaged and was moved to {}. {}", name.string(), aside.filename().string(), reason);
    } catch (const FileError& error) {
        heldFolder->damagedInPlace.insert(name);
        Log::Warning("{} is damaged. {} {}", name.string(), error.what(), reason);
    }
}

fs::path DataFolder::PathToReplace(const fs::path& name) {
    // Tries the move again. If it throws, the erase below is not reached, so the name stays marked
    // and the damaged file stays untouched.
    if (heldFolder->damagedInPlace.contains(name)) Files::MoveAside(Path() / name);
    heldFolder->damagedInPlace.erase(name);
    return Path() / name;
}

fs::path DataFolder::PreviousPath(const fs::path& name) {
    // The copy sits in the same folder and keeps its extension: "saves/one.json" gives
    // "saves/one.previous.json".
    return Path() / name.parent_path() / (name.stem().string() + ".previous" + name.extension().string());
}

}
