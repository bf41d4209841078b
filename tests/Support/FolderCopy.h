#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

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

}
