#pragma once

#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/StoredSettings.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace Engine {

/// The bytes of every file under a folder as they were when it was taken, for tests that stop the game after one of
/// its writes and start it again on what the disk held at that moment.
class FolderCopy {
public:
    explicit FolderCopy(const std::filesystem::path& folder) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            _files[entry.path().lexically_relative(folder)] = {std::istreambuf_iterator<char>(file), {}};
        }
    }

    /// Leaves the folder holding these files as they were, and no others.
    void Restore(const std::filesystem::path& folder) const {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
        for (const auto& [name, bytes] : _files) {
            std::filesystem::create_directories((folder / name).parent_path());
            std::ofstream(folder / name, std::ios::binary) << bytes;
        }
    }

private:
    std::map<std::filesystem::path, std::string> _files;
};

/// The data folder after each write of what `act` does, the stored settings' included.
inline std::vector<FolderCopy> StopsOf(const std::function<void()>& act) {
    std::vector<FolderCopy> stops;
    Files::SetWriteWatcher([&](const std::filesystem::path&) { stops.emplace_back(DataFolder::Path()); });
    act();
    // As the game writes them within a second of real time.
    StoredSettings::Flush();
    Files::SetWriteWatcher({});
    return stops;
}

}
