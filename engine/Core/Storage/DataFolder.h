#pragma once

#include "engine/Core/Text/Json.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

/// The folder for all that outlives a run: saves, settings and the log.
class DataFolder {
public:
    /// The folder `name` under `$XDG_DATA_HOME`, or else under ~/.local/share. Throws `FileError` without a home.
    static std::filesystem::path Default(std::string_view name);

    /// Makes the folder if need be and holds it until shutdown. Throws `FileError` when it cannot be made or read, or
    /// when another game holds it; one that merely cannot be written opens.
    static void Open(const std::filesystem::path& path);
    static bool IsOpen();
    /// Throws `FileError` when none is open.
    static const std::filesystem::path& Path();

    /// The map in a file of the folder. When the file is missing, or holds no map (that is logged, and the file moved
    /// aside), the map that the last write replaced. Nothing when there is no folder or neither map.
    static std::optional<Json> ReadJson(const std::filesystem::path& name);
    /// Replaces a file of the folder, whole or not at all. Answers false when there is no folder, or when it failed;
    /// why is logged at the first failure of that file, and not again until it has been written.
    static bool WriteJson(const std::filesystem::path& name, const Json& json);
    /// Moves a file of the folder aside and logs why. If it has to stay, `WriteJson` will not replace it.
    static void SetAside(const std::filesystem::path& name, std::string_view reason);
    /// Where to write a file of the folder. Throws `FileError` while a damaged one that had to stay is in the way.
    static std::filesystem::path PathToReplace(const std::filesystem::path& name);
    /// Where `Files::Replace` keeps what the last write of a file replaced, to fall back on if the file is lost or
    /// torn.
    static std::filesystem::path PreviousPath(const std::filesystem::path& name);
};

}
